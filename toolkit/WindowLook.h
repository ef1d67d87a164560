// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The look the program's windows share: one typeface, "MS Sans Serif" at 11 pixels where
// the system has it, else Liberation Sans or Arial, whose letters are as narrow as the
// windows' layouts expect; the colours of the table and of the cream panels with their
// golden bevel; and a window's first place, centred on the screen.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

QFont WindowFont();

inline const QColor TableGreen(0, 128, 0);
inline const QColor Cream(255, 232, 169);
inline const QColor GoldenBevel(255, 201, 105);
// The orange of the victory caption and of the About window's notice frame.
inline const QColor MarkOrange(255, 165, 0);

void CentreOnScreen(QWidget* window);
