#include "TShadowLabel.h"

#include <QPainter>

TShadowLabel::TShadowLabel(const QString& caption, const QColor& shadowColour, int shadowDepth,
                           QWidget* parent)
    : QLabel(caption, parent), m_shadowColour(shadowColour), m_shadowDepth(shadowDepth)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignCenter);
}

void TShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.setPen(m_shadowColour);
    painter.drawText(area.translated(m_shadowDepth, m_shadowDepth), int(alignment()), text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, int(alignment()), text());
}
