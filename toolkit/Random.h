// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The random generator: one Mersenne Twister for the whole run, with draws that are
// uniform over the requested range and the same on every machine for a given seed.
#pragma once

#include <cstdint>

void Randomize(); // seeds from the clock
void RandSeed(std::uint32_t seed);
int RandomBelow(int n); // 0 to n - 1; 0 when n <= 0
