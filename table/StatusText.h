// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's panels and their texts, each with a leading space.
#pragma once

#include <QCoreApplication>
#include <QString>

enum TStatusPanel {
    EliminatedPanel,
    RemainsPanel,
    InPackPanel,
    TurnsPanel,
    ClockPanel,
    StatusPanels // how many there are
};
inline constexpr int StatusPanelWidth = 90;

inline QString EliminatedText(int n)
{
    //: a panel of the status bar, 90 pixels wide; its leading space keeps the text off the edge
    return QCoreApplication::translate("StatusBar", " Eliminated: %1").arg(n);
}
inline QString RemainsText(int n)
{
    //: the face-down cards on the table: the pyramid's cards not yet turned and the stock's
    //: cards, 33 after the deal; not the cards left in play
    return QCoreApplication::translate("StatusBar", " Remains: %1").arg(n);
}
inline QString InPackText(int n)
{
    return QCoreApplication::translate("StatusBar", " In pack: %1").arg(n);
}
inline QString TurnsText(int n)
{
    return QCoreApplication::translate("StatusBar", " Turns: %1").arg(n);
}
inline QString TimeText(const QString& elapsed)
{
    //: the game's clock, as in " Time: 0.05.12"
    return QCoreApplication::translate("StatusBar", " Time: %1").arg(elapsed);
}
// The clock's text as a game is dealt.
inline QString StartingTimeText()
{
    return TimeText(QStringLiteral("0.00.00"));
}
