// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The shuffle of a deal: the deck 1 to 40, then 500 swaps of two random positions.
#pragma once

#include "Cards.h"

#include <array>
#include <functional>

using TDeck = std::array<int, CardCount>;

TDeck ShuffledDeck(const std::function<int(int)>& random);
