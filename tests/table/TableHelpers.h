// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers of the table tests: the seeded decks of every test program, and the card images
// on the table.
#pragma once

#include "Decks.h"

#include <QString>

class QWidget;

// Counts the live card images of the table whose names start with the prefix.
int CountImages(const QString& prefix);
// The name a screen reader hears for a control.
QString HeardName(QWidget* control);
