// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that need no window: card values and names, the pair tests, the drop window,
// the slide path and the shuffle.
#include "Cards.h"
#include "Layout.h"
#include "Nearest.h"
#include "Rules.h"
#include "SlidePath.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QTest>
#include <algorithm>

using TPath = std::vector<QPoint>;
// Qt Test keeps the cells of a data table by metatype, so each type of this document's own that
// goes into addColumn and QFETCH is declared here before any test uses it.
Q_DECLARE_METATYPE(TPath)
Q_DECLARE_METATYPE(TPlace)
Q_DECLARE_METATYPE(TPile)
Q_DECLARE_METATYPE(TDoubleClick)
Q_DECLARE_METATYPE(TDirection)

namespace {

// A pyramid with the given slots filled: {row, column, card}, FaceDownCard for a back.
TPyramid PyramidOf(std::initializer_list<std::array<int, 3>> cells)
{
    // The braces zero every cell, and the tests read a cell that is not listed as an empty slot.
    // Row 0 and column 0 exist but stay unused, since rows and columns count from 1.
    TPyramid pyramid{};
    for (const auto& [r, c, card] : cells)
        pyramid[r][c] = card;
    return pyramid;
}

// A dealt pyramid: rows 1 to 6 face down, row 7 as given.
TPyramid Dealt(std::array<int, 7> row7)
{
    // The result has 28 cards: 21 backs in rows 1 to 6 and the seven given ones in row 7.
    TPyramid pyramid{};
    for (int r = 1; r < Rows; ++r)
        for (int c = 1; c <= r; ++c)
            pyramid[r][c] = FaceDownCard;
    // row7 counts from 0 and the pyramid from 1, hence c - 1: the third value given lands in
    // column 3. The array holds exactly seven values, so Rows may not be larger than that.
    for (int c = 1; c <= Rows; ++c)
        pyramid[Rows][c] = row7[c - 1];
    return pyramid;
}

using TOptionalSlot = std::optional<TSlot>;

} // namespace

using TSlots = QList<TSlot>;
// Q_DECLARE_METATYPE specialises a Qt template and has to stand outside any namespace, so these
// lines come after the anonymous one has closed, even for the alias declared inside it.
Q_DECLARE_METATYPE(TPyramid)
Q_DECLARE_METATYPE(TOptionalSlot)
Q_DECLARE_METATYPE(TSlots)

class TestRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, but a slot ending in _data only fills the rows for
    // the slot of the same name without the suffix, which then runs once per row. The two names
    // have to change together, or the test finds no rows to fetch from.
    void cards_data();
    void cards();
    void names_data();
    void names();
    void pairs_data();
    void pairs();
    void dropWindow_data();
    void dropWindow();
    void slotPositions();
    void slidePath_data();
    void slidePath();
    void covering_data();
    void covering();
    void uncovered_data();
    void uncovered();
    void pyramidPartner_data();
    void pyramidPartner();
    void wastePartner_data();
    void wastePartner();
    void doubleClick_data();
    void doubleClick();
    void buriedWaste_data();
    void buriedWaste();
    void homes_data();
    void homes();
    void dropOnAPlace_data();
    void dropOnAPlace();
    void nearestInDirection_data();
    void nearestInDirection();
    void seededDeckIsPinned();
    void shuffleKeepsEveryCard();
};

// Cards run from 1 to 40, ten to a suit, in the order coins, swords, cups, clubs. Both parts count
// from n - 1: for 13, 12 / 10 gives suit 1, swords, and 12 % 10 + 1 gives value 3. The rows for 20
// and 40 guard the end of a suit, where a plain n % 10 would give 0 instead of 10.
void TestRules::cards_data()
{
    // Columns must be added before the first row, and the values of a row must follow their order
    // and types. A plain string literal goes into a QString column as a QString.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("re");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << 1 << false << "01"
                       << "Ace of coins";
    QTest::newRow("7") << 7 << 7 << false << "07"
                       << "7 of coins";
    QTest::newRow("13") << 13 << 3 << false << "13"
                        << "3 of swords";
    QTest::newRow("20") << 20 << 10 << true << "20"
                        << "Re of swords";
    QTest::newRow("28") << 28 << 8 << false << "28"
                        << "Fante of cups";
    QTest::newRow("38") << 38 << 8 << false << "38"
                        << "Fante of clubs";
    QTest::newRow("39") << 39 << 9 << false << "39"
                        << "Cavallo of clubs";
    QTest::newRow("40") << 40 << 10 << true << "40"
                        << "Re of clubs";
}

