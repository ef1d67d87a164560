// The rules that need no window: card values and names, the pair tests, the drop window,
// the slide path and the shuffle.
#include "Cards.h"
#include "Layout.h"
#include "SlidePath.h"
#include "TableHelpers.h"

#include <QTest>
#include <algorithm>

using TPath = std::vector<QPoint>;
Q_DECLARE_METATYPE(TPath)

class TestRules : public QObject
{
    Q_OBJECT
private slots:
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
    void seededDeckIsPinned();
    void shuffleKeepsEveryCard();
};

void TestRules::cards_data()
{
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

void TestRules::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("waste");
    QTest::addColumn<bool>("stock");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("waste 3") << WasteName(3) << true << true << 0 << 0;
    QTest::newRow("waste 12") << WasteName(12) << true << true << 0 << 0;
    QTest::newRow("stock") << StockName << false << true << 0 << 0;
    QTest::newRow("img75") << PyramidName(7, 5) << false << false << 7 << 5;
    QTest::newRow("img11") << PyramidName(1, 1) << false << false << 1 << 1;
}

// A waste card's name contains "mazzo" too: it must be told apart first.
void TestRules::names()
{
    QFETCH(QString, name);
    QFETCH(bool, waste);
    QFETCH(bool, stock);
    QCOMPARE(IsWasteName(name), waste);
    QCOMPARE(IsStockName(name), stock);
    if (!stock) {
        QTEST(NameRow(name), "row");
        QTEST(NameColumn(name), "column");
    }
}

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
    QTEST(PyramidPair(b, a), "pyramid");
    QTEST(WastePair(a, b), "waste");
}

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

void TestRules::slotPositions()
{
    QCOMPARE(SlotPos[1][1], QPoint(230, 19));
    QCOMPARE(SlotPos[7][1], QPoint(50, 259));
    QCOMPARE(SlotPos[7][5], QPoint(290, 259));
    QCOMPARE(SlotPos[7][7], QPoint(410, 259));
    QCOMPARE(SlotPos[4][3], QPoint(260, 139));
    QCOMPARE(SlotPos[2][3], QPoint(0, 0)); // unused cell
}

void TestRules::slidePath_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<TPath>("path");
    QTest::newRow("pyramid, vertical steps")
        << QPoint(300, 200) << QPoint(230, 99) << TPath{{272, 160}, {230, 99}};
    QTest::newRow("waste, horizontal steps")
        << QPoint(200, 30) << QPoint(88, 19) << TPath{{160, 26}, {88, 19}};
    QTest::newRow("equal distances step vertically")
        << QPoint(270, 59) << QPoint(230, 19) << TPath{{230, 19}};
    QTest::newRow("a half goes to even")
        << QPoint(231, 99) << QPoint(230, 19) << TPath{{230, 59}, {230, 19}};
    QTest::newRow("already in place") << QPoint(50, 259) << QPoint(50, 259) << TPath{};
    QTest::newRow("level on one axis")
        << QPoint(50, 400) << QPoint(50, 259) << TPath{{50, 360}, {50, 320}, {50, 259}};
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

// The same seed gives the same deal on every machine.
void TestRules::seededDeckIsPinned()
{
    const TDeck expected = {4,  22, 7,  24, 32, 14, 23, 33, 13, 18, 37, 19, 34, 8,
                            29, 1,  15, 36, 16, 9,  35, 39, 20, 3,  30, 12, 17, 40,
                            2,  25, 6,  21, 27, 10, 26, 11, 28, 31, 38, 5};
    QCOMPARE(DeckOf(2024), expected);
}

void TestRules::shuffleKeepsEveryCard()
{
    // A generator that always draws the same position swaps a card with itself.
    const TDeck same = ShuffledDeck([](int) { return 7; });
    for (int i = 0; i < 40; ++i)
        QCOMPARE(same[i], i + 1);
    TDeck deck = DeckOf(99);
    std::sort(deck.begin(), deck.end());
    for (int i = 0; i < 40; ++i)
        QCOMPARE(deck[i], i + 1);
}

int RunRulesTests(int argc, char** argv)
{
    TestRules test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_rules.moc"
