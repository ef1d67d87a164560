// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the main window where it can go wrong: a second close request after the window
// has closed, a close during a deal whose statistics write fails, and the session's end when
// the write fails.
#include "GameDriver.h"
#include "GameState.h"
#include "Random.h"
#include "Seams.h"
#include "Shuffle.h"
#include "StatsHelpers.h"
#include "SystemFacts.h"
#include "TStatusBar.h"
#include "TestRunner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

class TestClosing : public QObject
{
    Q_OBJECT
private slots:
    void secondCloseCountsNothing_data();
    void secondCloseCountsNothing();
    void refusedCloseDuringDeal_data();
    void refusedCloseDuringDeal();
    void sessionQuestionKeepsTheGame_data();
    void sessionQuestionKeepsTheGame();
    void sessionEndClosesAfterAFailedSave_data();
    void sessionEndClosesAfterAFailedSave();
};

void TestClosing::secondCloseCountsNothing_data()
{
    QTest::addColumn<QString>("requests");
    QTest::newRow("Esc, then a close from the session") << "esc-close";
    QTest::newRow("Esc, then the close box") << "esc-close-box";
    QTest::newRow("both session-end requests together") << "signals";
    QTest::newRow("both signals with the statistics window open") << "signals-statistics";
    QTest::newRow("both signals with the reset's confirmation open") << "signals-reset";
}

// The game on the table is counted and saved by the first close only.
void TestClosing::secondCloseCountsNothing()
{
    QFETCH(QString, requests);
    TGameDriver game;
    TForm1& form = game.Form();
    form.FollowSessionEnd();
    PlayTo(game, 3);
    const auto bothSignals = [] {
        for (const QString& request : SessionEndRequests())
            RequestSessionEnd(request);
    };
    if (requests.startsWith("esc")) {
        game.Key(Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCloseEvent closeBox; // what the window system sends for the close box
        if (requests == "esc-close-box")
            QCoreApplication::sendEvent(form.windowHandle(), &closeBox);
        else
            form.close();
    } else if (requests == "signals") {
        bothSignals();
    } else {
        // The dialog closes with the window: no one may be there to answer it.
        bool dialogClosed = false;
        const TModalAnswer answer([&](QWidget* dialog) {
            const QPointer<QWidget> modal = dialog;
            bothSignals();
            QTRY_VERIFY(!form.isVisible());
            dialogClosed = !modal || !modal->isVisible();
        });
        game.Key(requests == "signals-reset" ? Qt::Key_F4 : Qt::Key_F3);
        QVERIFY(dialogClosed);
    }
    QTRY_VERIFY(!form.isVisible());
    QTest::qWait(50); // whatever else was asked for has been handled
    QCOMPARE(Stats, PlusLost({}, 3));
    QCOMPARE(ReadFile(StatsFileOf(game)).toHex(' '), StatsToBytes(PlusLost({}, 3)).toHex(' '));
}

void TestClosing::refusedCloseDuringDeal_data()
{
    QTest::addColumn<int>("eliminated"); // in the game before the deal; -1: no game yet
    QTest::addColumn<int>("closeAt");    // 0: before the old game is counted; n: pause n
    QTest::newRow("first deal, close at the first card") << -1 << 1;
    QTest::newRow("over a game, close before it is counted") << 5 << 0;
    QTest::newRow("over a game, close at the first card") << 5 << 1;
    QTest::newRow("over a game, close at the last card") << 5 << 28;
}

// The statistics cannot be written, so the window stays open: the deal goes on to a whole
// new game, and every game is counted exactly once.
void TestClosing::refusedCloseDuringDeal()
{
    QFETCH(int, eliminated);
    QFETCH(int, closeAt);
    RandSeed(7);
    const TDeck deck = ShuffledDeck(RandomBelow);
    TGameDriver game;
    if (eliminated >= 0)
        PlayTo(game, eliminated);
    const TStats before = Stats;
    const TStats oldGameCounted = eliminated >= 0 ? PlusLost(before, eliminated) : before;
    TErrorLog errors;
    int pauses = 0;
    Seams::Sleep = [&](int) {
        if (++pauses == closeAt)
            game.Key(Qt::Key_Escape);
    };
    if (closeAt == 0)
        QTimer::singleShot(0, &game.Form(), [&] { game.Key(Qt::Key_Escape); });
    {
        const TFailingSaves failing(game.Folder());
        game.Deal(7);
        QCOMPARE(errors.Messages(), QStringList{failing.Text() + QLatin1Char('.')});
    }
    QVERIFY(game.Form().isVisible());
    QCOMPARE(pauses, 28);
    QCOMPARE(Stats, oldGameCounted);

    // The table is the deal's new game, as any deal leaves it.
    QVERIFY(!NoGame && !Won && !Dealing);
    QCOMPARE(StockList, QList<int>(deck.begin(), deck.begin() + 12));
    QCOMPARE(PoolList, QList<int>(deck.begin() + 19, deck.end()));
    QCOMPARE(WasteCount, 0);
    QCOMPARE(EliminatedCount, 0);
    QCOMPARE(HiddenCount, 33);
    QCOMPARE(TurnCount, 0);
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= r; ++c)
            QVERIFY(game.Slot(r, c));
    const QStringList starting = {" Eliminated: 0", " Remains: 33", " In pack: 12", " Turns: 0",
                                  " Time: 0.00.00"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(game.Panel(i), starting[i]);
    QVERIFY(game.Form().TimerTempo->isActive());
    game.Click(game.Stock());
    QCOMPARE(game.Waste(1)->CardNumber, deck[0]);

    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    QCOMPARE(ReadFile(StatsFileOf(game)).toHex(' '),
             StatsToBytes(PlusLost(oldGameCounted, 0)).toHex(' '));
}

void TestClosing::sessionQuestionKeepsTheGame_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("the session ends") << "end";
    QTest::newRow("called off, the game won") << "won";
    QTest::newRow("called off, a new deal and a close") << "deal";
}

