// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's panels and their texts.
#pragma once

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
    return QStringLiteral(" Eliminated: %1").arg(n);
}
inline QString RemainsText(int n)
{
    return QStringLiteral(" Remains: %1").arg(n);
}
inline QString InPackText(int n)
{
    return QStringLiteral(" In pack: %1").arg(n);
}
inline QString TurnsText(int n)
{
    return QStringLiteral(" Turns: %1").arg(n);
}
inline QString TimeText(const QString& elapsed)
{
    return QStringLiteral(" Time: ") + elapsed;
}
inline const QString StartingTimeText = QStringLiteral(" Time: 0.00.00");