void TestRules::cards()
{
    QFETCH(int, n);
    QFETCH(int, value);
    QFETCH(bool, re);
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QCOMPARE(CardValue(n), value);
    QCOMPARE(IsRe(n), re);
    QCOMPARE(FaceTagOf(n), tag);
    QCOMPARE(CardAccessibleName(n), name);
}

// Expected places list the pile, the row, the column and the waste number; what a pile does not
// use stays 0. The rows with TPlace{} pin that a name which fits no place gives the default place.
void TestRules::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TPlace>("place");
    QTest::newRow("waste 3") << WasteName(3) << TPlace{TPile::Waste, 0, 0, 3};
    QTest::newRow("waste 12") << WasteName(12) << TPlace{TPile::Waste, 0, 0, 12};
    QTest::newRow("stock") << StockName << TPlace{TPile::Stock};
    QTest::newRow("img75") << PyramidName(7, 5) << TPlace{TPile::Pyramid, 7, 5};
    QTest::newRow("img11") << PyramidName(1, 1) << TPlace{TPile::Pyramid, 1, 1};
    // What no card image is named: a waste card that gave its name up, and near misses.
    QTest::newRow("no name") << QString() << TPlace{};
    // Waste numbers run from 1 to 12, since 28 of the 40 cards lie in the pyramid and 12 are left.
    // So 0 and 13 are refused, and so is 03: a leading zero would give one place two names.
    QTest::newRow("waste 0") << WasteName(0) << TPlace{};
    QTest::newRow("waste 03") << QStringLiteral("cartamazzo03") << TPlace{};
    QTest::newRow("waste 13") << WasteName(13) << TPlace{};
    // The digits are well formed, but row 1 has no column 2: a column may not exceed its row.
    QTest::newRow("img12") << PyramidName(1, 2) << TPlace{};
    QTest::newRow("img8") << QStringLiteral("img8") << TPlace{};
    QTest::newRow("mazzo2") << QStringLiteral("mazzo2") << TPlace{};
}

// A waste card's name contains "mazzo" too: it is told apart from the stock all the same.
void TestRules::names()
{
    QFETCH(QString, name);
    QTEST(PlaceOfName(name), "place");
}

// Cards pair when their values add up to 10: 3 and 17 are a 3 and a 7, 31 and 9 an ace and a
// Cavallo. Two Re are the exception, a pair on the waste but not in the pyramid. The rows for 4
// and 4 and for 2 and 9 keep equal values or a near sum from passing.
void TestRules::pairs_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("pyramid");
    QTest::addColumn<bool>("waste");
    QTest::newRow("3 and 7") << 3 << 17 << true << true;
    QTest::newRow("5 and 5") << 5 << 25 << true << true;
    QTest::newRow("ace and Cavallo") << 31 << 9 << true << true;
    QTest::newRow("Re and Re") << 10 << 40 << false << true;
    QTest::newRow("4 and 4") << 4 << 14 << false << false;
    QTest::newRow("Re and 5") << 20 << 5 << false << false;
    QTest::newRow("2 and 9") << 2 << 19 << false << false;
}

void TestRules::pairs()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QTEST(PyramidPair(a, b), "pyramid");
    // The pyramid test must give the same answer whichever of the two cards is the one being
    // moved.
    QTEST(PyramidPair(b, a), "pyramid");
    QTEST(WastePair(a, b), "waste");
}

