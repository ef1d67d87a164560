// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of play the table's handlers ask before they act: which cards pair where, which
// card can be turned, what a double-click does. They work on card numbers and places only.
#pragma once

#include "Cards.h"
#include "Layout.h"

#include <QList>
#include <QPoint>
#include <array>
#include <optional>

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
// The cards that lie covered in `before` and uncovered in `after`, row by row.
QList<TSlot> Uncovered(const TPyramid& before, const TPyramid& after);

// The face-up pyramid card that the card `dropped`, released with its top-left corner at
// `at`, pairs with: the first, row by row from the top, whose place the card lies on and
// whose value completes ten with it.
std::optional<TSlot> PyramidPartner(const TPyramid& pyramid, int dropped, QPoint at);
// Whether a card from the pile `from`, released at `at`, pairs with the top waste card lying
// at `wasteAt`: only a pyramid card pairs with the waste.
bool PairsWithWaste(TPile from, int dropped, QPoint at, int wasteTop, QPoint wasteAt);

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
// The stock is used up once every card of it lies on the waste.
bool StockUsedUp(int wasteCount, int stockListSize);
// The game is won once every card of the deck is eliminated.
bool GameWon(int eliminatedCount);
