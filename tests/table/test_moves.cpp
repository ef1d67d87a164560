// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Moves on the table through the mouse: drops and pairs, the slide back, turning,
// double-click eliminations, and cards taken off the table while they slide.
#include "Cards.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Layout.h"
#include "Seams.h"
#include "SlidePath.h"
#include "TBevelPanel.h"
#include "TSpeedButton.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QTest>
#include <optional>

class TestMoves : public QObject
{
    Q_OBJECT
private slots:
    void dropWindow_data();
    void dropWindow();
    void drops_data();
    void drops();
    void slideBackPath_data();
    void slideBackPath();
    void pressWithoutMoveStaysInFront();
    void turningOnlyWhenUncovered();
    void doubleClicks_data();
    void doubleClicks();
    void doubleClickedReIgnoresItsDrop();
    void wasteNameFreeWhileReleasePending();
    void cardGoneDuringSlide_data();
    void cardGoneDuringSlide();
    void buriedWasteCardDuringSlide_data();
    void buriedWasteCardDuringSlide();
};

namespace {

bool PairValues(int a, int b)
{
    return !IsRe(a) && PyramidPair(a, b);
}

using TDeckTest = std::function<bool(const TDeck&)>;

// A case of a table: the row-7 column a deal must offer (0 when the deck will not do), and
// what the case does with it.
struct TCase
{
    std::function<int(const TDeck&)> Column;
    std::function<void(TGameDriver&, int column)> Act;
};

// A deal whose row 7 holds a pair at columns a < b.
struct TPairDeal
{
    unsigned seed;
    int a = 0, b = 0;
    TPairDeal()
    {
        seed = SeedWhere([this](const TDeck& d) {
            for (a = 1; a <= 7; ++a)
                for (b = a + 1; b <= 7; ++b)
                    if (PairValues(Row7Card(d, a), Row7Card(d, b)))
                        return true;
            return false;
        });
    }
};

} // namespace

Q_DECLARE_METATYPE(TDeckTest)
Q_DECLARE_METATYPE(TCase)

void TestMoves::dropWindow_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("pairs");
    QTest::newRow("29, 29") << QPoint(29, 29) << true;
    QTest::newRow("-29, 29") << QPoint(-29, 29) << true;
    QTest::newRow("30, 0") << QPoint(30, 0) << false;
    QTest::newRow("0, 30") << QPoint(0, 30) << false;
}

void TestMoves::dropWindow()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, pairs);
    const TPairDeal deal;
    TGameDriver game;
    game.Deal(deal.seed);
    QPointer<TImageVesk> dropped = game.Slot(7, deal.a);
    game.Drag(dropped, SlotPos[7][deal.b] + offset);
    QCOMPARE(EliminatedCount, pairs ? 2 : 0);
    QCOMPARE(!game.Slot(7, deal.a) && !game.Slot(7, deal.b), pairs);
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: %1").arg(pairs ? 2 : 0));
    if (!pairs)
        QCOMPARE(dropped->pos(), SlotPos[7][deal.a]);
}