// The window is open at 30 pixels on both axes, and both must hold: 29, 29 is inside, while 29, 30
// fails on the second axis alone.
void TestRules::dropWindow_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("inside");
    QTest::newRow("29, 29") << QPoint(29, 29) << true;
    QTest::newRow("-29, -29") << QPoint(-29, -29) << true;
    QTest::newRow("30, 0") << QPoint(30, 0) << false;
    QTest::newRow("0, -30") << QPoint(0, -30) << false;
    QTest::newRow("29, 30") << QPoint(29, 30) << false;
}

void TestRules::dropWindow()
{
    QFETCH(QPoint, offset);
    const QPoint slot = SlotPos[7][5];
    QTEST(InDropWindow(slot + offset, slot), "inside");
}

// Columns are 60 pixels apart and rows 40, and each row starts 30 pixels further left than the one
// above. Row 4, column 3 is thus 230 - 3 * 30 + 2 * 60 = 260 across and 19 + 3 * 40 = 139 down.
// The drop tests below lean on these distances.
void TestRules::slotPositions()
{
    QCOMPARE(SlotPos[1][1], QPoint(230, 19));
    QCOMPARE(SlotPos[7][1], QPoint(50, 259));
    QCOMPARE(SlotPos[7][5], QPoint(290, 259));
    QCOMPARE(SlotPos[7][7], QPoint(410, 259));
    QCOMPARE(SlotPos[4][3], QPoint(260, 139));
    QCOMPARE(SlotPos[2][3], QPoint(0, 0)); // unused cell
}

// The longer axis moves 40 pixels a step and the other keeps pace in proportion. The last step
// goes straight to the target and takes up the remainder, so it can be longer than 40. The start
// is not part of the path.
void TestRules::slidePath_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<TPath>("path");
    // The distances are 70 across and 101 down the screen's height, so the steps are vertical and
    // 101 / 40 gives two. The first reaches y 160 and x 300 - 70 * 40 / 101 = 272.3, rounded to
    // 272; the second covers the remaining 61 pixels at once.
    QTest::newRow("pyramid, vertical steps")
        << QPoint(300, 200) << QPoint(230, 99) << TPath{{272, 160}, {230, 99}};
    QTest::newRow("waste, horizontal steps")
        << QPoint(200, 30) << QPoint(88, 19) << TPath{{160, 26}, {88, 19}};
    QTest::newRow("equal distances step vertically")
        << QPoint(270, 59) << QPoint(230, 19) << TPath{{230, 19}};
    // Two steps cover 80 pixels, so the first ends halfway between x 231 and 230. The 230.5 goes
    // to 230, the even neighbour; rounding halves up would give 231 and fail here.
    QTest::newRow("a half goes to even")
        << QPoint(231, 99) << QPoint(230, 19) << TPath{{230, 59}, {230, 19}};
    QTest::newRow("already in place") << QPoint(50, 259) << QPoint(50, 259) << TPath{};
    QTest::newRow("level on one axis")
        << QPoint(50, 400) << QPoint(50, 259) << TPath{{50, 360}, {50, 320}, {50, 259}};
    // Coordinates left of the window are negative and step like any others: 200 pixels make five
    // steps of exactly 40.
    QTest::newRow("from beyond the left edge")
        << QPoint(-150, 259) << QPoint(50, 259)
        << TPath{{-110, 259}, {-70, 259}, {-30, 259}, {10, 259}, {50, 259}};
}

void TestRules::slidePath()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, target);
    QTEST(SlidePath(start, target), "path");
}

