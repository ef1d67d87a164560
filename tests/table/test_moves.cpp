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

// What a drop does, by what is dropped where.
void TestMoves::drops_data()
{
    QTest::addColumn<QString>("drop");
    QTest::addColumn<int>("eliminated");
    QTest::addColumn<int>("wasteAfter");
    QTest::newRow("Re on a pyramid Re slides back") << "re-on-re" << 0 << 0;
    QTest::newRow("pyramid Re on a waste Re pairs") << "re-on-waste-re" << 2 << 0;
    QTest::newRow("waste card on a pyramid partner") << "waste-on-pyramid" << 2 << 0;
    QTest::newRow("pyramid card on the waste partner") << "pyramid-on-waste" << 2 << 0;
    QTest::newRow("on a face-down card slides back") << "on-face-down" << 0 << 0;
    QTest::newRow("waste card on the one beneath slides back") << "waste-on-waste" << 0 << 2;
    QTest::newRow("right button drags too") << "right-button" << 2 << 0;
}

void TestMoves::drops()
{
    QFETCH(QString, drop);
    unsigned seed = 0;
    int column = 0;
    auto find = [&](auto test) {
        seed = SeedWhere([&](const TDeck& d) {
            for (column = 1; column <= 7; ++column)
                if (test(d, Row7Card(d, column)))
                    return true;
            return false;
        });
    };
    if (drop == "re-on-re")
        find([](const TDeck& d, int card) {
            return IsRe(card) && std::count_if(d.begin() + 12, d.begin() + 19, IsRe) >= 2;
        });
    else if (drop == "re-on-waste-re")
        find([](const TDeck& d, int card) { return IsRe(card) && IsRe(d[0]); });
    else if (drop == "waste-on-pyramid" || drop == "pyramid-on-waste")
        find([](const TDeck& d, int card) { return PairValues(card, d[0]); });
    else if (drop == "waste-on-waste")
        find([](const TDeck& d, int) { return PairValues(d[0], d[1]); });
    else if (drop == "right-button")
        find([&column](const TDeck& d, int card) {
            return column > 1 && PairValues(card, Row7Card(d, 1));
        });
    else
        find([](const TDeck&, int) { return true; });

    TGameDriver game;
    game.Deal(seed);
    const QList<int> stockBefore = StockList;
    const QPoint waste(88, 19);
    if (drop == "re-on-re") {
        int other = column + 1;
        while (!IsRe(game.Slot(7, other)->CardNumber))
            ++other;
        game.Drag(game.Slot(7, column), SlotPos[7][other]);
    } else if (drop == "re-on-waste-re" || drop == "pyramid-on-waste") {
        game.Click(game.Stock());
        game.Drag(game.Slot(7, column), waste + QPoint(10, -10));
    } else if (drop == "waste-on-pyramid") {
        game.Click(game.Stock());
        game.Drag(game.Waste(1), SlotPos[7][column] + QPoint(-20, 20));
    } else if (drop == "on-face-down") {
        game.Drag(game.Slot(7, 1), SlotPos[6][1]);
    } else if (drop == "waste-on-waste") {
        game.Click(game.Stock());
        game.Click(game.Stock());
        game.Drag(game.Waste(2), waste + QPoint(3, 3));
    } else if (drop == "right-button") {
        game.Drag(game.Slot(7, column), SlotPos[7][1], Qt::RightButton);
    }
    QTEST(EliminatedCount, "eliminated");
    QTEST(WasteCount, "wasteAfter");
    QCOMPARE(CountImages("cartamazzo"), WasteCount);
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: %1").arg(EliminatedCount));
    if (drop == "re-on-waste-re" || drop.endsWith("pyramid") || drop == "pyramid-on-waste") {
        QCOMPARE(StockList, stockBefore.mid(1)); // the top waste entry went
        QVERIFY(!game.Slot(7, column));
        QCOMPARE(game.Panel(2), QStringLiteral(" In pack: 11"));
    } else {
        QCOMPARE(StockList, stockBefore);
    }
    for (int c = 1; c <= 7; ++c)
        if (TImageVesk* card = game.Slot(7, c))
            QCOMPARE(card->pos(), SlotPos[7][c]);
    if (TImageVesk* top = game.Waste(WasteCount))
        QCOMPARE(top->pos(), waste);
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
    QCOMPARE(covered->accessibleName(), CardAccessibleName(next));
    QCOMPARE(PoolList.size(), 20);
    QCOMPARE(HiddenCount, 32);
    QCOMPARE(game.Panel(1), QStringLiteral(" Remains: 32"));
    QVERIFY(!covered->OnClick && covered->OnMouseDown && covered->OnDblClick);
    QCOMPARE(covered->pos(), SlotPos[6][1]);
    QCOMPARE(pauses, 0); // the click's release found no partner and made no step
    game.Click(covered);
    QCOMPARE(PoolList.size(), 20);
}

