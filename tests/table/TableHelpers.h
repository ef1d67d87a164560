// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers of the table tests: the seeded decks of every test program, the card images on the
// table, and a timer held still.
#pragma once

#include "Decks.h"

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// Keeps a timer's ticks from arriving while it lives; the timer itself stays active.
class THeldTicks : public QObject
{
public:
    explicit THeldTicks(QTimer* timer) : m_timer(timer) { timer->installEventFilter(this); }
    ~THeldTicks() override
    {
        if (m_timer)
            m_timer->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }

private:
    QPointer<QTimer> m_timer;
};

// Counts the live card images of the table whose names start with the prefix.
int CountImages(const QString& prefix);
// The name a screen reader hears for a control.
QString HeardName(QWidget* control);