// What a drop does, by what is dropped where: each case finds a deal with the row-7 column
// it needs, makes its drop there, and says what the drop does.
void TestMoves::drops_data()
{
    QTest::addColumn<TCase>("which");
    QTest::addColumn<int>("eliminated");
    QTest::addColumn<int>("wasteAfter");
    QTest::addColumn<bool>("topWasteEntryGoes");
    const QPoint onWaste = WasteCardPos + QPoint(10, -10);
    auto drawThenDrag = [](QPoint offset, bool dragWaste, QPoint to) {
        return [=](TGameDriver& game, int column) {
            game.Click(game.Stock());
            QWidget* card = dragWaste ? game.Waste(1) : game.Slot(7, column);
            game.Drag(card, (dragWaste ? SlotPos[7][column] : to) + offset);
        };
    };
    QTest::newRow("Re on a pyramid Re slides back")
        << TCase{[](const TDeck& d) {
                     const int first = Row7Column(d, IsRe);
                     return first > 0 && std::count_if(d.begin() + StockCards,
                                                       d.begin() + StockCards + Rows, IsRe) >= 2
                                ? first
                                : 0;
                 },
                 [](TGameDriver& game, int column) {
                     int other = column + 1;
                     while (!IsRe(game.Slot(7, other)->CardNumber))
                         ++other;
                     game.Drag(game.Slot(7, column), SlotPos[7][other]);
                 }}
        << 0 << 0 << false;
    QTest::newRow("pyramid Re on a waste Re pairs")
        << TCase{[](const TDeck& d) { return IsRe(d[0]) ? Row7Column(d, IsRe) : 0; },
                 drawThenDrag({}, false, onWaste)}
        << 2 << 0 << true;
    QTest::newRow("waste card on a pyramid partner")
        << TCase{[](const TDeck& d) {
                     return Row7Column(d, [&](int card) { return PairValues(card, d[0]); });
                 },
                 drawThenDrag(QPoint(-20, 20), true, {})}
        << 2 << 0 << true;
    QTest::newRow("pyramid card on the waste partner")
        << TCase{[](const TDeck& d) {
                     return Row7Column(d, [&](int card) { return PairValues(card, d[0]); });
                 },
                 drawThenDrag({}, false, onWaste)}
        << 2 << 0 << true;
    QTest::newRow("on a face-down card slides back")
        << TCase{[](const TDeck&) { return 1; },
                 [](TGameDriver& game, int column) {
                     game.Drag(game.Slot(7, column), SlotPos[6][1]);
                 }}
        << 0 << 0 << false;
    QTest::newRow("waste card on the one beneath slides back")
        << TCase{[](const TDeck& d) { return PairValues(d[0], d[1]) ? 1 : 0; },
                 [](TGameDriver& game, int) {
                     game.Click(game.Stock());
                     game.Click(game.Stock());
                     game.Drag(game.Waste(2), WasteCardPos + QPoint(3, 3));
                 }}
        << 0 << 2 << false;
    QTest::newRow("right button drags too")
        << TCase{[](const TDeck& d) {
                     const int column = Row7Column(d, [&](int card) {
                         return card != Row7Card(d, 1) && PairValues(card, Row7Card(d, 1));
                     });
                     return column > 1 ? column : 0;
                 },
                 [](TGameDriver& game, int column) {
                     game.Drag(game.Slot(7, column), SlotPos[7][1], Qt::RightButton);
                 }}
        << 2 << 0 << false;
}

void TestMoves::drops()
{
    QFETCH(TCase, which);
    QFETCH(bool, topWasteEntryGoes);
    int column = 0;
    TGameDriver game;
    game.Deal(SeedWhere([&](const TDeck& d) { return (column = which.Column(d)) > 0; }));
    const QList<int> stockBefore = StockList;
    which.Act(game, column);
    QTEST(EliminatedCount, "eliminated");
    QTEST(WasteCount, "wasteAfter");
    QCOMPARE(CountImages("cartamazzo"), WasteCount);
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: %1").arg(EliminatedCount));
    if (topWasteEntryGoes) {
        QCOMPARE(StockList, stockBefore.mid(1));
        QVERIFY(!game.Slot(7, column));
        QCOMPARE(game.Panel(2), QStringLiteral(" In pack: 11"));
    } else {
        QCOMPARE(StockList, stockBefore);
    }
    for (int c = 1; c <= 7; ++c)
        if (TImageVesk* card = game.Slot(7, c))
            QCOMPARE(card->pos(), SlotPos[7][c]);
    if (TImageVesk* top = game.Waste(WasteCount))
        QCOMPARE(top->pos(), WasteCardPos);
}

void TestMoves::slideBackPath_data()
{
    QTest::addColumn<QPoint>("dropAt");
    QTest::newRow("far right and below") << QPoint(400, 380);
    QTest::newRow("beyond the left edge") << QPoint(-150, 240);
    QTest::newRow("a little off") << QPoint(60, 265);
}

