// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TGameDriver: the real main window in a fresh start folder, with the seams a test controls
// (no pauses, a clock that stands still until told, a seeded generator, the cursor where the
// last mouse event was sent), and mouse and keyboard input sent through the window.
#pragma once

#include "TForm1.h"

#include <QTemporaryDir>
#include <memory>

class TImageVesk;

class TGameDriver
{
public:
    explicit TGameDriver(bool show = true);
    ~TGameDriver();

    TForm1& Form() { return *m_form; }
    QString Folder() const { return m_folder.path(); }

    // Builds and shows a new main window in the same folder (the old one must be gone).
    void Start(bool show = true);
    void Key(Qt::Key key);
    // Deals a game from the given seed (F2).
    void Deal(unsigned seed);

    void Press(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(QWidget* widget, QPoint local);
    void Release(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton);
    void Click(QWidget* widget, QPoint local = QPoint(28, 20));
    void DoubleClick(QWidget* widget, QPoint local = QPoint(28, 20));
    // A double-click whose second press is still held.
    void DoubleClickAndHold(QWidget* widget, QPoint local = QPoint(28, 20));
    // Presses a card, moves it so that its top-left corner lands on `topLeft` of the table,
    // and releases it there.
    void Drag(QWidget* card, QPoint topLeft, Qt::MouseButton button = Qt::LeftButton);
    // Lets the release timer carry out what waits for it.
    void SettleReleases();

    QString Panel(int i) const;
    static TImageVesk* Slot(int r, int c);
    TImageVesk* Waste(int k) const;
    TImageVesk* Stock() const;

    double Clock = 46000.5; // the seam's current date-time
    QPoint Cursor;          // the seam's cursor position

private:
    QPoint WindowPoint(QWidget* widget, QPoint local);
    QWindow* Window();

    QTemporaryDir m_folder;
    std::unique_ptr<TForm1> m_form;
};

// Makes a window the active one, as the desktop does when it shows one, and waits until it is:
// keys go to the active window's focus, and the platform's activation may come later under load.
void MakeActive(QWidget* window);

// Switches accessibility on as a screen reader on the accessibility bus does: Qt then reports
// every event to the update handler.
void ListenAsAScreenReader();
