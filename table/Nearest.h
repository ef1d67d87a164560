// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Geometry for moving a keyboard focus among places given by their centres: the nearest place
// in a direction, and the nearest place to a point.
#pragma once

#include <QPoint>
#include <vector>

enum class TDirection { Left, Right, Up, Down };

// Of the places whose centres are given, the nearest to place `from` in a direction: ahead
// of it on that axis, with a sideways step counting twice; -1 when there is none.
int NearestInDirection(const std::vector<QPoint>& centres, int from, TDirection direction);
// Of the places whose centres are given, the one nearest to a point; -1 when there is none.
int NearestTo(const std::vector<QPoint>& centres, QPoint point);