// The card is drawn at each point of its path, with a pause after each, and ends on its slot.
void TestMoves::slideBackPath()
{
    QFETCH(QPoint, dropAt);
    const unsigned seed = SeedWhere([](const TDeck& d) {
        return !std::any_of(d.begin() + 12, d.begin() + 19,
                            [&](int n) { return PairValues(Row7Card(d, 1), n); });
    });
    TGameDriver game;
    game.Deal(seed);
    TImageVesk* card = game.Slot(7, 1);
    std::vector<QPoint> drawn;
    Seams::Sleep = [&](int ms) {
        QCOMPARE(ms, 10);
        drawn.push_back(card->pos());
    };
    game.Drag(card, dropAt);
    QCOMPARE(drawn, SlidePath(dropAt, SlotPos[7][1]));
    QCOMPARE(card->pos(), SlotPos[7][1]);
    QCOMPARE(SlideTargetX, 50);
    QCOMPARE(SlideTargetY, 259);
}

void TestMoves::pressWithoutMoveStaysInFront()
{
    TGameDriver game;
    game.Deal(21);
    int pauses = 0;
    Seams::Sleep = [&](int) { ++pauses; };
    TImageVesk* card = game.Slot(7, 3);
    game.Press(card, QPoint(20, 20));
    game.Release(card, QPoint(20, 20));
    QCOMPARE(pauses, 0);
    QCOMPARE(card->pos(), SlotPos[7][3]);
    QCOMPARE(game.Form().PanelGioco->children().last(), card);
    QCOMPARE(EliminatedCount, 0);
}

void TestMoves::turningOnlyWhenUncovered()
{
    const unsigned seed =
        SeedWhere([](const TDeck& d) { return PairValues(Row7Card(d, 1), Row7Card(d, 2)); });
    TGameDriver game;
    game.Deal(seed);
    TImageVesk* covered = game.Slot(6, 1);
    game.Click(covered);
    QCOMPARE(covered->FaceTag, QStringLiteral("retro"));
    game.Click(game.Slot(7, 2)); // a face-up card does nothing on a click
    QCOMPARE(HiddenCount, 33);

    game.Drag(game.Slot(7, 1), SlotPos[7][2]);
    QCOMPARE(EliminatedCount, 2);
    const int next = PoolList.first();
    int pauses = 0;
    Seams::Sleep = [&](int) { ++pauses; };
    game.Click(covered);
    QCOMPARE(covered->CardNumber, next);
    QCOMPARE(covered->FaceTag, FaceTagOf(next));
    QCOMPARE(HeardName(covered), CardAccessibleName(next) + ", row 6, card 1");
    QCOMPARE(PoolList.size(), 20);
    QCOMPARE(HiddenCount, 32);
    QCOMPARE(game.Panel(1), QStringLiteral(" Remains: 32"));
    QVERIFY(!covered->OnClick && covered->OnMouseDown && covered->OnDblClick);
    QCOMPARE(covered->pos(), SlotPos[6][1]);
    QCOMPARE(pauses, 0); // the click's release found no partner and made no step
    game.Click(covered);
    QCOMPARE(PoolList.size(), 20);
}

