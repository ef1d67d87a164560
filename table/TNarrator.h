// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TNarrator: what a screen reader hears of the game besides the place the focus is on. It
// tells every move the table reports, in the same words whatever made it (mouse, keys or
// menu) and unless the place the focus lands on names it, the win, and the reset of the
// statistics; and it says what the keyboard play gives it: a card picked up or put down, a
// move that cannot be made, the table at a glance. Every phrase a listener hears as news is here,
// but the names of the places (CardAccessible), which a draw and "Turn!" share with the focus.
#pragma once

#include "FocusPlan.h"
#include "Nearest.h"

#include <QObject>
#include <QString>
#include <vector>

class QWidget;
class TAnnouncer;
class TFormTable;

class TNarrator : public QObject
{
    Q_OBJECT
public:
    explicit TNarrator(TFormTable* table);

    // Tells a move as news, given where its plan puts the focus.
    void Tell(const TMove& move, const TFocusPlan& plan);
    void Say(const QString& news);
    // The last news given.
    QString News() const;

    // What a move did: "Eliminated 3 of coins and 7 of cups, 12 of 40, uncovered row 6,
    // card 6"; empty for a move with nothing to tell.
    static QString MoveNews(const TMove& move);
    static QString StatisticsReset();
    static QString PickedUp(int card);
    static QString PutDown(int card);
    static QString NotAPair(int card);
    static QString DoesNotGoAlone(int card);
    static QString FaceUpOnly();
    static QString NothingFurther(TDirection direction);
    // What the table says while it holds no card to play.
    static QString NoGameHint();
    static QString WonHint();
    // The places, each by its name, then the status bar's counters.
    QString TableAtAGlance(const std::vector<QWidget*>& places) const;
    // The status bar's counters and clock.
    QString Counters() const;

private:
    TFormTable* m_table;
    TAnnouncer* m_news;
};
