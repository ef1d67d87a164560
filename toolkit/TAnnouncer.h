// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TAnnouncer: says a short text to a screen reader without moving the keyboard focus, such as
// what a key did to the place that keeps the focus. It is never shown. Placed in a status
// bar, its news is read as the bar's own, without a role word.
#pragma once

#include <QAccessibleEvent>
#include <QString>
#include <QWidget>

class TAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& text);
    // Whether an accessibility event is an announcer's news as screen readers get it.
    static bool IsNews(const QAccessibleEvent& event);
    // The last text announced.
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};