// What a double-click does, by the card: each case finds its deal, draws its cards and
// double-clicks row 7's first card or the top waste card.
void TestMoves::doubleClicks_data()
{
    QTest::addColumn<TDeckTest>("deal");
    QTest::addColumn<int>("draws"); // 0: the double-click is on row 7's first card
    QTest::addColumn<int>("eliminated");
    QTest::addColumn<int>("wasteAfter");
    const TDeckTest neitherRe = [](const TDeck& d) { return !IsRe(Row7Card(d, 1)) && !IsRe(d[0]); };
    QTest::newRow("pyramid Re") << TDeckTest([](const TDeck& d) { return IsRe(Row7Card(d, 1)); })
                                << 0 << 1 << 0;
    QTest::newRow("pyramid non-Re") << neitherRe << 0 << 0 << 0;
    QTest::newRow("waste Re") << TDeckTest([](const TDeck& d) { return IsRe(d[0]); }) << 1 << 1
                              << 0;
    QTest::newRow("waste pair 3 on 7")
        << TDeckTest([](const TDeck& d) { return PairValues(d[0], d[1]); }) << 2 << 2 << 0;
    QTest::newRow("waste 5 on a Re")
        << TDeckTest([](const TDeck& d) { return IsRe(d[0]) && !IsRe(d[1]); }) << 2 << 0 << 2;
    QTest::newRow("waste 4 on a 4") << TDeckTest([](const TDeck& d) {
        return !IsRe(d[1]) && !IsRe(d[0]) && !WastePair(d[0], d[1]);
    }) << 2 << 0 << 2;
    QTest::newRow("waste card alone") << neitherRe << 1 << 0 << 1;
}

void TestMoves::doubleClicks()
{
    QFETCH(TDeckTest, deal);
    QFETCH(int, draws);
    TGameDriver game;
    game.Deal(SeedWhere(deal));
    const QList<int> stockBefore = StockList;
    for (int i = 0; i < draws; ++i)
        game.Click(game.Stock());
    TImageVesk* target = draws > 0 ? game.Waste(WasteCount) : game.Slot(7, 1);
    QPointer<TImageVesk> clicked = target;
    std::optional<THeldTicks> held(game.Form().Timer); // however long the input takes
    game.DoubleClick(target);
    QTEST(EliminatedCount, "eliminated");
    QTEST(WasteCount, "wasteAfter");
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: %1").arg(EliminatedCount));
    // Waste cards leave the stock's list; pyramid cards were never in it.
    QCOMPARE(StockList.size(), stockBefore.size() - (draws > 0 ? EliminatedCount : 0));
    if (EliminatedCount > 0) {
        QVERIFY(clicked && clicked->isVisible()); // until the release timer ticks
        held.reset();
        game.SettleReleases();
        QVERIFY(!clicked);
        QVERIFY(!Dragging);
        QVERIFY(draws > 0 || !game.Slot(7, 1));
    }
    QCOMPARE(CountImages("cartamazzo"), WasteCount);
}

// The second press of a double-click that eliminated a Re is held and the card dropped on a
// partner position: the press holds the card as any press does, but the card is already
// counted, so it stays where it was and the drop does nothing more.
void TestMoves::doubleClickedReIgnoresItsDrop()
{
    const unsigned seed =
        SeedWhere([](const TDeck& d) { return IsRe(Row7Card(d, 1)) && IsRe(d[0]); });
    TGameDriver game;
    game.Deal(seed);
    game.Click(game.Stock());
    TImageVesk* re = game.Slot(7, 1);
    game.DoubleClickAndHold(re);
    QCOMPARE(EliminatedCount, 1);
    QVERIFY(Dragging);
    game.MoveTo(game.Form().PanelGioco, QPoint(98, 29));
    QCOMPARE(re->pos(), SlotPos[7][1]);
    game.Release(game.Form().PanelGioco, QPoint(98, 29));
    QVERIFY(!Dragging);
    QCOMPARE(EliminatedCount, 1);
    QCOMPARE(WasteCount, 1);
    game.SettleReleases();
    QVERIFY(!game.Slot(7, 1));
    QCOMPARE(CountImages("cartamazzo"), 1);
}

// A waste Re waiting for its release has given up its name: the next draw takes it.
void TestMoves::wasteNameFreeWhileReleasePending()
{
    const unsigned seed = SeedWhere([](const TDeck& d) { return IsRe(d[0]); });
    TGameDriver game;
    game.Deal(seed);
    game.Click(game.Stock());
    game.DoubleClick(game.Waste(1));
    game.Click(game.Stock());
    QCOMPARE(WasteCount, 1);
    QCOMPARE(game.Waste(1)->CardNumber, StockList[0]);
    game.SettleReleases();
    QCOMPARE(CountImages("cartamazzo"), 1);
    QCOMPARE(game.Waste(1)->CardNumber, StockList[0]);
}