// A card at row r, column c lies under two cards of the next row, columns c and c + 1: row 6,
// column 3 is covered by columns 3 and 4 of row 7. Either one is enough to cover it, face up or
// face down. A card turns only if it is face down and both are gone.
void TestRules::covering_data()
{
    QTest::addColumn<TPyramid>("pyramid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("covered");
    QTest::addColumn<bool>("turns");
    const TPyramid dealt = Dealt({1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("row 6 under row 7") << dealt << 6 << 3 << true << false;
    QTest::newRow("row 7 is never covered") << dealt << 7 << 3 << false << false;
    QTest::newRow("one cover gone")
        << PyramidOf({{6, 3, FaceDownCard}, {7, 4, 9}}) << 6 << 3 << true << false;
    QTest::newRow("both covers gone")
        << PyramidOf({{6, 3, FaceDownCard}}) << 6 << 3 << false << true;
    QTest::newRow("face-down cover")
        << PyramidOf({{5, 1, FaceDownCard}, {6, 2, FaceDownCard}}) << 5 << 1 << true << false;
    QTest::newRow("face-up card does not turn again")
        << PyramidOf({{6, 3, 12}}) << 6 << 3 << false << false;
    QTest::newRow("empty slot") << PyramidOf({}) << 3 << 2 << false << false;
}

void TestRules::covering()
{
    QFETCH(TPyramid, pyramid);
    QFETCH(int, row);
    QFETCH(int, column);
    QTEST(IsCovered(pyramid, {row, column}), "covered");
    QTEST(CanTurn(pyramid, {row, column}), "turns");
}

// A slot counts as freed when it still holds a card and was covered before the move but not after
// it. The list is expected row by row, left to right, and QTEST compares the order too.
void TestRules::uncovered_data()
{
    QTest::addColumn<TPyramid>("before");
    QTest::addColumn<TPyramid>("after");
    QTest::addColumn<TSlots>("freed");
    const TPyramid dealt = Dealt({1, 2, 3, 4, 5, 6, 7});
    // The pyramid is taken by value, so the shared dealt one keeps all its cards for the rows that
    // follow.
    const auto without = [](TPyramid pyramid, std::initializer_list<TSlot> gone) {
        for (const TSlot& slot : gone)
            pyramid[slot.Row][slot.Column] = NoCard;
        return pyramid;
    };
    QTest::newRow("a pair of neighbours frees the card above both")
        << dealt << without(dealt, {{7, 3}, {7, 4}}) << TSlots{{6, 3}};
    QTest::newRow("one of two covers gone frees nothing")
        << dealt << without(dealt, {{7, 3}}) << TSlots{};
    // Column 3 is already gone before the move, so columns 2 and 4 are each the last cover of a
    // card in row 6. The outer cards 1 and 4 of that row are still held by columns 1 and 5.
    QTest::newRow("a pair on each side of a gap frees two, row by row")
        << without(dealt, {{7, 3}}) << without(dealt, {{7, 2}, {7, 3}, {7, 4}})
        << TSlots{{6, 2}, {6, 3}};
    QTest::newRow("a card of row 6 frees one of row 5")
        << without(dealt, {{6, 1}, {7, 1}, {7, 2}, {7, 3}})
        << without(dealt, {{6, 1}, {6, 2}, {7, 1}, {7, 2}, {7, 3}}) << TSlots{{5, 1}};
    // Both covers of row 6, column 3 go, but that slot has no card in it, so there is nothing to
    // report.
    QTest::newRow("an empty slot is not freed")
        << PyramidOf({{7, 3, 1}, {7, 4, 2}}) << PyramidOf({}) << TSlots{};
}

void TestRules::uncovered()
{
    QFETCH(TPyramid, before);
    QFETCH(TPyramid, after);
    QTEST(Uncovered(before, after), "freed");
}

// A partner must be face up, make a pyramid pair with the dropped card and have its slot within
// the drop window of the drop point. Slots of one row are 60 pixels apart, so two windows of 29
// cannot overlap within a row, but they can between rows.
void TestRules::pyramidPartner_data()
{
    QTest::addColumn<TPyramid>("pyramid");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<TOptionalSlot>("partner");
    // Row 7: 3 of coins, 7 of swords, 5, 5, Re, Re, 9.
    const TPyramid dealt = Dealt({3, 17, 5, 25, 10, 40, 9});
    QTest::newRow("3 on the 7") << dealt << 3 << SlotPos[7][2] << TOptionalSlot(TSlot{7, 2});
    QTest::newRow("29 pixels off")
        << dealt << 3 << SlotPos[7][2] + QPoint(29, -29) << TOptionalSlot(TSlot{7, 2});
    // The drop point lies exactly 30 pixels from both the 7 and the 5 beside it, so it is outside
    // both windows.
    QTest::newRow("30 pixels off")
        << dealt << 3 << SlotPos[7][2] + QPoint(30, 0) << TOptionalSlot();
    QTest::newRow("5 on a 5") << dealt << 5 << SlotPos[7][4] << TOptionalSlot(TSlot{7, 4});
    // The dropped card is still in its own slot while it is searched for. Its value of 5 would add
    // up to 10 with itself, so the card has to be told apart from its partner by number.
    QTest::newRow("5 on itself") << dealt << 5 << SlotPos[7][3] << TOptionalSlot();
    QTest::newRow("Re on a Re") << dealt << 10 << SlotPos[7][6] << TOptionalSlot();
    QTest::newRow("on a face-down card") << dealt << 3 << SlotPos[6][2] << TOptionalSlot();
    QTest::newRow("a waste ace on the 9")
        << dealt << 21 << SlotPos[7][7] << TOptionalSlot(TSlot{7, 7});
    // Two partners within reach: the upper row is searched first.
    QTest::newRow("upper row first") << PyramidOf({{6, 2, 17}, {7, 2, 33}, {7, 3, 27}}) << 3
                                     << QPoint(155, 235) << TOptionalSlot(TSlot{6, 2});
    // The 7 that would pair lies one column further, 60 pixels off, and must not be reached from
    // the empty slot.
    QTest::newRow("empty slot") << PyramidOf({{7, 2, 17}}) << 3 << SlotPos[7][1] << TOptionalSlot();
}

void TestRules::pyramidPartner()
{
    QFETCH(TPyramid, pyramid);
    QFETCH(int, dropped);
    QFETCH(QPoint, at);
    QTEST(PyramidPartner(pyramid, dropped, at), "partner");
}

// Three things must hold together: the card comes from the pyramid, it lies within the drop window
// of the waste and the two make a waste pair. The last row has a valid pair in the right place and
// fails only because the card comes from the waste itself.
void TestRules::wastePartner_data()
{
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("waste");
    QTest::addColumn<TPile>("from");
    QTest::addColumn<bool>("pairs");
    const TPile pyramid = TPile::Pyramid;
    QTest::newRow("3 on a 7") << 3 << QPoint(10, -10) << 17 << pyramid << true;
    QTest::newRow("Re on a Re") << 20 << QPoint() << 40 << pyramid << true;
    QTest::newRow("Re on a 5") << 20 << QPoint() << 5 << pyramid << false;
    QTest::newRow("4 on a 4") << 4 << QPoint() << 14 << pyramid << false;
    QTest::newRow("3 on a 7, 30 pixels off") << 3 << QPoint(0, 30) << 17 << pyramid << false;
    QTest::newRow("a waste 3 on a 7") << 3 << QPoint() << 17 << TPile::Waste << false;
}

void TestRules::wastePartner()
{
    QFETCH(int, dropped);
    QFETCH(QPoint, offset);
    QFETCH(int, waste);
    QFETCH(TPile, from);
    QTEST(PairsWithWaste(from, dropped, WasteCardPos + offset, waste, WasteCardPos), "pairs");
}

// A Re goes alone, whatever lies beneath it. Any other card goes by double click only from the
// waste, together with the card directly beneath, if the two add up to 10.
void TestRules::doubleClick_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("onWaste");
    QTest::addColumn<int>("beneath");
    QTest::addColumn<TDoubleClick>("outcome");
    QTest::newRow("pyramid Re") << 30 << false << NoCard << TDoubleClick::EliminateRe;
    QTest::newRow("pyramid 3") << 3 << false << NoCard << TDoubleClick::Nothing;
    QTest::newRow("waste Re on a 5") << 40 << true << 5 << TDoubleClick::EliminateRe;
    QTest::newRow("waste 3 on a 7") << 3 << true << 17 << TDoubleClick::EliminateWastePair;
    QTest::newRow("waste 5 on a Re") << 5 << true << 10 << TDoubleClick::Nothing;
    QTest::newRow("waste 4 on a 4") << 4 << true << 14 << TDoubleClick::Nothing;
    QTest::newRow("waste ace alone") << 1 << true << NoCard << TDoubleClick::Nothing;
}

void TestRules::doubleClick()
{
    QFETCH(int, card);
    QFETCH(bool, onWaste);
    QFETCH(int, beneath);
    QTEST(DoubleClickOutcome(card, onWaste, beneath), "outcome");
}

// Waste cards are numbered from the bottom, so the top one has the number of the count and any
// lower number is buried. A pyramid card is not buried, whatever the count.
void TestRules::buriedWaste_data()
{
    QTest::addColumn<TPlace>("place");
    QTest::addColumn<int>("wasteCount");
    QTest::addColumn<bool>("buried");
    QTest::newRow("top of three") << PlaceOfName(WasteName(3)) << 3 << false;
    QTest::newRow("second of three") << PlaceOfName(WasteName(2)) << 3 << true;
    QTest::newRow("a pyramid card") << PlaceOfName(PyramidName(7, 1)) << 3 << false;
}

void TestRules::buriedWaste()
{
    QFETCH(TPlace, place);
    QFETCH(int, wasteCount);
    QTEST(IsBuriedWaste(place, wasteCount), "buried");
}

// All the waste cards share one home, so the number in the name does not move it. The stock lies
// 70 pixels to its left, well beyond the drop window of 29.
void TestRules::homes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("home");
    QTest::newRow("img75") << PyramidName(7, 5) << QPoint(290, 259);
    QTest::newRow("any waste card") << WasteName(7) << QPoint(88, 19);
    QTest::newRow("stock") << StockName << QPoint(18, 19);
}

void TestRules::homes()
{
    QFETCH(QString, name);
    QTEST(HomeOf(PlaceOfName(name)), "home");
}

void TestRules::dropOnAPlace_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("pairs");
    // Row 7: 3 of coins, 7 of swords, 5, 5, Re, Re, 9; the top waste card is a 7 of cups.
    QTest::newRow("3 on the 7") << 3 << PyramidName(7, 1) << PyramidName(7, 2) << true;
    QTest::newRow("5 on a 5") << 5 << PyramidName(7, 3) << PyramidName(7, 4) << true;
    QTest::newRow("3 on a 5") << 3 << PyramidName(7, 1) << PyramidName(7, 3) << false;
    QTest::newRow("Re on a Re") << 10 << PyramidName(7, 5) << PyramidName(7, 6) << false;
    QTest::newRow("on a face-down card") << 3 << PyramidName(7, 1) << PyramidName(6, 1) << false;
    QTest::newRow("pyramid 3 on the waste 7") << 3 << PyramidName(7, 1) << WasteName(2) << true;
    QTest::newRow("waste 7 on the pyramid 3") << 27 << WasteName(2) << PyramidName(7, 1) << true;
    QTest::newRow("Re on the waste 7") << 10 << PyramidName(7, 5) << WasteName(2) << false;
    // A 3 would pair with the 7 on the waste, but the stock's place is 70 pixels away from it, so
    // the drop must find nothing.
    QTest::newRow("on the stock") << 3 << PyramidName(7, 1) << StockName << false;
}

