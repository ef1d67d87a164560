// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The stock and the waste, the status bar that follows them, the clock and the victory display.
#include "Cards.h"
#include "DateTime.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "StatusText.h"
#include "TBevelPanel.h"
#include "TShadowLabel.h"
#include "TSpeedButton.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QFile>
#include <QTest>
#include <QTimer>

// Drives a dealt table with simulated gestures, then checks that the global counters, status
// panels and card images changed together. CheckWaste holds what must be true for a waste of a
// given size, and the drawing test applies it after draws and turns. A draw counts at once, but
// the emptied stock image goes only when the release timer ticks, so SettleReleases must come
// before a check that it is gone. The clock and victory tests call the timer handlers directly,
// and set EliminatedCount to 40 instead of playing a game.
class TestStock : public QObject
{
    Q_OBJECT
private slots:
    void drawTurnAndDrawAgain();
    void gesturesThatDrawOneOrNone_data();
    void gesturesThatDrawOneOrNone();
    void stockWaitingForReleaseDoesNotDraw();
    void clockTicks();
    void victoryDisplay();
    void secondVictoryStartsClean();
    void longCelebrationKeepsItsMemory();
};

namespace {
// Holds only while nothing has been eliminated and no pyramid card turned: the 33 hidden cards are
// then 12 in the stock and 21 in the pyramid. With 5 drawn, 28 stay hidden and 7 are in the pack.
void CheckWaste(TGameDriver& game, int drawn, int turns)
{
    QCOMPARE(WasteCount, drawn);
    QCOMPARE(HiddenCount, 33 - drawn);
    QCOMPARE(game.Panel(1), RemainsText(33 - drawn));
    QCOMPARE(game.Panel(2), InPackText(12 - drawn));
    QCOMPARE(game.Panel(3), TurnsText(turns));
    QCOMPARE(CountImages("cartamazzo"), drawn);
    // Waste image k shows entry k - 1 of StockList, because drawing raises WasteCount and leaves
    // the list as it is. The images all lie at one position, so the highest k is the top.
    for (int k = 1; k <= drawn; ++k) {
        TImageVesk* waste = game.Waste(k);
        QVERIFY(waste);
        QCOMPARE(waste->CardNumber, StockList[k - 1]);
        QCOMPARE(waste->FaceTag, FaceTagOf(StockList[k - 1]));
        QCOMPARE(waste->pos(), QPoint(88, 19));
        const QString card = CardAccessibleName(StockList[k - 1]);
        // The top card names the one beneath it, its partner for a double-click.
        const QString beneath = k > 1 ? ", on " + CardAccessibleName(StockList[k - 2]) : QString();
        QCOMPARE(HeardName(waste),
                 k == drawn ? "Top of waste: " + card + beneath : card + ", in the waste");
    }
}
} // namespace

void TestStock::drawTurnAndDrawAgain()
{
    TGameDriver game;
    const TDeck deck = DeckOf(12);
    game.Deal(12);
    for (int drawn = 1; drawn <= 12; ++drawn) {
        game.Click(game.Stock());
        CheckWaste(game, drawn, 0);
        // The button must appear with the twelfth draw itself, while the stock image still waits
        // for its release.
        QCOMPARE(game.Form().BtnGiraMazzo->isVisible(), drawn == 12);
    }
    QCOMPARE(StockList, QList<int>(deck.begin(), deck.begin() + 12));
    game.SettleReleases();
    QVERIFY(!game.Stock());
    QCOMPARE(CountImages("mazzo"), 0);

    // Each pass has to empty the stock before the next turn: one checked draw, then eleven more.
    // Cards turned back count as hidden again, so HiddenCount returns to 33.
    for (int turn = 1; turn <= 3; ++turn) {
        game.Click(game.Form().BtnGiraMazzo);
        QVERIFY(!game.Form().BtnGiraMazzo->isVisible());
        QVERIFY(game.Stock() && game.Stock()->pos() == QPoint(18, 19));
        CheckWaste(game, 0, turn);
        game.Click(game.Stock());
        CheckWaste(game, 1, turn);
        QCOMPARE(game.Waste(1)->CardNumber, deck[0]); // the same order as the pass before
        for (int i = 0; i < 11; ++i)
            game.Click(game.Stock());
        game.SettleReleases();
    }
    QCOMPARE(StockList, QList<int>(deck.begin(), deck.begin() + 12));
}

