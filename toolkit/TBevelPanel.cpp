// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TBevelPanel.h"

#include <QPaintEvent>
#include <QPainter>

// Fills the inner rectangle with one colour and the rest of the dirty region with the other,
// together covering every dirty pixel because the opaque attribute stops Qt from clearing the
// background first.
TBevelPanel::TBevelPanel(const QColor& colour, const QColor& bevelColour, int bevelWidth,
                         QWidget* parent)
    : QWidget(parent), m_colour(colour), m_bevelColour(bevelColour), m_bevelWidth(bevelWidth)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBevelPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    const QRegion dirty = event->region();
    for (const QRect& area : dirty) {
        painter.fillRect(area.intersected(inner), m_colour);
        // A 100 by 50 panel with bevel 2 has a 96 by 46 inner rectangle.
        const QRegion frame = QRegion(area) - QRegion(inner);
        for (const QRect& part : frame)
            painter.fillRect(part, m_bevelColour);
    }
}