// A card put down by keys is dropped on its target's place: the drop pairs with the target
// exactly when the two are partners, never with a neighbour of the target.
void TestRules::dropOnAPlace()
{
    QFETCH(int, picked);
    QFETCH(QString, from);
    QFETCH(QString, target);
    // This is the row 7 that the data rows describe; the 27 given to PairsWithWaste below is the 7
    // of cups on top of the waste.
    const TPyramid pyramid = Dealt({3, 17, 5, 25, 10, 40, 9});
    const TPlace place = PlaceOfName(target);
    const QPoint at = HomeOf(place);
    // If a partner is found, it has to be the target's own slot. For the stock and the waste the
    // row and column are 0, so any pyramid partner fails the check. The extra parentheses keep the
    // macro from splitting its argument at the comma in the braces.
    const std::optional<TSlot> partner = PyramidPartner(pyramid, picked, at);
    QVERIFY((!partner || *partner == TSlot{place.Row, place.Column}));
    // The pyramid and the waste are asked in turn, with the same drop point. A card from the waste
    // can only succeed through the first test, as PairsWithWaste refuses it.
    const bool pairs =
        partner.has_value() || PairsWithWaste(PlaceOfName(from).Pile, picked, at, 27, WasteCardPos);
    QTEST(pairs, "pairs");
}