void TestStock::gesturesThatDrawOneOrNone_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("drawn");
    QTest::newRow("double-click draws one") << "double" << 1;
    QTest::newRow("right button") << "right" << 0;
    QTest::newRow("middle button") << "middle" << 0;
    QTest::newRow("released outside") << "outside" << 0;
}

void TestStock::gesturesThatDrawOneOrNone()
{
    QFETCH(QString, gesture);
    TGameDriver game;
    game.Deal(13);
    TImageVesk* stock = game.Stock();
    if (gesture == "double")
        game.DoubleClick(stock);
    else if (gesture == "outside") {
        game.Press(stock, QPoint(20, 20));
        game.MoveTo(game.Form().PanelGioco, QPoint(300, 300));
        game.Release(game.Form().PanelGioco, QPoint(300, 300));
    } else {
        const auto button = gesture == "right" ? Qt::RightButton : Qt::MiddleButton;
        game.Press(stock, QPoint(20, 20), button);
        game.Release(stock, QPoint(20, 20), button);
    }
    QTEST(WasteCount, "drawn");
    QCOMPARE(CountImages("cartamazzo"), WasteCount);
}

// After the last draw the stock image stays about 10 ms: a click on it then draws nothing.
void TestStock::stockWaitingForReleaseDoesNotDraw()
{
    TGameDriver game;
    game.Deal(14);
    // No SettleReleases may follow this loop: the twelfth draw starts the release timer, and the
    // test needs the image while it is still waiting.
    for (int i = 0; i < 12; ++i)
        game.Click(game.Stock());
    QVERIFY(game.Form().Timer->isActive());
    TImageVesk* waiting = game.Stock();
    QVERIFY(waiting && waiting->isVisible());
    game.Click(waiting);
    QCOMPARE(WasteCount, 12);
    QCOMPARE(CountImages("cartamazzo"), 12);
    QCOMPARE(game.Panel(2), InPackText(0));
    game.SettleReleases();
    QVERIFY(!game.Stock());
}

void TestStock::clockTicks()
{
    TGameDriver game;
    game.Deal(15);
    QCOMPARE(game.Panel(4), StartingTimeText());
    // The clock counts in days, so this moves it on by five seconds.
    game.Clock += 5.0 / 86400;
    game.Form().TimerTempoTimer();
    QCOMPARE(game.Panel(4), TimeText(ElapsedText(5.0 / 86400, QLocale::system())));
    // The tests' locale: C on Linux; under Wine, the United States English of a new prefix,
    // whose long time format has the 12-hour marker.
    const bool twelveHours = QLocale::system()
                                 .timeFormat(QLocale::LongFormat)
                                 .contains(QStringLiteral("AP"), Qt::CaseInsensitive);
    QCOMPARE(game.Panel(4), twelveHours ? QStringLiteral(" Time: 12:00:05 AM")
                                        : QStringLiteral(" Time: 00:00:05"));
    // Set back by the player: the clock shows the magnitude of the difference.
    game.Clock = StartTime - 61.0 / 86400;
    game.Form().TimerTempoTimer();
    QCOMPARE(game.Panel(4), twelveHours ? QStringLiteral(" Time: 12:01:01 AM")
                                        : QStringLiteral(" Time: 00:01:01"));
}

