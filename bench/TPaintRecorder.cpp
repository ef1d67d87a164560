// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPaintRecorder.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

TPaintRecorder::TPaintRecorder(QWidget* window) : m_window(window)
{
    m_clock.start();
    qApp->installEventFilter(this);
}

TPaintRecorder::~TPaintRecorder()
{
    qApp->removeEventFilter(this);
}

void TPaintRecorder::Reset()
{
    m_painted = QRegion();
    m_widgets.clear();
}

long TPaintRecorder::Area(const QRegion& region)
{
    long area = 0;
    for (const QRect& rect : region)
        area += long(rect.width()) * rect.height();
    return area;
}

bool TPaintRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_window)
        return false;
    const QString name = widget->objectName();
    if (event->type() == QEvent::Show && !m_shown.contains(name))
        m_shown.insert(name, m_clock.nsecsElapsed() / 1e6);
    if (event->type() == QEvent::Paint)
        NotePaint(widget, static_cast<QPaintEvent*>(event)->region());
    return false;
}

void TPaintRecorder::NotePaint(QWidget* widget, const QRegion& region)
{
    const QString name = widget->objectName();
    if (!m_firstPaint.contains(name))
        m_firstPaint.insert(name, m_clock.nsecsElapsed() / 1e6);
    m_painted += region.translated(widget->mapTo(m_window, QPoint(0, 0)));
    if (!m_widgets.contains(name))
        m_widgets << name;
}