void TestMoves::cardGoneDuringSlide_data()
{
    QTest::addColumn<QString>("during");
    QTest::newRow("new game") << "F2";
    QTest::newRow("Turn!") << "turn";
    QTest::newRow("paired by another card") << "pair";
}

// Something takes the sliding card off the table between two steps: the slide ends there
// and the table is whole.
void TestMoves::cardGoneDuringSlide()
{
    QFETCH(QString, during);
    const TPairDeal deal;
    TGameDriver game;
    game.Deal(deal.seed);
    QPointer<TImageVesk> sliding = game.Slot(7, deal.a);
    if (during == "turn") {
        for (int i = 0; i < 12; ++i)
            game.Click(game.Stock());
        game.SettleReleases();
        sliding = game.Waste(12);
    }
    int pauses = 0;
    Seams::Sleep = [&](int) {
        if (++pauses != 1)
            return;
        if (during == "F2")
            game.Key(Qt::Key_F2);
        else if (during == "turn")
            game.Click(game.Form().BtnGiraMazzo);
        else
            game.Drag(game.Slot(7, deal.b), SlotPos[7][deal.a]);
    };
    game.Drag(sliding, QPoint(300, 380));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sliding);
    if (during == "F2") {
        QCOMPARE(CountImages("img"), 28);
        QCOMPARE(EliminatedCount, 0);
    } else if (during == "turn") {
        QCOMPARE(WasteCount, 0);
        QCOMPARE(CountImages("cartamazzo"), 0);
        QVERIFY(game.Stock());
    } else {
        QCOMPARE(EliminatedCount, 2);
        QVERIFY(!game.Slot(7, deal.a) && !game.Slot(7, deal.b));
    }
}

void TestMoves::buriedWasteCardDuringSlide_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("click") << "click";
    QTest::newRow("drop on a pyramid partner") << "drop";
    QTest::newRow("double-click on a Re") << "double-click";
}

// The top waste card slides back from far away, and the card beneath lies exposed on the
// waste: it takes part in nothing, and the top card is still drawn on top at the end.
void TestMoves::buriedWasteCardDuringSlide()
{
    QFETCH(QString, action);
    int column = 0;
    const unsigned seed = SeedWhere([&](const TDeck& d) {
        if (action == "double-click")
            return IsRe(d[0]) && !IsRe(d[1]);
        column = Row7Column(d, [&](int card) { return PairValues(card, d[0]); });
        return column > 0 && !IsRe(d[1]);
    });
    TGameDriver game;
    game.Deal(seed);
    game.Click(game.Stock());
    game.Click(game.Stock());
    const QList<int> stockBefore = StockList;
    QWidget* table = game.Form().PanelGioco;
    const QPoint onWaste = QPoint(88, 19) + QPoint(28, 40);
    int pauses = 0;
    Seams::Sleep = [&](int) {
        if (++pauses != 1)
            return;
        QCOMPARE(table->childAt(onWaste), game.Waste(1));
        if (action == "click")
            game.Click(table, onWaste);
        else if (action == "drop")
            game.Drag(game.Waste(1), SlotPos[7][column]);
        else
            game.DoubleClick(table, onWaste);
    };
    game.Drag(game.Waste(2), QPoint(400, 380));
    game.SettleReleases();
    QVERIFY(pauses > 1);
    QCOMPARE(EliminatedCount, 0);
    QCOMPARE(StockList, stockBefore);
    QCOMPARE(WasteCount, 2);
    QCOMPARE(CountImages("cartamazzo"), 2);
    QCOMPARE(game.Waste(1)->pos(), QPoint(88, 19));
    QCOMPARE(table->childAt(onWaste), game.Waste(2));
    if (column > 0)
        QVERIFY(game.Slot(7, column));
}

ADD_TEST_CLASS(TestMoves);

#include "test_moves.moc"
