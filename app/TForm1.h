// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1: the main window: the game table with its menu, start-up, close and help.
#pragma once

#include "TFormTable.h"

class QAction;
class QMenu;
class TKeyboardPlay;
class TNarrator;

class TForm1 : public TFormTable
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QMenu* File1;
    QAction* Nuovapartita1;
    QAction* N1;
    QAction* Esci1;
    QMenu* Statistiche1;
    QAction* Visualizzastatistiche1;
    QAction* Azzerastatistiche1;
    QMenu* N2;
    QAction* Help1;
    QAction* N3;
    QAction* About1;

    TNarrator* Narrator;     // what a screen reader hears of the moves
    TKeyboardPlay* Keyboard; // play by keys

    const QString HelpFile = QStringLiteral("ombrisarivodozo.hlp");

    void FormCreate();
    void FormCloseQuery(bool& CanClose);
    // Log-off and shut-down: the session's question saves the game on the table as if it
    // ended now and plays on; the session's end closes the window like its close box.
    void FollowSessionEnd();
    void SessionEndQuery();
    void Esci1Click();
    void Help1Click();
    void About1Click();
    void Visualizzastatistiche1Click();
    void Azzerastatistiche1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void CountLostGame() override;
    void CountWonGame() override;

private:
    void MoveMade(const TMove& move);
    void CreateMenu();
    QAction* AddItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                     void (TForm1::*handler)());

    bool m_closed = false;
};
