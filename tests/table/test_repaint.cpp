// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window redraws: each dealt card is drawn before the next is placed, and the
// clock and the celebration redraw only what they change.
#include "Cards.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "TBevelPanel.h"
#include "TStatusBar.h"
#include "TestRunner.h"

#include <QPaintEvent>
#include <QTest>
#include <QTimer>

namespace {

// Logs the show and paint events of one window's widgets, and what they painted.
class TPaintLog : public QObject
{
public:
    explicit TPaintLog(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~TPaintLog() override { qApp->removeEventFilter(this); }

    QStringList Events; // "show img11", "paint img11", ...
    QRegion Painted;    // in the window's coordinates

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        if (event->type() == QEvent::Show)
            Events << QStringLiteral("show ") + widget->objectName();
        if (event->type() == QEvent::Paint) {
            Events << QStringLiteral("paint ") + widget->objectName();
            Painted += static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(m_window, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget* m_window;
};

// Lets the window draw what is pending.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

QRect InWindow(const QWidget* widget, const QRect& rect)
{
    return rect.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

} // namespace

class TestRepaint : public QObject
{
    Q_OBJECT
private slots:
    void dealDrawsEachCardBeforeTheNext();
    void clockTickRedrawsItsPanel();
    void celebrationTickRedrawsThePicture_data();
    void celebrationTickRedrawsThePicture();
};

void TestRepaint::dealDrawsEachCardBeforeTheNext()
{
    TGameDriver game;
    Settle();
    TPaintLog log(&game.Form());
    game.Deal(7);
    QStringList cards;
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            cards << PyramidName(r, c);
    for (int k = 0; k + 1 < cards.size(); ++k) {
        const qsizetype painted = log.Events.indexOf(QStringLiteral("paint ") + cards[k]);
        const qsizetype next = log.Events.indexOf(QStringLiteral("show ") + cards[k + 1]);
        QVERIFY2(painted >= 0 && painted < next, qPrintable(cards[k]));
    }
}

void TestRepaint::clockTickRedrawsItsPanel()
{
    TGameDriver game;
    game.Deal(8);
    Settle();
    const QLabel* clock = game.Form().StatusBar->Panel(4);
    for (int seconds : {1, 9, 10, 59, 60, 3600}) {
        TPaintLog log(&game.Form());
        game.Clock = StartTime + seconds / 86400.0;
        game.Form().TimerTempoTimer();
        Settle();
        QVERIFY(!log.Painted.isEmpty());
        QVERIFY2((log.Painted - InWindow(clock, clock->rect())).isEmpty(),
                 qPrintable(game.Panel(4)));
        // The panel fills its own background, so neither the other panels nor the bar and
        // the window beneath it are drawn again.
        QCOMPARE(log.Events.filter(QStringLiteral("paint ")), QStringList{"paint Panel4"});
    }
}

void TestRepaint::celebrationTickRedrawsThePicture_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("top left corner") << QPoint(0, 0);
    QTest::newRow("on the caption") << QPoint(230, 150);
    QTest::newRow("bottom right corner") << QPoint(454, 304);
}

void TestRepaint::celebrationTickRedrawsThePicture()
{
    QFETCH(QPoint, at);
    TGameDriver game;
    game.Deal(9);
    EliminatedCount = 40;
    game.Form().ShowVictory();
    game.Form().TimerVinto->stop();
    Settle();
    int draws = 0;
    Seams::Random = [&](int) {
        const int draw = draws++ % 3;
        return draw == 0 ? 5 : draw == 1 ? at.x() : at.y();
    };
    TPaintLog log(&game.Form());
    game.Form().TimerVintoTimer();
    Settle();
    const QRect picture = InWindow(game.Form().ImageVinto, QRect(at, QSize(57, 103)));
    QCOMPARE(log.Painted, QRegion(picture));
}

ADD_TEST_CLASS(TestRepaint);

#include "test_repaint.moc"
