// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The path of a card sliding back to its place: steps of SlideStep pixels along the longer
// axis, on the straight line from where it was released to its target.
#pragma once

#include <QPoint>
#include <vector>

// The point after `current` on the way from `start` to `target`.
QPoint NextSlidePoint(QPoint current, QPoint start, QPoint target);
// Every point drawn, the target last; empty when the card is already in place.
std::vector<QPoint> SlidePath(QPoint start, QPoint target);
