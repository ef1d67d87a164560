// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameDriver.h"

#include "GameState.h"
#include "Random.h"
#include "Seams.h"
#include "ShellHelpers.h"
#include "TBevelPanel.h"
#include "TStatusBar.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Drives the main window as a user would: points on a widget are mapped to the window, and events
// go to its window handle, leaving Qt to route them. The seams are replaced before the form is
// built, and the form is gone before they are restored, because the clock and cursor lambdas hold
// this driver. Mouse input passes through WindowPoint, which moves the seam's cursor before the
// event is sent.
TGameDriver::TGameDriver(bool show)
{
    Seams::RestoreDefaults();
    Seams::Sleep = [](int) {};
    Seams::Now = [this] { return Clock; };
    Seams::CursorPos = [this] { return Cursor; };
    Seams::HelpViewer = [](const QString&, int, int) {};
    StartDir = m_folder.path();
    Start(show);
}

TGameDriver::~TGameDriver()
{
    m_form.reset();
    // Objects given to deleteLater would otherwise wait for an event loop; they must go while the
    // seams still stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Seams::RestoreDefaults();
}

void TGameDriver::Start(bool show)
{
    m_form = std::make_unique<TForm1>();
    if (!show)
        return;
    m_form->show();
    MakeActive(m_form.get());
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qWarning("The main window was not exposed");
}

void MakeActive(QWidget* window)
{
    window->activateWindow();
    // Compares with the top-level window, so a child widget may be passed. A timeout only warns.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); }))
        qWarning("The window %s did not become active", qPrintable(window->windowTitle()));
}

QWindow* TGameDriver::Window()
{
    return m_form->windowHandle();
}

void TGameDriver::Key(Qt::Key key)
{
    m_form->activateWindow();
    QTest::keyClick(Window(), key);
}

void TGameDriver::Deal(unsigned seed)
{
    RandSeed(seed);
    Key(Qt::Key_F2);
}

QPoint TGameDriver::WindowPoint(QWidget* widget, QPoint local)
{
    const QPoint point = widget->mapTo(m_form.get(), local);
    // The event takes window coordinates, the seam the same point on the screen.
    Cursor = Window()->mapToGlobal(point);
    return point;
}

void TGameDriver::Press(QWidget* widget, QPoint local, Qt::MouseButton button)
{
    QTest::mousePress(Window(), button, {}, WindowPoint(widget, local));
}

void TGameDriver::MoveTo(QWidget* widget, QPoint local)
{
    QTest::mouseMove(Window(), WindowPoint(widget, local));
}

void TGameDriver::Release(QWidget* widget, QPoint local, Qt::MouseButton button)
{
    QTest::mouseRelease(Window(), button, {}, WindowPoint(widget, local));
}

void TGameDriver::Click(QWidget* widget, QPoint local)
{
    QTest::mouseClick(Window(), Qt::LeftButton, {}, WindowPoint(widget, local));
}

void TGameDriver::DoubleClick(QWidget* widget, QPoint local)
{
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, WindowPoint(widget, local));
}

void TGameDriver::DoubleClickAndHold(QWidget* widget, QPoint local)
{
    Click(widget, local);
    // QTest moves its mouse time on by this interval after a release to keep clicks apart; taking
    // it back joins the next press to the click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // within the interval
    Press(widget, local);
}

void TGameDriver::Drag(QWidget* card, QPoint topLeft, Qt::MouseButton button)
{
    QWidget* table = m_form->PanelGioco;
    const QPoint grip(10, 10);
    Press(card, grip, button);
    // For a card at (100, 200) dragged to (300, 50), the pointer goes from (110, 210) through
    // (210, 135) to (310, 60). The moves are given relative to the table, since the card itself
    // may move under the pointer.
    const QPoint from = card->pos() + grip;
    const QPoint to = topLeft + grip;
    MoveTo(table, (from + to) / 2);
    MoveTo(table, to);
    Release(table, to, button);
}

void TGameDriver::SettleReleases()
{
    // On a timeout the macro fails the test and returns from this function only; the caller runs
    // on.
    QTRY_VERIFY(PendingRelease.empty() && !m_form->Timer->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TGameDriver::Panel(int i) const
{
    return m_form->StatusBar->PanelText(i);
}

TImageVesk* TGameDriver::Slot(int r, int c)
{
    return Slots[r][c];
}

TImageVesk* TGameDriver::Waste(int k) const
{
    // Looked up by name at each call, null when the table has no such child.
    return m_form->PanelGioco->findChild<TImageVesk*>(QStringLiteral("cartamazzo%1").arg(k),
                                                      Qt::FindDirectChildrenOnly);
}

TImageVesk* TGameDriver::Stock() const
{
    return StockImage;
}

void ListenAsAScreenReader()
{
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
}
