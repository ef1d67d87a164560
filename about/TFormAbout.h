// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TFormAbout: the About window: the program's title, file version and maker, a notice on its
// free distribution, and links to the maker's home page and e-mail address.
#pragma once

#include "TImageList.h"

#include <QDialog>
#include <QPointer>

class TImage;
class TLabel;
class TShape;
class TSpeedButton;

class TFormAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* owner = nullptr);

    static const QString HomePage;
    static const QString EmailAddress;

    TLabel* LabelEmail;
    TLabel* LabelHomepage2;
    TShape* Shape3;
    TShape* Shape1;
    TLabel* LabelVersioneProgramma;
    TSpeedButton* BtnChiudi;
    TImage* Image1;
    TShape* Shape2;
    TImage* Image2;
    TLabel* Label2;
    TLabel* LabelTavrek;
    TLabel* LabelNomeProgramma;
    TLabel* Label3;
    TLabel* LabelHomePage1;

    void FormCreate();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void BtnChiudiClick(QObject* Sender = nullptr);
    void LabelHomePage1Click(QObject* Sender);
    void LabelHomepage2Click(QObject* Sender);
    void LabelEmailClick(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void CreateLinks();
    void CreatePictures();
    void SetKeyAccess();
    TLabel* NewLabel(const QString& caption, QPoint position);
    TLabel* NewLink(const QString& caption, QRect geometry);
    TShape* NewFrame(const QColor& outline, QRect geometry);

    TImageList m_icon;
    TImageList m_logo;
};

// The open About window, if any.
extern QPointer<TFormAbout> FormAbout;
