// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TImageList: a list of same-sized pictures drawn from SVG sources, each rendered at the
// screen's pixel density the first time it is asked for and kept from then on.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <vector>

class TImageList
{
public:
    TImageList(QSize size, QStringList sources);

    int Count() const { return int(m_sources.size()); }
    QSize Size() const { return m_size; }
    // Picture i, with transparency outside the drawing; a missing or broken source
    // gives a visible placeholder and a warning.
    const QPixmap& Picture(int index);
    void SetDevicePixelRatio(qreal ratio);

private:
    QPixmap Render(int index) const;

    QSize m_size;
    QStringList m_sources;
    qreal m_ratio = 1.0;
    std::vector<QPixmap> m_cache;
};
