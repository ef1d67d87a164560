// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SlidePath.h"

#include "Layout.h"

#include <cmath>
#include <cstdlib>

namespace {

// The other coordinate on the line, nearest integer with halves to even (the default
// rounding mode of nearbyint).
int OnLine(int moved, int movedStart, int movedTarget, int otherStart, int otherTarget)
{
    // The offset is measured back from the target: going from (0, 0) to (100, 50), a moved value
    // of 90 gives 500 / -100 + 50 = 45.
    const long long product = (long long)(moved - movedTarget) * (otherStart - otherTarget);
    return int(std::nearbyint(double(product) / double(movedStart - movedTarget) + otherTarget));
}

} // namespace

QPoint NextSlidePoint(QPoint current, QPoint start, QPoint target)
{
    int x = current.x(), y = current.y();
    const int tx = target.x(), ty = target.y();
    // Stepping the axis with more distance left, y on a tie, keeps OnLine's divisor nonzero until
    // the target is reached.
    if (std::abs(x - tx) > std::abs(y - ty)) {
        // Less than one step left after this move returns the target itself, so the final jump can
        // span nearly two steps and never overshoots.
        x += x > tx ? -SlideStep : SlideStep;
        y = OnLine(x, start.x(), tx, start.y(), ty);
        if (std::abs(x - tx) < SlideStep)
            return target;
    } else {
        y += y > ty ? -SlideStep : SlideStep;
        x = OnLine(y, start.y(), ty, start.x(), tx);
        if (std::abs(y - ty) < SlideStep)
            return target;
    }
    return QPoint(x, y);
}

std::vector<QPoint> SlidePath(QPoint start, QPoint target)
{
    std::vector<QPoint> path;
    for (QPoint point = start; point != target;) {
        // Passing the original start each time keeps rounding errors from adding up.
        point = NextSlidePoint(point, start, target);
        path.push_back(point);
    }
    return path;
}
