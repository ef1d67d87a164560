// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace {

// Screen readers announce a picture control as a graphic with its accessible name.
class TImageAccessible : public QAccessibleWidget
{
public:
    explicit TImageAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// Returning null for other objects leaves them to Qt's remaining factories.
QAccessibleInterface* ImageAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new TImageAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Empty until a TImage receives its first mouse event, then shared by all of them and kept after
// the event ends.
std::optional<QPoint> EventCursor;
bool FocusRingsShown = false;

const QColor FocusRingColour(0, 70, 200);
const QColor MarkColour(255, 140, 0);

// A rounded outline `width` pixels wide just inside the control's edge.
void DrawOutline(QPainter& painter, const QRect& area, const QColor& colour, int width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so half its width would fall outside: a 4 pixel outline is
    // moved in by 2.
    const qreal inset = width / 2.0;
    painter.drawRoundedRect(QRectF(area).adjusted(inset, inset, -inset, -inset), 5, 5);
}

} // namespace

QPoint TImage::EventCursorPos()
{
    return EventCursor ? *EventCursor : QCursor::pos();
}

void TImage::NoteCursor(const QMouseEvent* event)
{
    EventCursor = event->globalPosition().toPoint();
}

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // The static local runs the installation once, however many controls are made.
    static const bool factoryInstalled =
        (QAccessible::installFactory(ImageAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
}

void TImage::ShowFocusRings()
{
    // Shared by all controls; nothing is repainted here, so a ring appears at the control's next
    // paint.
    FocusRingsShown = true;
}

void TImage::SetMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    update();
}

void TImage::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    // The size is in device-independent pixels: a 200 by 100 pixmap with ratio 2 gives a control
    // of 100 by 50.
    if (m_autoSize)
        resize(picture.deviceIndependentSize().toSize());
    update();
}

void TImage::Draw(const std::function<void(QPainter&)>& paint, const QRect& area)
{
    {
        // The inner block ends the painter before the repaint is requested, so the pixmap is no
        // longer being painted on when it is next drawn.
        QPainter painter(&m_picture);
        paint(painter);
    }
    update(area);
}

void TImage::Fill(const QColor& colour)
{
    m_picture.fill(colour);
    update();
}

void TImage::SetTransparent(bool on)
{
    m_transparent = on;
    // A transparent picture needs what lies behind it painted first; an opaque one spares Qt that
    // work.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
}

void TImage::Release()
{
    if (m_released)
        return;
    // Set first, so a repeated call returns at once and the mouse handlers stop raising events.
    m_released = true;
    m_marked = false;
    OnClick = nullptr;
    OnDblClick = nullptr;
    OnMouseDown = nullptr;
    OnMouseMove = nullptr;
    OnMouseUp = nullptr;
    setObjectName(QString());
    hide();
    // Deletion waits for the event loop, since the call may come from a handler of this very
    // control.
    deleteLater();
}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, m_picture);
    const bool ring = FocusRingsShown && hasFocus();
    if (!m_marked && !ring)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int markWidth = 4; // the ring goes inside the mark
    if (m_marked)
        DrawOutline(painter, rect(), MarkColour, markWidth);
    // On a marked control the ring starts 4 pixels in, so both outlines remain visible.
    const int inset = m_marked ? markWidth : 0;
    if (ring)
        DrawOutline(painter, rect().adjusted(inset, inset, -inset, -inset), FocusRingColour, 2);
}

void TImage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TImage::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Qt sends press, release, double-click, release for a double-click; the handlers expect
// press, click, release, then double-click and press again for the second press.
void TImage::mousePressEvent(QMouseEvent* event)
{
    NoteCursor(event);
    if (m_released)
        return;
    // A press with another button disarms a click begun with the left one.
    m_clickArmed = event->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->position().toPoint());
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    NoteCursor(event);
    if (m_released)
        return;
    // A handler may delete the control, so the guard is tested before any member is read again.
    QPointer<TImage> self(this);
    // The release that ends a double-click must not raise a second click.
    m_clickArmed = false;
    if (event->button() == Qt::LeftButton && OnDblClick) {
        OnDblClick(this);
        if (!self || m_released)
            return;
    }
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->position().toPoint());
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    NoteCursor(event);
    if (!m_released && OnMouseMove)
        OnMouseMove(this, event->position().toPoint());
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    NoteCursor(event);
    if (m_released)
        return;
    QPointer<TImage> self(this);
    // A click needs an armed left press and a release inside the control; dragging off before
    // letting go cancels it.
    const bool click = m_clickArmed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before OnClick runs, so events handled during that call find no click pending.
    m_clickArmed = false;
    if (click && OnClick) {
        OnClick(this);
        // If the click released or deleted the control, OnMouseUp is not raised.
        if (!self || m_released)
            return;
    }
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->position().toPoint());
}
