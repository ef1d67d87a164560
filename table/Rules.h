// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of play the table's handlers ask before they act: which cards pair where, which
// card can be turned, what a double-click does. They work on card numbers and places only.
#pragma once

#include "Cards.h"
#include "Layout.h"

#include <QPoint>
#include <array>
#include <optional>
#include <vector>

// The pyramid as the rules see it: each used slot holds no card, a face-down card, or the
// number of a face-up card.
inline constexpr int NoCard = 0;
inline constexpr int FaceDownCard = -1;
using TPyramid = std::array<std::array<int, Rows + 1>, Rows + 1>;

struct TSlot
{
    int Row = 0;
    int Column = 0;
    bool operator==(const TSlot&) const = default;
};

// A slot is covered while either slot of the row below it holds a card.
bool IsCovered(const TPyramid& pyramid, TSlot slot);
// A face-down card turns once nothing covers it.
bool CanTurn(const TPyramid& pyramid, TSlot slot);

// The face-up pyramid card that the card `dropped`, released with its top-left corner at
// `at`, pairs with: the first, row by row from the top, whose place the card lies on and
// whose value completes ten with it.
std::optional<TSlot> PyramidPartner(const TPyramid& pyramid, int dropped, QPoint at);
// Whether a pyramid card released at `at` pairs with the top waste card lying at `wasteAt`.
bool PairsWithWaste(int dropped, QPoint at, int wasteTop, QPoint wasteAt);

enum class TDoubleClick {
    Nothing,
    EliminateRe,       // the card alone
    EliminateWastePair // the two top waste cards
};
// What a double-click on a face-up card does; `beneath` is the waste card under a top waste
// card, or NoCard.
TDoubleClick DoubleClickOutcome(int card, bool onWaste, int beneath);

// Of the waste only the top card is in play; a card beneath it can lie exposed while the top
// card is held or slides back.
bool IsBuriedWaste(const TPlace& place, int wasteCount);
// A draw needs a card in the stock.
bool CanDraw(int wasteCount, int stockListSize);

// Where the card of a place lies when nothing moves it.
QPoint HomeOf(const TPlace& place);

// Keyboard play. A card picked up with the keyboard and put on `target` pairs with it as a
// drop of the card on the target's place would: a face-up pyramid card that completes ten,
// or, for a pyramid card, the top waste card.
bool KeyboardPairs(const TPyramid& pyramid, int picked, const TPlace& pickedPlace,
                   const TPlace& target, int targetCard);

enum class TDirection { Left, Right, Up, Down };
// Of the places whose centres are given, the nearest to place `from` in a direction: ahead
// of it on that axis, with a sideways step counting twice; -1 when there is none.
int NearestInDirection(const std::vector<QPoint>& centres, int from, TDirection direction);
// Of the places whose centres are given, the one nearest to a point; -1 when there is none.
int NearestTo(const std::vector<QPoint>& centres, QPoint point);
