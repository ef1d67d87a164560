// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TMove: what a move handler reports to its caller: the cards that left the table, the card
// played first. A move that eliminated nothing reports none.
#pragma once

#include <QList>

struct TMove
{
    QList<int> Gone;
    bool Eliminated() const { return !Gone.isEmpty(); }
};
