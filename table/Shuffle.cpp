// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shuffle.h"

#include <numeric>
#include <utility>

TDeck ShuffledDeck(const std::function<int(int)>& random)
{
    TDeck deck;
    std::iota(deck.begin(), deck.end(), 1);
    for (int swap = 0; swap < 500; ++swap) {
        const int i = random(40);
        const int j = random(40);
        std::swap(deck[i], deck[j]);
    }
    return deck;
}
