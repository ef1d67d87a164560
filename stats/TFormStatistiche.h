// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TFormStatistiche: the modal window that shows the statistics record: games won and lost,
// and how many finished games ended with each number of eliminated cards.
#pragma once

#include <QDialog>
#include <QPointer>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableWidget;
class TBevelPanel;

class TFormStatistiche : public QDialog
{
    Q_OBJECT
public:
    explicit TFormStatistiche(QWidget* parent = nullptr);

    TBevelPanel* Panel;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* EditVinte;
    QLineEdit* EditPerse;
    QTableWidget* StringGrid;

    void FormCreate();
    void EditEnter();
    void FormKeyPress(QChar& Key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    QLabel* NewLabel(const QString& caption, const QRect& geometry);
    QLineEdit* NewEdit(const QRect& geometry);
    void CreateGrid();
    bool PreviewKey(QKeyEvent* event);
    bool GridKey(QKeyEvent* event);
    void CellFocusAgain();
};

// The open statistics window, if any.
extern QPointer<TFormStatistiche> FormStatistiche;
