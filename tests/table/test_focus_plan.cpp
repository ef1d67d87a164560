// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the focus lands after a move, worked out from the move and the table alone: a small
// table of places by their centres, and what the focus was on as the move ended.
#include "FocusPlan.h"
#include "TestRunner.h"

#include <QTest>

namespace {

// The stock, "Turn!" beneath it, the waste beside it, and the middle of rows 6 and 7.
const QPoint StockAt{40, 60}, TurnAt{40, 125}, WasteAt{110, 60};
const QPoint Row6Left{330, 360}, Row6Right{390, 360};
// Row7Middle lies 60 from Row7Left and 65 from Row7Right, so the nearest place to it is Row7Left
// with no tie to settle.
const QPoint Row7Left{300, 400}, Row7Middle{360, 400}, Row7Right{425, 400};

// One row of the table. LandsOn and SaysMove have defaults, so a row where the focus stays can
// stop after its landing.
struct TFocusCase
{
    TMove Move;
    TFocusFacts Table;
    TLanding Landing;
    QPoint LandsOn = {}; // Place: the centre of the place landed on
    bool SaysMove = false;
};

// Builds the facts for one case. The numbers in freed are indexes into places, so {1} means the
// second centre listed.
TFocusFacts On(std::vector<QPoint> places, TFocusOn focus, QPoint at = {},
               std::vector<int> freed = {})
{
    TFocusFacts table{.Places = std::move(places), .Freed = std::move(freed), .Focus = focus};
    table.FocusCentre = at;
    for (int p = 0; p < int(table.Places.size()); ++p) {
        // The stock and the top of the waste are recognised by their centres. A list without
        // StockAt leaves Stock at its default, which is how a case says that the stock is gone.
        if (table.Places[p] == StockAt)
            table.Stock = p;
        if (table.Places[p] == WasteAt)
            table.WasteTop = p;
    }
    return table;
}

// Marks a case as played from the keyboard; rows without it stand for the mouse or the timer.
TFocusFacts ByKey(TFocusFacts table)
{
    table.ByKey = true;
    return table;
}

} // namespace

// Lets QTest carry the struct as a column. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TFocusCase)

class TestFocusPlan : public QObject
{
    Q_OBJECT
private slots:
    void landing_data();
    void landing();
};

