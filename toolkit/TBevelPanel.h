// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TBevelPanel: a coloured panel framed by a flat bevel of a given width and colour.
#pragma once

#include <QWidget>

class TBevelPanel : public QWidget
{
    Q_OBJECT
public:
    TBevelPanel(const QColor& colour, const QColor& bevelColour, int bevelWidth,
                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    QColor m_bevelColour;
    int m_bevelWidth;
};
