// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Unbiased draws by rejection, so a seeded deal does not depend on the standard
// library's distribution code.
#include "Random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 Engine{5489u};
}

void Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Engine.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void RandSeed(std::uint32_t seed)
{
    Engine.seed(seed);
}

int RandomBelow(int n)
{
    if (n <= 0)
        return 0;
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % range + 1) % range;
    std::uint32_t draw;
    do
        draw = static_cast<std::uint32_t>(Engine());
    while (draw > limit);
    return static_cast<int>(draw % range);
}
