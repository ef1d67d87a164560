// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusPlan.h"

#include "Nearest.h"

namespace {

TFocusPlan LandOn(int place, const TMove& move, const TFocusFacts& table)
{
    TFocusPlan plan;
    if (place < 0) {
        plan.Landing = TLanding::Table;
        return plan;
    }
    plan.Landing = TLanding::Place;
    plan.Place = place;
    // The card drawn and the stock say, as their names, what the news of a draw and of "Turn!"
    // would.
    plan.SaysMove = (move.Kind == TMoveKind::Drawn && place == table.WasteTop) ||
                    (move.Kind == TMoveKind::StockTurned && place == table.Stock);
    return plan;
}

} // namespace

TFocusPlan FocusAfter(const TMove& move, const TFocusFacts& table)
{
    if (move.Kind == TMoveKind::Dealt)
        return LandOn(table.Stock, move, table);
    if (move.Kind == TMoveKind::Drawn && table.ByKey)
        return LandOn(table.WasteTop, move, table);
    if (table.Focus != TFocusOn::Left && table.Focus != TFocusOn::WaitsForRelease)
        return {};
    std::vector<QPoint> freed;
    for (int place : table.Freed)
        freed.push_back(table.Places[place]);
    if (const int nearest = NearestTo(freed, table.FocusCentre); nearest >= 0)
        return LandOn(table.Freed[nearest], move, table);
    // The cards a Re frees stay covered until it goes: the focus waits on it.
    if (table.Focus == TFocusOn::WaitsForRelease && !move.Uncovered.isEmpty())
        return {};
    return LandOn(NearestTo(table.Places, table.FocusCentre), move, table);
}
