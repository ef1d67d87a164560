// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rules.h"

// Decides moves from the card numbers, places and counts passed in, reading no shared game state.
// CanTurn and Uncovered build on IsCovered, while the two drop rules need both position and card
// values to fit.
bool IsCovered(const TPyramid& pyramid, TSlot slot)
{
    // The row test comes first because row 7 has none below it, and index 8 would run past the
    // array.
    return slot.Row < Rows && (pyramid[slot.Row + 1][slot.Column] != NoCard ||
                               pyramid[slot.Row + 1][slot.Column + 1] != NoCard);
}

bool CanTurn(const TPyramid& pyramid, TSlot slot)
{
    return pyramid[slot.Row][slot.Column] == FaceDownCard && !IsCovered(pyramid, slot);
}

QList<TSlot> Uncovered(const TPyramid& before, const TPyramid& after)
{
    // A slot whose own card left is not reported, and row 7 is skipped because nothing can cover
    // it.
    QList<TSlot> freed;
    for (int r = 1; r < Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (after[r][c] != NoCard && IsCovered(before, {r, c}) && !IsCovered(after, {r, c}))
                freed.push_back({r, c});
    return freed;
}

std::optional<TSlot> PyramidPartner(const TPyramid& pyramid, int dropped, QPoint at)
{
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c) {
            // The snapshot can still hold the dropped card itself, so its own number is passed
            // over.
            const int target = pyramid[r][c];
            if (target == NoCard || target == FaceDownCard || target == dropped)
                continue;
            if (InDropWindow(at, SlotPos[r][c]) && PyramidPair(dropped, target))
                return TSlot{r, c};
        }
    return std::nullopt;
}

bool PairsWithWaste(TPile from, int dropped, QPoint at, int wasteTop, QPoint wasteAt)
{
    return from == TPile::Pyramid && InDropWindow(at, wasteAt) && WastePair(dropped, wasteTop);
}

TDoubleClick DoubleClickOutcome(int card, bool onWaste, int beneath)
{
    // Tested first, so such a card on the waste goes alone and leaves the one beneath.
    if (IsRe(card))
        return TDoubleClick::EliminateRe;
    if (onWaste && beneath != NoCard && WastePair(beneath, card))
        return TDoubleClick::EliminateWastePair;
    return TDoubleClick::Nothing;
}

bool IsBuriedWaste(const TPlace& place, int wasteCount)
{
    // With 5 waste cards, index 4 is buried and index 5 is not.
    return place.Pile == TPile::Waste && place.Index != wasteCount;
}

bool CanDraw(int wasteCount, int stockListSize)
{
    return wasteCount < stockListSize;
}

bool StockUsedUp(int wasteCount, int stockListSize)
{
    return wasteCount == stockListSize;
}

bool GameWon(int eliminatedCount)
{
    return eliminatedCount == CardCount;
}