// The session's question saves the game on the table as lost, in case the session ends without
// a word more, and the game goes on; whatever comes after, each game is counted once, at its
// real end.
void TestClosing::sessionQuestionKeepsTheGame()
{
    QFETCH(QString, then);
    TGameDriver game;
    TForm1& form = game.Form();
    form.FollowSessionEnd();
    const QString path = StatsFileOf(game);
    const int column = DealWithReInRow7(game);
    EliminatedCount = 5;
    AskSessionEnd();
    QTRY_COMPARE(ReadFile(path).toHex(' '), StatsToBytes(PlusLost({}, 5)).toHex(' '));
    QVERIFY(form.isVisible());
    QVERIFY(!NoGame && !Won && game.Slot(7, column));
    QCOMPARE(Stats, TStats{});

    TStats expected = PlusLost({}, 5);
    if (then == "end") {
        RequestSessionEnd(SessionEndRequests().first());
        QTRY_VERIFY(!form.isVisible());
    } else if (then == "won") {
        EliminatedCount = 39;
        game.DoubleClick(game.Slot(7, column));
        game.SettleReleases();
        QVERIFY(Won);
        expected = RecordOf({{0, 1}, {42, 1}});
    } else {
        game.Deal(2);
        expected = PlusLost(PlusLost({}, 5), 0);
    }
    game.Key(Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(expected).toHex(' '));
    QCOMPARE(FolderEntries(game.Folder()), QStringList{QStringLiteral("statistiche.dat")});
}

void TestClosing::sessionEndClosesAfterAFailedSave_data()
{
    QTest::addColumn<QString>("request");
    for (const QString& request : SessionEndRequests())
        QTest::newRow(qPrintable(request)) << request;
}

// The session's end cannot wait for a player to answer: when the save fails, the error is
// logged instead of shown, and the window closes all the same, after one save attempt.
void TestClosing::sessionEndClosesAfterAFailedSave()
{
    QFETCH(QString, request);
    TGameDriver game;
    TForm1& form = game.Form();
    form.FollowSessionEnd();
    PlayTo(game, 3);
    TErrorLog errors;
    {
        const TFailingSaves failing(game.Folder());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(failing.Text()));
        RequestSessionEnd(request);
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(errors.Messages().isEmpty());
        QCOMPARE(FolderEntries(game.Folder()), failing.Leaves());
    }

    // A close of the player's own after a failed save still keeps the window open.
    game.Start();
    PlayTo(game, 3);
    {
        const TFailingSaves failing(game.Folder());
        game.Key(Qt::Key_Escape);
        QVERIFY(game.Form().isVisible());
        QCOMPARE(errors.Messages(), QStringList{failing.Text() + QLatin1Char('.')});
    }
}

ADD_TEST_CLASS(TestClosing);

#include "test_closing.moc"