void TestMoves::doubleClicks_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("eliminated");
    QTest::addColumn<int>("wasteAfter");
    QTest::newRow("pyramid Re") << "pyramid-re" << 1 << 0;
    QTest::newRow("pyramid non-Re") << "pyramid-other" << 0 << 0;
    QTest::newRow("waste Re") << "waste-re" << 1 << 0;
    QTest::newRow("waste pair 3 on 7") << "waste-pair" << 2 << 0;
    QTest::newRow("waste 5 on a Re") << "on-re" << 0 << 2;
    QTest::newRow("waste 4 on a 4") << "no-pair" << 0 << 2;
    QTest::newRow("waste card alone") << "alone" << 0 << 1;
}

void TestMoves::doubleClicks()
{
    QFETCH(QString, card);
    std::function<bool(const TDeck&)> test = [](const TDeck& d) {
        return !IsRe(Row7Card(d, 1)) && !IsRe(d[0]);
    };
    if (card == "pyramid-re")
        test = [](const TDeck& d) { return IsRe(Row7Card(d, 1)); };
    else if (card == "waste-re")
        test = [](const TDeck& d) { return IsRe(d[0]); };
    else if (card == "waste-pair")
        test = [](const TDeck& d) { return PairValues(d[0], d[1]); };
    else if (card == "on-re")
        test = [](const TDeck& d) { return IsRe(d[0]) && !IsRe(d[1]); };
    else if (card == "no-pair")
        test = [](const TDeck& d) { return !IsRe(d[1]) && !IsRe(d[0]) && !WastePair(d[0], d[1]); };
    TGameDriver game;
    game.Deal(SeedWhere(test));
    const QList<int> stockBefore = StockList;
    TImageVesk* target = game.Slot(7, 1);
    if (card.startsWith("waste") || card == "on-re" || card == "no-pair" || card == "alone") {
        const int draws = card == "waste-re" || card == "alone" ? 1 : 2;
        for (int i = 0; i < draws; ++i)
            game.Click(game.Stock());
        target = game.Waste(WasteCount);
    }
    QPointer<TImageVesk> clicked = target;
    game.DoubleClick(target);
    QTEST(EliminatedCount, "eliminated");
    QTEST(WasteCount, "wasteAfter");
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: %1").arg(EliminatedCount));
    QCOMPARE(StockList.size(),
             stockBefore.size() - (card.startsWith("waste") ? EliminatedCount : 0));
    if (EliminatedCount > 0) {
        QVERIFY(clicked && clicked->isVisible()); // until the release timer ticks
        game.SettleReleases();
        QVERIFY(!clicked);
        QVERIFY(!Dragging);
        QVERIFY(!game.Slot(7, 1) || card != "pyramid-re");
    }
    QCOMPARE(CountImages("cartamazzo"), WasteCount);
}

// The second press of a double-click that eliminated a Re is held and the card dropped on a
// partner position: the card is already counted, so the drop does nothing more.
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
    game.MoveTo(game.Form().PanelGioco, QPoint(98, 29));
    game.Release(game.Form().PanelGioco, QPoint(98, 29));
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
