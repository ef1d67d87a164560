// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TShadowLabel.h"

#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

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

// Places the caption where QPainter::drawText would centre it in the contents.
void TShadowLabel::LayOut()
{
    const QRect area = contentsRect();
    if (m_laidOutText == text() && m_laidOutFont == font() && m_laidOutRect == area)
        return;
    m_laidOutText = text();
    m_laidOutFont = font();
    m_laidOutRect = area;
    // The layout QPainter::drawText makes for one line, kept: drawing it is then exactly
    // what drawText draws, on every system's font engine.
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap); // one line, however wide
    option.setTextDirection(layoutDirection());
    m_caption.setTextOption(option);
    m_caption.setText(text());
    m_caption.setFont(font());
    m_caption.setCacheEnabled(true);
    m_caption.beginLayout();
    QTextLine line = m_caption.createLine();
    line.setLineWidth(area.width());
    m_caption.endLayout();
    const qreal height = line.ascent() + line.descent();
    m_captionAt = QPointF(area.x() + (area.width() - line.horizontalAdvance()) / 2,
                          area.y() + (area.height() - height) / 2);
    m_cutToArea = line.naturalTextWidth() > area.width() || height > area.height();
    // Where the letters lie: the line, and any glyph that reaches beyond it.
    QRectF letters(QPointF(0, 0), QSizeF(line.horizontalAdvance(), height));
    for (const QGlyphRun& run : m_caption.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i)
            letters |= run.rawFont().pathForGlyph(glyphs[i]).boundingRect().translated(at[i]);
    }
    // A pixel of margin all round for antialiasing, and the shadow's offset.
    m_captionArea = letters.translated(m_captionAt)
                        .toAlignedRect()
                        .adjusted(-1, -1, m_shadowDepth + 1, m_shadowDepth + 1);
}

void TShadowLabel::DrawCaption(QPainter& painter)
{
    LayOut();
    // Like drawText, a caption too big for the contents is cut at their edges, the shadow
    // at the edges moved by its offset.
    const auto draw = [&](const QColor& colour, QPoint offset) {
        painter.save();
        if (m_cutToArea)
            painter.setClipRect(m_laidOutRect.translated(offset), Qt::IntersectClip);
        painter.setPen(colour);
        m_caption.draw(&painter, m_captionAt + offset);
        painter.restore();
    };
    draw(m_shadowColour, QPoint(m_shadowDepth, m_shadowDepth));
    draw(palette().color(QPalette::WindowText), QPoint());
}

void TShadowLabel::paintEvent(QPaintEvent* event)
{
    LayOut();
    if (!event->region().intersects(m_captionArea))
        return; // nothing of the caption lies in the part to repaint
    QPainter painter(this);
    DrawCaption(painter);
}
