// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shuffle.h"

#include <numeric>
#include <utility>

namespace {
// Enough swaps of two cards drawn at random to leave no trace of the sorted order.
constexpr int ShuffleSwaps = 500;
} // namespace

TDeck ShuffledDeck(const std::function<int(int)>& random)
{
    TDeck deck;
    std::iota(deck.begin(), deck.end(), 1);
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int i = random(CardCount);
        const int j = random(CardCount);
        std::swap(deck[i], deck[j]);
    }
    return deck;
}
