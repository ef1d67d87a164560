// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TShadowLabel.h"

#include <QPaintEvent>
#include <QPainter>

// Draws the caption twice, the shadow first and the letters over it, and skips a repaint that
// misses CaptionArea. That area is measured again only when the text, the font or the contents
// rectangle has changed since the last call.
TShadowLabel::TShadowLabel(const QString& caption, const QColor& shadowColour, int shadowDepth,
                           QWidget* parent)
    : QLabel(caption, parent), m_shadowColour(shadowColour), m_shadowDepth(shadowDepth)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignCenter);
}

QRect TShadowLabel::CaptionArea()
{
    const QRect area = contentsRect();
    if (m_measuredText != text() || m_measuredFont != font() || m_measuredRect != area) {
        m_measuredText = text();
        m_measuredFont = font();
        m_measuredRect = area;
        // With a shadow depth of 3, the letters' rectangle grows by 1 at the left and top and by 4
        // at the right and bottom.
        const QRect letters = fontMetrics().boundingRect(area, int(alignment()), text());
        // A pixel of margin all round for antialiasing, and the shadow's offset.
        m_captionArea = letters.adjusted(-1, -1, m_shadowDepth + 1, m_shadowDepth + 1);
    }
    return m_captionArea;
}

void TShadowLabel::paintEvent(QPaintEvent* event)
{
    if (!event->region().intersects(CaptionArea()))
        return; // nothing of the caption lies in the part to repaint
    QPainter painter(this);
    painter.setFont(font());
    // The rectangle and alignment must match those measured in CaptionArea, or repaints could miss
    // letters.
    const QRect area = contentsRect();
    painter.setPen(m_shadowColour);
    painter.drawText(area.translated(m_shadowDepth, m_shadowDepth), int(alignment()), text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, int(alignment()), text());
}
