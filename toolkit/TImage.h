// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TImage: a picture control placed at a position on its parent, showing a picture of its
// own with transparency, sizing itself to it, and raising click, double-click, press, move
// and release events in the order the game's handlers rely on.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class TImage : public QWidget
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TImage*)>;
    using TMouseEvent = std::function<void(TImage*, Qt::MouseButton, QPoint)>;
    using TMouseMoveEvent = std::function<void(TImage*, QPoint)>;

    explicit TImage(QWidget* parent = nullptr);

    // Where the pointer was at the mouse event being handled (screen coordinates): the
    // cursor as the handlers see it, even when events arrive late.
    static QPoint EventCursorPos();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }

    const QPixmap& Picture() const { return m_picture; }
    void SetPicture(const QPixmap& picture);
    // Draws on the picture; the area drawn is repainted.
    void Draw(const std::function<void(QPainter&)>& paint, const QRect& area);
    void Fill(const QColor& colour);
    void SetAutoSize(bool on) { m_autoSize = on; }
    void SetTransparent(bool on);

    // Keyboard play: once the keyboard is in use, the control that has the focus is drawn
    // with a ring; a control held by the keyboard carries a mark.
    static void ShowFocusRings();
    void SetMarked(bool marked);
    bool IsMarked() const { return m_marked; }

    // Takes the control off the table from anywhere, its own handlers included: it gives up
    // its name, receives no further event and is freed once the current event is over.
    void Release();
    bool IsReleased() const { return m_released; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static void NoteCursor(const QMouseEvent* event);

    QPixmap m_picture;
    bool m_autoSize = false;
    bool m_transparent = false;
    bool m_clickArmed = false;
    bool m_released = false;
    bool m_marked = false;
};