void TestStock::victoryDisplay()
{
    TGameDriver game;
    game.Deal(16);
    game.Form().TimerTempoTimer();
    const QString lastTick = game.Panel(4);
    EliminatedCount = 40;
    game.Form().ShowVictory();
    QVERIFY(Won);
    QVERIFY(!game.Form().TimerTempo->isActive());
    QCOMPARE(game.Panel(4), lastTick);
    QVERIFY(game.Form().ImageVinto->isVisible() && game.Form().LbVinto->isVisible());
    const QObjectList children = game.Form().PanelGioco->children();
    // Qt paints siblings in child order, later ones on top, so the caption must come last and the
    // celebration surface just before it.
    QCOMPARE(children.last(), game.Form().LbVinto);
    QCOMPARE(children.at(children.size() - 2), game.Form().ImageVinto);
    QVERIFY(game.Form().TimerVinto->isActive());

    // Each tick lays one card face wholly inside the surface, under the caption.
    int draws = 0;
    // Of every three random numbers the first is 0 and the other two are the highest allowed, n -
    // 1. The checks below expect this to put the face's top left corner at (454, 304).
    Seams::Random = [&](int n) { return ++draws % 3 == 1 ? 0 : n - 1; };
    game.Form().TimerVintoTimer();
    const QImage surface = game.Form().ImageVinto->Picture().toImage();
    QCOMPARE(surface.pixelColor(0, 0), QColor(0, 128, 0));
    QVERIFY(surface.pixelColor(454 + 28, 304 + 50) != QColor(0, 128, 0));
    QCOMPARE(surface.pixelColor(454 + 1, 304 + 1), QColor(0, 128, 0)); // transparent corner
}

void TestStock::secondVictoryStartsClean()
{
    // One driver serves both deals, so the second victory follows 200 ticks that painted cards on
    // the surface, which must be plain green again.
    TGameDriver game;
    for (unsigned seed : {17u, 18u}) {
        game.Deal(seed);
        EliminatedCount = 40;
        game.Form().ShowVictory();
        QImage green(game.Form().ImageVinto->Picture().size(), QImage::Format_RGB32);
        green.fill(QColor(0, 128, 0));
        QCOMPARE(game.Form().ImageVinto->Picture().toImage().convertToFormat(QImage::Format_RGB32),
                 green);
        for (int tick = 0; tick < 200; ++tick)
            game.Form().TimerVintoTimer();
    }
}

namespace {
// Reads the second field of statm, the resident pages, and counts each as 4096 bytes: 2500 pages
// give 10240000. Where the file can't be opened both readings are 0, so the growth check passes
// without measuring.
qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * 4096;
}
} // namespace

// Hours of celebration (a tick every 50 ms) use what its first second used.
void TestStock::longCelebrationKeepsItsMemory()
{
    TGameDriver game;
    game.Deal(19);
    EliminatedCount = 40;
    game.Form().ShowVictory();
    for (int tick = 0; tick < 20; ++tick)
        game.Form().TimerVintoTimer();
    [[maybe_unused]] const qint64 afterOneSecond = ResidentBytes(); // not with AddressSanitizer
    const QSize surface = game.Form().ImageVinto->Picture().size();
    const qsizetype children = game.Form().PanelGioco->children().size();
    // These ticks stand for 5000 seconds, about 83 minutes, run back to back. A leak averaging 11
    // bytes a tick would already pass the 1 MiB limit below.
    for (int tick = 0; tick < 100000; ++tick)
        game.Form().TimerVintoTimer();
    QCOMPARE(game.Form().ImageVinto->Picture().size(), surface);
    QCOMPARE(game.Form().PanelGioco->children().size(), children);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back for a while, so resident size would grow there
    // without a leak.
    QVERIFY2(ResidentBytes() - afterOneSecond < 1024 * 1024,
             qPrintable(QString::number(ResidentBytes() - afterOneSecond)));
#endif
}

ADD_TEST_CLASS(TestStock);

#include "test_stock.moc"