void TestRules::nearestInDirection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<int>("nearest");
    // The stock, the waste, and row 7's first three cards, by their centres.
    QTest::newRow("right of the stock: the waste") << 0 << TDirection::Right << 1;
    QTest::newRow("below the stock: row 7's first card") << 0 << TDirection::Down << 2;
    // The waste is also to the left, by only 22 pixels, but 240 higher. The card 60 pixels away in
    // the same row must win, so the distance across the direction counts as well.
    QTest::newRow("left along row 7") << 3 << TDirection::Left << 2;
    QTest::newRow("nothing right of the last card") << 4 << TDirection::Right << -1;
    QTest::newRow("above row 7's second card: the waste") << 3 << TDirection::Up << 1;
    // The first card's centre is at 78: the stock at 46 is 32 pixels aside and the waste at 116 is
    // 38, so the stock is nearer. For the second card, at 138, the waste is only 22 aside.
    QTest::newRow("above row 7's first card: the stock") << 2 << TDirection::Up << 0;
    // The stock is on the same level as the waste, and a centre that is level does not count as
    // above.
    QTest::newRow("nothing above the waste") << 1 << TDirection::Up << -1;
}

void TestRules::nearestInDirection()
{
    QFETCH(int, from);
    QFETCH(TDirection, direction);
    const std::vector<QPoint> centres = {{46, 70}, {116, 70}, {78, 310}, {138, 310}, {198, 310}};
    QTEST(NearestInDirection(centres, from, direction), "nearest");
    // No direction is involved here: from 120, 300 the centre at 138, 310 is 18 and 10 pixels
    // away, nearer than 78, 310. An empty list gives -1, as a direction with no candidate does.
    QCOMPARE(NearestTo(centres, QPoint(120, 300)), 3);
    QCOMPARE(NearestTo({}, QPoint(120, 300)), -1);
}

