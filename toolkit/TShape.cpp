// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TShape.h"

#include <QPainter>

// Paints the outline colour everywhere, then the fill inset by its width: 100 by 50 at width 2
// leaves 96 by 46.
TShape::TShape(const QColor& fill, const QColor& outline, int outlineWidth, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_outline(outline), m_outlineWidth(outlineWidth)
{
    // Qt then leaves the background unerased, so paintEvent must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_outline);
    const int w = m_outlineWidth;
    painter.fillRect(rect().adjusted(w, w, -w, -w), m_fill);
}
