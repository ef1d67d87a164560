// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Decks.h"

#include "Random.h"

// Seeds the generator just before the shuffle draws from it, so a seed stands for one deck and a
// search can be repeated.
TDeck DeckOf(unsigned seed)
{
    RandSeed(seed);
    return ShuffledDeck(RandomBelow);
}

unsigned SeedWhere(const std::function<bool(const TDeck&)>& test)
{
    // No upper bound: a test that no deck meets loops on.
    for (unsigned seed = 1;; ++seed)
        if (test(DeckOf(seed)))
            return seed;
}

int Row7Column(const TDeck& deck, const std::function<bool(int)>& test)
{
    for (int c = 1; c <= Rows; ++c)
        if (test(Row7Card(deck, c)))
            return c;
    return 0;
}