// The same seed gives the same deal on every machine.
void TestRules::seededDeckIsPinned()
{
    // The order depends on the generator, on how its draws are used and on their number. A change
    // to any of them gives other cards for the same seed and shows up here.
    const TDeck expected = {4,  22, 7,  24, 32, 14, 23, 33, 13, 18, 37, 19, 34, 8,
                            29, 1,  15, 36, 16, 9,  35, 39, 20, 3,  30, 12, 17, 40,
                            2,  25, 6,  21, 27, 10, 26, 11, 28, 31, 38, 5};
    QCOMPARE(DeckOf(2024), expected);
}

void TestRules::shuffleKeepsEveryCard()
{
    // A generator that always draws the same position swaps a card with itself.
    const TDeck same = ShuffledDeck([](int) { return 7; });
    // With every swap undone by itself the deck stays as it started, in order: index 0 holds card
    // 1 and index 39 card 40.
    for (int i = 0; i < 40; ++i)
        QCOMPARE(same[i], i + 1);
    // Once sorted, a deck with exactly 1 to 40 in its places can have neither lost nor doubled a
    // card; a doubled 5, say, would push a 5 into the place of the 6.
    TDeck deck = DeckOf(99);
    std::sort(deck.begin(), deck.end());
    for (int i = 0; i < 40; ++i)
        QCOMPARE(deck[i], i + 1);
}

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// below, after the declaration it refers to.
ADD_TEST_CLASS(TestRules);

#include "test_rules.moc"
