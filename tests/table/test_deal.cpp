// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// "New game": the table it leaves, the old table it clears, and input that arrives while
// it deals.
#include "Cards.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "Stats.h"
#include "TBevelPanel.h"
#include "TShadowLabel.h"
#include "TSpeedButton.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QTest>
#include <QTimer>

class TestDeal : public QObject
{
    Q_OBJECT
private slots:
    void dealLeavesTableReady();
    void pyramidImagesByKind();
    void dealReplacesOldTable();
    void dealHidesVictory();
    void inputDuringDeal_data();
    void inputDuringDeal();
    void closeDuringDealCountsOnce();
    void pendingReleaseBeforeDeal();
};

void TestDeal::dealLeavesTableReady()
{
    TGameDriver game;
    const TDeck deck = DeckOf(2024);
    game.Deal(2024);
    QCOMPARE(StockList, QList<int>(deck.begin(), deck.begin() + 12));
    QCOMPARE(PoolList, QList<int>(deck.begin() + 19, deck.end()));
    for (int c = 1; c <= 7; ++c)
        QCOMPARE(game.Slot(7, c)->CardNumber, Row7Card(deck, c));
    QCOMPARE(WasteCount, 0);
    QCOMPARE(EliminatedCount, 0);
    QCOMPARE(TurnCount, 0);
    QCOMPARE(HiddenCount, 33);
    QVERIFY(!NoGame && !Won);
    QCOMPARE(StartTime, game.Clock);
    QVERIFY(game.Form().TimerTempo->isActive());
    const QStringList texts = {" Eliminated: 0", " Remains: 33", " In pack: 12", " Turns: 0",
                               " Time: 0.00.00"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(game.Panel(i), texts[i]);

    TImageVesk* stock = game.Stock();
    QVERIFY(stock);
    QCOMPARE(stock->objectName(), QStringLiteral("mazzo"));
    QCOMPARE(stock->FaceTag, QStringLiteral("mazzo"));
    QCOMPARE(stock->CardNumber, -1);
    QCOMPARE(stock->geometry(), QRect(18, 19, 57, 103));
    QCOMPARE(HeardName(stock), QStringLiteral("Stock, 12 cards"));
    QVERIFY(stock->OnClick && !stock->OnMouseDown && !stock->OnDblClick);
    QCOMPARE(CountImages("img"), 28);
    QCOMPARE(CountImages("cartamazzo"), 0);
    QVERIFY(!game.Form().BtnGiraMazzo->isVisible());
}

void TestDeal::pyramidImagesByKind()
{
    TGameDriver game;
    game.Deal(7);
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= r; ++c) {
            TImageVesk* card = game.Slot(r, c);
            QVERIFY(card);
            QCOMPARE(card->objectName(), QStringLiteral("img%1%2").arg(r).arg(c));
            QCOMPARE(card->pos(), SlotPos[r][c]);
            QCOMPARE(card->size(), QSize(57, 103));
            const bool faceUp = r == 7;
            QCOMPARE(card->FaceTag, faceUp ? FaceTagOf(card->CardNumber) : QStringLiteral("retro"));
            QCOMPARE(card->CardNumber > 0, faceUp);
            QCOMPARE(HeardName(card), (faceUp ? CardAccessibleName(card->CardNumber)
                                              : QStringLiteral("Face-down card")) +
                                          QStringLiteral(", row %1, card %2").arg(r).arg(c));
            QCOMPARE(bool(card->OnClick), !faceUp);
            QCOMPARE(bool(card->OnMouseDown) && bool(card->OnMouseMove) && bool(card->OnMouseUp) &&
                         bool(card->OnDblClick),
                     faceUp);
        }
    // Each row is drawn over the row above it.
    const QObjectList children = game.Form().PanelGioco->children();
    for (int r = 2; r <= 7; ++r)
        QVERIFY(children.indexOf(game.Slot(r, 1)) > children.indexOf(game.Slot(r - 1, r - 1)));
}

// The old waste, a stock used up (its image already gone) and the old pyramid all leave.
void TestDeal::dealReplacesOldTable()
{
    TGameDriver game;
    game.Deal(3);
    for (int i = 0; i < 12; ++i)
        game.Click(game.Stock());
    game.SettleReleases();
    QVERIFY(!game.Stock());
    QVERIFY(game.Form().BtnGiraMazzo->isVisible());
    QCOMPARE(CountImages("cartamazzo"), 12);
    QPointer<TImageVesk> oldPyramidCard = game.Slot(7, 3);

    game.Deal(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldPyramidCard);
    QCOMPARE(CountImages("cartamazzo"), 0);
    QCOMPARE(CountImages("mazzo"), 1);
    QCOMPARE(CountImages("img"), 28);
    QVERIFY(!game.Form().BtnGiraMazzo->isVisible());
    QCOMPARE(game.Form().PanelGioco->findChildren<TImageVesk*>().size(), 29);
}

