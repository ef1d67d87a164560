// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's title: the caption of the toolkit's error box and the name the program
// gives itself in its texts. Kept here rather than as Qt's display name, which X11 and Wayland
// windows would append to every other window's title.
#pragma once

#include <QString>

void SetApplicationTitle(const QString& title);
QString ApplicationTitle();
