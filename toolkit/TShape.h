// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TShape: a filled rectangle with an outline drawn inside its bounds.
#pragma once

#include <QWidget>

class TShape : public QWidget
{
    Q_OBJECT
public:
    TShape(const QColor& fill, const QColor& outline, int outlineWidth, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
    int m_outlineWidth;
};