void TestDeal::dealHidesVictory()
{
    TGameDriver game;
    game.Deal(5);
    EliminatedCount = 40;
    game.Form().ShowVictory();
    QVERIFY(game.Form().LbVinto->isVisible() && game.Form().TimerVinto->isActive());
    game.Deal(6);
    QVERIFY(!game.Form().LbVinto->isVisible());
    QVERIFY(!game.Form().ImageVinto->isVisible());
    QVERIFY(!game.Form().TimerVinto->isActive());
    // Both victory controls lie beneath every card again.
    const QObjectList children = game.Form().PanelGioco->children();
    const qsizetype label = children.indexOf(game.Form().LbVinto);
    const qsizetype surface = children.indexOf(game.Form().ImageVinto);
    QVERIFY(label < children.indexOf(game.Slot(1, 1)) &&
            surface < children.indexOf(game.Slot(1, 1)));
}

void TestDeal::inputDuringDeal_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("F2") << "F2";
    QTest::newRow("click on the stock") << "stock";
    QTest::newRow("drag and double-click row 7") << "row7";
    QTest::newRow("click on a face-down card") << "facedown";
}

// Input at a pause of the deal neither starts a second deal, nor draws, nor moves a card:
// the deal ends with the table of a fresh game and the old game counted once.
void TestDeal::inputDuringDeal()
{
    QFETCH(QString, input);
    TGameDriver game;
    game.Deal(8);
    const int lostBefore = Stats[1];
    int pauses = 0;
    Seams::Sleep = [&](int) {
        if (++pauses != 22) // row 7 has its first card, row 6 is whole
            return;
        if (input == "F2")
            game.Key(Qt::Key_F2);
        else if (input == "stock")
            game.Click(game.Stock());
        else if (input == "row7") {
            game.DoubleClick(game.Slot(7, 1));
            game.Drag(game.Slot(7, 1), SlotPos[6][1]);
        } else {
            game.Click(game.Slot(6, 6)); // not covered yet
        }
    };
    const TDeck deck = DeckOf(9);
    game.Deal(9);
    QCOMPARE(pauses, 28);
    QCOMPARE(Stats[1], lostBefore + 1);
    QCOMPARE(StockList, QList<int>(deck.begin(), deck.begin() + 12));
    QCOMPARE(PoolList, QList<int>(deck.begin() + 19, deck.end()));
    QCOMPARE(WasteCount, 0);
    QCOMPARE(EliminatedCount, 0);
    QCOMPARE(HiddenCount, 33);
    QCOMPARE(CountImages("img"), 28);
    QCOMPARE(CountImages("cartamazzo"), 0);
    for (int c = 1; c <= 7; ++c) {
        QCOMPARE(game.Slot(7, c)->pos(), SlotPos[7][c]);
        QCOMPARE(game.Slot(7, c)->CardNumber, Row7Card(deck, c));
    }
    game.SettleReleases();
    QCOMPARE(CountImages("img"), 28);
    QVERIFY(!Dragging);
}

// Esc while the deal places its cards: the deal stops, the window closes, and the game the
// deal replaced is counted once.
void TestDeal::closeDuringDealCountsOnce()
{
    TGameDriver game;
    game.Deal(10);
    const int lostBefore = Stats[1];
    int pauses = 0;
    Seams::Sleep = [&](int) {
        if (++pauses == 10)
            game.Key(Qt::Key_Escape);
    };
    game.Deal(11);
    QVERIFY(!game.Form().isVisible());
    QVERIFY(pauses < 28);
    QCOMPARE(Stats[1], lostBefore + 1);
    QVERIFY(!Dealing);
}

// A Re double-clicked just before F2 waits for the release timer: the deal carries the
// release out on the old table, and the new table keeps all its cards.
void TestDeal::pendingReleaseBeforeDeal()
{
    const unsigned seed = SeedWhere([](const TDeck& d) { return Row7Column(d, IsRe) > 0; });
    TGameDriver game;
    game.Deal(seed);
    const int column = Row7Column(DeckOf(seed), IsRe);
    QPointer<TImageVesk> re = game.Slot(7, column);
    game.DoubleClick(re);
    QCOMPARE(EliminatedCount, 1);
    QVERIFY(game.Form().Timer->isActive());
    game.Deal(seed + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!re);
    QVERIFY(PendingRelease.empty());
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= r; ++c)
            QVERIFY(game.Slot(r, c));
    QTest::qWait(30);
    QCOMPARE(CountImages("img"), 28);
}

ADD_TEST_CLASS(TestDeal);

#include "test_deal.moc"
