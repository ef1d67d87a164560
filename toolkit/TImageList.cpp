// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImageList.h"

#include "Logging.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>
#include <cmath>

// Renders pictures on demand into m_cache, whose slot i belongs to m_sources[i] and stays null
// until Picture asks Render for it. A new pixel ratio empties the slots, so later requests render
// afresh. m_sources must stay declared before m_cache, which takes its size from it.
TImageList::TImageList(QSize size, QStringList sources)
    : m_size(size), m_sources(std::move(sources)), m_cache(m_sources.size())
{}

void TImageList::SetDevicePixelRatio(qreal ratio)
{
    if (qFuzzyCompare(ratio, m_ratio))
        return;
    m_ratio = ratio;
    // References handed out by Picture must not be used past this point.
    m_cache.assign(m_sources.size(), QPixmap());
}

const QPixmap& TImageList::Picture(int index)
{
    static const QPixmap none;
    if (index < 0 || index >= Count())
        return none;
    QPixmap& picture = m_cache[index];
    if (picture.isNull())
        picture = Render(index);
    return picture;
}

QPixmap TImageList::Render(int index) const
{
    // Rounded up: 71 units at ratio 1.25 need 88.75 pixels and get 89.
    const QSize device(int(std::ceil(m_size.width() * m_ratio)),
                       int(std::ceil(m_size.height() * m_ratio)));
    QPixmap picture(device);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(m_sources[index]);
    if (renderer.isValid()) {
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    } else {
        qCWarning(lcGame, "Picture %d (%s) could not be drawn", index,
                  qPrintable(m_sources[index]));
        painter.scale(m_ratio, m_ratio);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(1.5, 1.5, m_size.width() - 3, m_size.height() - 3), 4, 4);
        painter.drawText(QRect(QPoint(0, 0), m_size), Qt::AlignCenter, QString::number(index));
    }
    painter.end();
    // Set only after drawing: earlier, the painter would apply the ratio a second time.
    picture.setDevicePixelRatio(m_ratio);
    return picture;
}
