// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TShadowLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

TShadowLabel::TShadowLabel(const QString& caption, const QColor& shadowColour, int shadowDepth,
                           QWidget* parent)
    : QLabel(caption, parent), m_shadowColour(shadowColour), m_shadowDepth(shadowDepth)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignCenter);
}

// Places the caption where QPainter::drawText would centre it in the contents.
void TShadowLabel::LayOut()
{
    const QRect area = contentsRect();
    if (m_laidOutText == text() && m_laidOutFont == font() && m_laidOutRect == area)
        return;
    m_laidOutText = text();
    m_laidOutFont = font();
    m_laidOutRect = area;
    QTextLayout layout(text(), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    layout.endLayout();
    m_captionAt = QPointF(area.x() + (area.width() - line.horizontalAdvance()) / 2,
                          area.y() + (area.height() - line.ascent() - line.descent()) / 2);
    m_caption.setText(text());
    m_caption.setTextFormat(Qt::PlainText);
    m_caption.prepare(QTransform(), font());
    const QRect letters = fontMetrics().boundingRect(area, int(alignment()), text());
    // A pixel of margin all round for antialiasing, and the shadow's offset.
    m_captionArea = letters.adjusted(-1, -1, m_shadowDepth + 1, m_shadowDepth + 1);
}

void TShadowLabel::DrawCaption(QPainter& painter)
{
    LayOut();
    painter.setFont(font());
    painter.setPen(m_shadowColour);
    painter.drawStaticText(m_captionAt + QPointF(m_shadowDepth, m_shadowDepth), m_caption);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(m_captionAt, m_caption);
}

void TShadowLabel::paintEvent(QPaintEvent* event)
{
    LayOut();
    if (!event->region().intersects(m_captionArea))
        return; // nothing of the caption lies in the part to repaint
    QPainter painter(this);
    DrawCaption(painter);
}
