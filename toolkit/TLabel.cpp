// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLabel.h"

#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

// Pairs a press with a release: the press arms the label, and the release calls OnClick only if
// the label is armed, the button is the left one and the pointer is still inside.
TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    // A press of another button disarms a left press still held.
    m_clickArmed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_clickArmed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before OnClick runs, so a handler finds the label disarmed.
    m_clickArmed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && OnClick)
        OnClick();
}

// The style's focus frame over the caption while the keys are on the label.
void TLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
