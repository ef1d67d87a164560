// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Decks of given seeds, and finding a seed whose deal puts the cards a test needs where it
// needs them.
#pragma once

#include "Cards.h"
#include "Layout.h"
#include "Shuffle.h"

#include <functional>

TDeck DeckOf(unsigned seed);
// The first seed from 1 up whose deck satisfies the test.
unsigned SeedWhere(const std::function<bool(const TDeck&)>& test);

// Where the deal puts the deck's cards: the stock first, then row 7, then the pool.
inline int Row7Card(const TDeck& deck, int column)
{
    return deck[StockCards + column - 1];
}
// The card the i-th face-down card to be turned shows (from 0).
inline int PoolCard(const TDeck& deck, int i)
{
    return deck[StockCards + Rows + i];
}
// The row-7 column (1 to 7) of the first card of the deck's row 7 satisfying the test, or 0.
int Row7Column(const TDeck& deck, const std::function<bool(int card)>& test);
