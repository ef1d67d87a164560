// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Nearest.h"

#include <cstdlib>
#include <limits>

// Finds one place in a list of centres by a single scan that keeps the lowest score so far. A tie
// stays with the earlier index, and -1 comes back when nothing qualifies.
int NearestInDirection(const std::vector<QPoint>& centres, int from, TDirection direction)
{
    int best = -1;
    long bestCost = std::numeric_limits<long>::max();
    const QPoint start = centres[from];
    for (int i = 0; i < int(centres.size()); ++i) {
        const QPoint d = centres[i] - start;
        int ahead = 0, aside = 0;
        switch (direction) {
        case TDirection::Left:
            ahead = -d.x(), aside = d.y();
            break;
        case TDirection::Right:
            ahead = d.x(), aside = d.y();
            break;
        case TDirection::Up:
            ahead = -d.y(), aside = d.x();
            break;
        case TDirection::Down:
            ahead = d.y(), aside = d.x();
            break;
        }
        // A place 40 ahead and 30 aside costs 40 + 2 * 30 = 100, so one 90 straight ahead beats
        // it.
        const long cost = ahead + 2L * std::abs(aside);
        if (i != from && ahead > 0 && cost < bestCost)
            best = i, bestCost = cost;
    }
    return best;
}

int NearestTo(const std::vector<QPoint>& centres, QPoint point)
{
    int best = -1;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < int(centres.size()); ++i) {
        const QPoint d = centres[i] - point;
        // Squared distance ranks places as the true distance would, without a root; widening to
        // long comes before each product.
        const long distance = long(d.x()) * d.x() + long(d.y()) * d.y();
        if (distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return best;
}
