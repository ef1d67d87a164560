// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TPaintRecorder: watches every paint and show event of one window's widgets, and keeps
// what was painted (in the window's coordinates, and which widgets) since the last Reset,
// and when each widget was first shown and first painted.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRegion>
#include <QStringList>

class QWidget;

class TPaintRecorder : public QObject
{
    Q_OBJECT
public:
    explicit TPaintRecorder(QWidget* window);
    ~TPaintRecorder() override;

    void Reset();
    const QRegion& Painted() const { return m_painted; }
    const QStringList& PaintedWidgets() const { return m_widgets; }
    // Milliseconds since the recorder was made; -1 when it never happened.
    double FirstShown(const QString& name) const { return m_shown.value(name, -1); }
    double FirstPainted(const QString& name) const { return m_firstPaint.value(name, -1); }

    static long Area(const QRegion& region);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NotePaint(QWidget* widget, const QRegion& region);

    QWidget* m_window;
    QElapsedTimer m_clock;
    QRegion m_painted;
    QStringList m_widgets;
    QHash<QString, double> m_shown;
    QHash<QString, double> m_firstPaint;
};
