// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rules.h"

#include <cstdlib>
#include <limits>

bool IsCovered(const TPyramid& pyramid, TSlot slot)
{
    return slot.Row < Rows && (pyramid[slot.Row + 1][slot.Column] != NoCard ||
                               pyramid[slot.Row + 1][slot.Column + 1] != NoCard);
}

bool CanTurn(const TPyramid& pyramid, TSlot slot)
{
    return pyramid[slot.Row][slot.Column] == FaceDownCard && !IsCovered(pyramid, slot);
}

std::optional<TSlot> PyramidPartner(const TPyramid& pyramid, int dropped, QPoint at)
{
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c) {
            const int target = pyramid[r][c];
            if (target == NoCard || target == FaceDownCard || target == dropped)
                continue;
            if (InDropWindow(at, SlotPos[r][c]) && PyramidPair(dropped, target))
                return TSlot{r, c};
        }
    return std::nullopt;
}

bool PairsWithWaste(int dropped, QPoint at, int wasteTop, QPoint wasteAt)
{
    return InDropWindow(at, wasteAt) && WastePair(dropped, wasteTop);
}

TDoubleClick DoubleClickOutcome(int card, bool onWaste, int beneath)
{
    if (IsRe(card))
        return TDoubleClick::EliminateRe;
    if (onWaste && beneath != NoCard && WastePair(beneath, card))
        return TDoubleClick::EliminateWastePair;
    return TDoubleClick::Nothing;
}

bool IsBuriedWaste(const TPlace& place, int wasteCount)
{
    return place.Pile == TPile::Waste && place.Index != wasteCount;
}

bool CanDraw(int wasteCount, int stockListSize)
{
    return wasteCount < stockListSize;
}

QPoint HomeOf(const TPlace& place)
{
    switch (place.Pile) {
    case TPile::Pyramid:
        return SlotPos[place.Row][place.Column];
    case TPile::Waste:
        return WasteCardPos;
    case TPile::Stock:
        return StockCardPos;
    case TPile::None:
        break;
    }
    return {};
}

bool KeyboardPairs(const TPyramid& pyramid, int picked, const TPlace& pickedPlace,
                   const TPlace& target, int targetCard)
{
    if (target.Pile == TPile::Pyramid)
        return PyramidPartner(pyramid, picked, HomeOf(target)) == TSlot{target.Row, target.Column};
    if (target.Pile == TPile::Waste)
        return pickedPlace.Pile == TPile::Pyramid && WastePair(picked, targetCard);
    return false;
}

int NearestInDirection(const std::vector<QPoint>& centres, int from, TDirection direction)
{
    int best = -1;
    long bestCost = std::numeric_limits<long>::max();
    const QPoint start = centres[from];
    for (int i = 0; i < int(centres.size()); ++i) {
        const QPoint d = centres[i] - start;
        int ahead = 0, aside = 0;
        switch (direction) {
        case TDirection::Left:
            ahead = -d.x(), aside = d.y();
            break;
        case TDirection::Right:
            ahead = d.x(), aside = d.y();
            break;
        case TDirection::Up:
            ahead = -d.y(), aside = d.x();
            break;
        case TDirection::Down:
            ahead = d.y(), aside = d.x();
            break;
        }
        const long cost = ahead + 2L * std::abs(aside);
        if (i != from && ahead > 0 && cost < bestCost)
            best = i, bestCost = cost;
    }
    return best;
}

int NearestTo(const std::vector<QPoint>& centres, QPoint point)
{
    int best = -1;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < int(centres.size()); ++i) {
        const QPoint d = centres[i] - point;
        const long distance = long(d.x()) * d.x() + long(d.y()) * d.y();
        if (distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return best;
}
