// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TStatusPanel: one text panel of a status bar. A screen reader reads its text when it reads
// the bar, and is not told of each new text (a counter or the clock changes often, and
// nobody listens to a panel that has no focus).
#pragma once

#include <QLabel>

class TStatusPanel : public QLabel
{
    Q_OBJECT
public:
    explicit TStatusPanel(QWidget* parent);
};