void TestFocusPlan::landing_data()
{
    QTest::addColumn<TFocusCase>("which");
    using enum TFocusOn;
    const TMove drawn{.Kind = TMoveKind::Drawn, .Card = 5};
    const TMove turned{.Kind = TMoveKind::StockTurned, .Stock = 12};
    const TMove pair{.Kind = TMoveKind::Eliminated, .Gone = {3, 7}};
    const TMove pairFreeing{.Kind = TMoveKind::Eliminated, .Gone = {3, 7}, .Uncovered = {{6, 3}}};
    const TMove re{.Kind = TMoveKind::Eliminated, .Gone = {10}, .Uncovered = {{6, 3}}};
    const std::vector<QPoint> row7 = {StockAt, Row7Left, Row7Right};

    QTest::newRow("a deal: the new stock")
        << TFocusCase{{.Kind = TMoveKind::Dealt}, On(row7, Elsewhere), TLanding::Place, StockAt};
    QTest::newRow("Enter on the stock: the card drawn, which says the news") << TFocusCase{
        drawn, ByKey(On({StockAt, WasteAt, Row7Left}, Place)), TLanding::Place, WasteAt, true};
    QTest::newRow("a click on the stock with the focus on it: the focus stays")
        << TFocusCase{drawn, On({StockAt, WasteAt, Row7Left}, Place), TLanding::Stays};
    QTest::newRow("a draw that buries the focused card: the card drawn") << TFocusCase{
        drawn, On({StockAt, WasteAt, Row7Left}, Left, WasteAt), TLanding::Place, WasteAt, true};
    // From StockAt, TurnAt is 65 away and WasteAt 70, so the nearest place is "Turn!" and not the
    // card just drawn.
    QTest::newRow("the stock's last card drawn under the focus: Turn!, and the news is said")
        << TFocusCase{drawn, On({TurnAt, WasteAt, Row7Left}, WaitsForRelease, StockAt),
                      TLanding::Place, TurnAt, false};
    QTest::newRow("Turn! under the focus: the stock, which says the news")
        << TFocusCase{turned, ByKey(On(row7, Left, TurnAt)), TLanding::Place, StockAt, true};
    QTest::newRow("Turn! by the mouse, the focus on a card: it stays")
        << TFocusCase{turned, On(row7, Place), TLanding::Stays};
    QTest::newRow("a pair freeing one card: that card")
        << TFocusCase{pairFreeing, On({StockAt, Row6Left, Row7Right}, Left, Row7Middle, {1}),
                      TLanding::Place, Row6Left};
    // Both row 6 cards are freed. From Row7Right (425, 400), Row6Right is 35 across and 40 up,
    // while Row6Left is 95 across and 40 up, so index 2 wins.
    QTest::newRow("a pair freeing two cards: the nearer to where the focus was") << TFocusCase{
        pairFreeing, On({StockAt, Row6Left, Row6Right, Row7Left}, Left, Row7Right, {1, 2}),
        TLanding::Place, Row6Right};
    QTest::newRow("a pair freeing none: the nearest place")
        << TFocusCase{pair, On(row7, Left, Row7Middle), TLanding::Place, Row7Left};
    QTest::newRow("a pair by the mouse, the focus on another card: it stays")
        << TFocusCase{pairFreeing, On(row7, Place, {}, {1}), TLanding::Stays};
    // The move's Uncovered list makes the difference here: the same facts with nothing uncovered,
    // two rows further on, give a landing at once.
    QTest::newRow("a Re that frees a card: the focus waits on it for the release timer")
        << TFocusCase{re, On(row7, WaitsForRelease, Row7Middle), TLanding::Stays};
    // The timer's step carries only what was uncovered, with no Kind set. By now the freed card is
    // among the places, as index 1.
    QTest::newRow("that Re taken by the timer: the card it freed")
        << TFocusCase{{.Uncovered = {{6, 3}}},
                      On({StockAt, Row6Left, Row7Right}, Left, Row7Middle, {1}),
                      TLanding::Place,
                      Row6Left};
    QTest::newRow("a Re that frees nothing: the nearest place at once")
        << TFocusCase{{.Kind = TMoveKind::Eliminated, .Gone = {10}},
                      On(row7, WaitsForRelease, Row7Middle),
                      TLanding::Place,
                      Row7Left};
    QTest::newRow("a card turned under the focus: it stays") << TFocusCase{
        {.Kind = TMoveKind::CardTurned, .Card = 4}, ByKey(On(row7, Place)), TLanding::Stays};
    // A won table has no places left, so there is no index to return and the landing is the table
    // itself.
    QTest::newRow("the last card: the table")
        << TFocusCase{{.Kind = TMoveKind::Eliminated, .Gone = {10}, .Won = true},
                      On({}, Left, Row7Middle),
                      TLanding::Table};
}

void TestFocusPlan::landing()
{
    QFETCH(TFocusCase, which);
    const TFocusPlan plan = FocusAfter(which.Move, which.Table);
    QCOMPARE(plan.Landing, which.Landing);
    if (which.Landing == TLanding::Place) {
        // Plan.Place is an index, and QVERIFY leaves the test when it is out of range, before it
        // is used on the list below.
        QVERIFY(plan.Place >= 0 && plan.Place < int(which.Table.Places.size()));
        QCOMPARE(which.Table.Places[plan.Place], which.LandsOn);
    }
    // Compared for every landing, so a row that leaves SaysMove out still demands false.
    QCOMPARE(plan.SaysMove, which.SaysMove);
}

ADD_TEST_CLASS(TestFocusPlan);

#include "test_focus_plan.moc"
