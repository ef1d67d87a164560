// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TSpeedButton: a flat push button with a caption that raises a click.
#pragma once

#include <QToolButton>

class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(const QString& caption, QWidget* parent = nullptr);
};
