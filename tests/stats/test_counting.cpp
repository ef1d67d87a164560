// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// When games are counted, played through the real window: a deal over an unfinished game,
// a victory, the close with and without a game, and "Reset statistics".
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "StatsHelpers.h"
#include "TKeyboardPlay.h"
#include "TNarrator.h"
#include "TestRunner.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <climits>

Q_DECLARE_METATYPE(Qt::Key)

class TestCounting : public QObject
{
    Q_OBJECT
private slots:
    void dealOverAnUnfinishedGame_data();
    void dealOverAnUnfinishedGame();
    void victoryIsCountedOnce_data();
    void victoryIsCountedOnce();
    void closeCountsAndWrites_data();
    void closeCountsAndWrites();
    void reset_data();
    void reset();
    void confirmationDialog_data();
    void confirmationDialog();
};

void TestCounting::dealOverAnUnfinishedGame_data()
{
    QTest::addColumn<int>("eliminated");
    QTest::newRow("none eliminated") << 0;
    QTest::newRow("a Re eliminated") << 1;
    QTest::newRow("7 eliminated") << 7;
    QTest::newRow("39 eliminated") << 39;
}

void TestCounting::dealOverAnUnfinishedGame()
{
    QFETCH(int, eliminated);
    TGameDriver game;
    PlayTo(game, eliminated);
    QCOMPARE(Stats, TStats{}); // a game on the table is not counted yet
    game.Deal(2);
    QCOMPARE(Stats, PlusLost({}, eliminated));
    QVERIFY(!NoGame && !Won);
    QCOMPARE(EliminatedCount, 0);
    QVERIFY(!QFileInfo::exists(StatsFileOf(game))); // the file waits for the close
}

void TestCounting::victoryIsCountedOnce_data()
{
    QTest::addColumn<Qt::Key>("then");
    QTest::newRow("then a new deal") << Qt::Key_F2;
    QTest::newRow("then the close") << Qt::Key_Escape;
}

void TestCounting::victoryIsCountedOnce()
{
    QFETCH(Qt::Key, then);
    TGameDriver game;
    PlayTo(game, 40);
    QVERIFY(Won);
    const TStats won = RecordOf({{0, 1}, {42, 1}});
    QCOMPARE(Stats, won);
    game.Key(then);
    QCOMPARE(Stats, won);
    if (then == Qt::Key_Escape)
        QCOMPARE(ReadFile(StatsFileOf(game)), StatsToBytes(won));
}

void TestCounting::closeCountsAndWrites_data()
{
    QTest::addColumn<TStats>("loaded");
    QTest::addColumn<int>("eliminated"); // -1: no deal
    QTest::addColumn<TStats>("saved");
    const TStats some = RecordOf({{0, 2}, {1, 5}, {7, 5}, {42, 2}});
    QTest::newRow("before any deal") << some << -1 << some;
    QTest::newRow("before any deal, no earlier file") << TStats{} << -1 << TStats{};
    QTest::newRow("unfinished, none eliminated") << some << 0 << PlusLost(some, 0);
    QTest::newRow("unfinished, 12 eliminated") << some << 12 << PlusLost(some, 12);
    QTest::newRow("unfinished, counts at their largest")
        << RecordOf({{1, INT32_MAX}, {14, INT32_MAX}}) << 12
        << RecordOf({{1, INT32_MIN}, {14, INT32_MIN}});
}

// The close counts an unfinished game once and always writes the whole file.
void TestCounting::closeCountsAndWrites()
{
    QFETCH(TStats, loaded);
    QFETCH(int, eliminated);
    QFETCH(TStats, saved);
    TGameDriver game(false);
    if (loaded != TStats{})
        WriteFile(StatsFileOf(game), StatsToBytes(loaded));
    game.Start();
    if (eliminated >= 0)
        PlayTo(game, eliminated);
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    QCOMPARE(ReadFile(StatsFileOf(game)).toHex(' '), StatsToBytes(saved).toHex(' '));
}

void TestCounting::reset_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// Yes clears the record and deletes the file; the game on the table is still counted at
// the close, which writes the file again.
void TestCounting::reset()
{
    QFETCH(bool, yes);
    TGameDriver game(false);
    const QString path = StatsFileOf(game);
    const TStats earlier = RecordOf({{0, 1}, {1, 2}, {5, 2}, {42, 1}});
    WriteFile(path, StatsToBytes(earlier));
    game.Start();
    PlayTo(game, 4);
    QStringList asked;
    Seams::Confirm = [&](const QString& caption, const QString& text) {
        asked << caption << text;
        return yes;
    };
    game.Key(Qt::Key_F4);
    QCOMPARE(asked, (QStringList{QStringLiteral("Confirm"), QStringLiteral("Reset statistics?")}));
    QCOMPARE(Stats, yes ? TStats{} : earlier);
    QCOMPARE(QFileInfo::exists(path), !yes);
    game.Key(Qt::Key_Escape);
    QCOMPARE(ReadFile(path).toHex(' '),
             StatsToBytes(PlusLost(yes ? TStats{} : earlier, 4)).toHex(' '));
}

void TestCounting::confirmationDialog_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("reset");
    QTest::newRow("Enter takes the default, Yes") << Qt::Key_Return << true;
    QTest::newRow("Esc answers No") << Qt::Key_Escape << false;
}

// The real confirmation dialog: a question under "Confirm", Yes by default, No on Esc.
void TestCounting::confirmationDialog()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, reset);
    TGameDriver game(false);
    WriteFile(StatsFileOf(game), StatsToBytes(RecordOf({{0, 1}, {42, 1}})));
    game.Start();
    const TModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
        QCOMPARE(box->text(), QStringLiteral("Reset statistics?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QTest::keyClick(box, key);
    });
    game.Key(Qt::Key_F4);
    QCOMPARE(Stats[0], reset ? 0 : 1);
    QCOMPARE(QFileInfo::exists(StatsFileOf(game)), !reset);
    // A listener hears that the statistics went.
    QCOMPARE(game.Form().Narrator->News() == QStringLiteral("Statistics reset"), reset);
}

ADD_TEST_CLASS(TestCounting);

#include "test_counting.moc"
