// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Behaviours of the table played through the mouse: the picture each kind of card image
// shows, which stock entries a waste elimination takes and what "Turn!" brings back after
// it, "Turn!" leaving with the last entry, two releases waiting for one tick of the release
// timer, and a double-click on a face-down card that is free.
#include "Cards.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Layout.h"
#include "StatusText.h"
#include "TBevelPanel.h"
#include "TSpeedButton.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

class TestTableBehaviours : public QObject
{
    Q_OBJECT
private slots:
    void cardShowsItsOwnPicture_data();
    void cardShowsItsOwnPicture();
    void wasteEliminationThenTurn_data();
    void wasteEliminationThenTurn();
    void turnLeavesWithTheLastEntry_data();
    void turnLeavesWithTheLastEntry();
    void twoReleasesBeforeOneTick_data();
    void twoReleasesBeforeOneTick();
    void doubleClickOnFreeFaceDownCard_data();
    void doubleClickOnFreeFaceDownCard();
};

namespace {

const QPoint WastePlace(88, 19);

// Two cards other than a Re whose values add up to ten.
bool PairValues(int a, int b)
{
    return !IsRe(a) && PyramidPair(a, b);
}

// How the top waste card (or the two top ones) leaves the table.
enum class TTake { WasteOnPyramid, PyramidOnWaste, WasteRe, WastePair };

int Taken(TTake how)
{
    return how == TTake::WastePair ? 2 : 1;
}

// Whether, with the deck's first `drawn` cards on the waste and row 7 whole, the top of the
// waste can be taken that way.
bool CanTake(const TDeck& d, int drawn, TTake how)
{
    const int top = d[drawn - 1];
    switch (how) {
    case TTake::WasteOnPyramid:
    case TTake::PyramidOnWaste:
        return Row7Column(d, [top](int card) { return PairValues(top, card); }) > 0;
    case TTake::WasteRe:
        return IsRe(top);
    case TTake::WastePair:
        return drawn >= 2 && !IsRe(d[drawn - 2]) && PairValues(top, d[drawn - 2]);
    }
    return false;
}

// Draws (turning the waste back first when it holds too many) until the waste holds `count`.
void DrawTo(TGameDriver& game, int count)
{
    if (WasteCount > count) {
        while (WasteCount < StockList.size())
            game.Click(game.Stock());
        game.SettleReleases();
        game.Click(game.Form().BtnGiraMazzo);
    }
    while (WasteCount < count)
        game.Click(game.Stock());
    // The last card drawn hands the stock image to the release timer, whose tick ends a drag
    // under way; a player's next press comes long after that tick.
    game.SettleReleases();
}

// Takes the top of the waste that way; a drop goes to row-7 `column`, or to the first row-7
// card that pairs with the top waste card when `column` is 0.
void Take(TGameDriver& game, TTake how, int column = 0)
{
    TImageVesk* top = game.Waste(WasteCount);
    for (int c = 1; c <= 7 && !column; ++c)
        if (game.Slot(7, c) && PairValues(top->CardNumber, game.Slot(7, c)->CardNumber))
            column = c;
    switch (how) {
    case TTake::WasteOnPyramid:
        game.Drag(top, SlotPos[7][column]);
        break;
    case TTake::PyramidOnWaste:
        game.Drag(game.Slot(7, column), WastePlace);
        break;
    case TTake::WasteRe:
    case TTake::WastePair:
        game.DoubleClick(top);
        break;
    }
}

// Compares a card image, as it draws itself, with image-list picture `entry` at every pixel
// that the picture covers fully. The focus goes first, with the ring it may draw once keys
// have been used.
void CheckShows(TGameDriver& game, TImageVesk* card, int entry)
{
    card->clearFocus();
    const QImage shown = card->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture =
        game.Form().ImageList.Picture(entry).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), picture.size());
    int opaque = 0, differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ++opaque;
                differing += shown.pixel(x, y) != picture.pixel(x, y);
            }
    QVERIFY(opaque > CardWidth * CardHeight / 2);
    QCOMPARE(differing, 0);
}

// A way to empty StockList: each step takes the entry at `index` of the list as it is then
// (and the one above it, for a waste pair), a drop pairing it with row-7 `column`.
struct TTakeStep
{
    TTake how;
    int index;
    int column = 0;
};

class TStockPlan
{
public:
    // The plan's last step takes the last entry in the given way.
    TStockPlan(const TDeck& deck, TTake last) : m_last(last)
    {
        for (int c = 1; c <= 7; ++c)
            m_row7[c] = Row7Card(deck, c);
        m_found = Search(std::vector<int>(deck.begin(), deck.begin() + 12), 0);
    }
    bool Found() const { return m_found; }
    std::vector<TTakeStep> Steps;

private:
    bool Search(const std::vector<int>& list, unsigned usedColumns)
    {
        if (list.empty())
            return Steps.back().how == m_last;
        if (!m_seen.insert({list, usedColumns}).second)
            return false;
        const int n = int(list.size());
        for (int i = 0; i < n; ++i) {
            if (IsRe(list[i]) && Try(list, usedColumns, {TTake::WasteRe, i}))
                return true;
            if (i + 1 < n && !IsRe(list[i]) && PairValues(list[i + 1], list[i]) &&
                Try(list, usedColumns, {TTake::WastePair, i}))
                return true;
            const TTake drop = n == 1 && m_last == TTake::PyramidOnWaste ? TTake::PyramidOnWaste
                                                                         : TTake::WasteOnPyramid;
            for (int c = 1; c <= 7; ++c)
                if (!(usedColumns & (1u << c)) && PairValues(list[i], m_row7[c]) &&
                    Try(list, usedColumns | (1u << c), {drop, i, c}))
                    return true;
        }
        return false;
    }
    bool Try(std::vector<int> list, unsigned usedColumns, const TTakeStep& step)
    {
        list.erase(list.begin() + step.index, list.begin() + step.index + Taken(step.how));
        Steps.push_back(step);
        if (Search(list, usedColumns))
            return true;
        Steps.pop_back();
        return false;
    }

    TTake m_last;
    std::array<int, 8> m_row7{};
    std::set<std::pair<std::vector<int>, unsigned>> m_seen;
    bool m_found = false;
};

} // namespace

void TestTableBehaviours::cardShowsItsOwnPicture_data()
{
    QTest::addColumn<QString>("card");
    QTest::newRow("row-7 card") << "row7";
    QTest::newRow("turned pyramid card") << "turned";
    QTest::newRow("waste card") << "waste";
    QTest::newRow("stock") << "stock";
    QTest::newRow("face-down pyramid card") << "face-down";
}

void TestTableBehaviours::cardShowsItsOwnPicture()
{
    QFETCH(QString, card);
    const unsigned seed =
        SeedWhere([](const TDeck& d) { return PairValues(Row7Card(d, 1), Row7Card(d, 2)); });
    const TDeck deck = DeckOf(seed);
    TGameDriver game;
    game.Deal(seed);
    TImageVesk* image = nullptr;
    int entry = BackPicture;
    if (card == "row7") {
        image = game.Slot(7, 4);
        entry = Row7Card(deck, 4) - 1;
    } else if (card == "turned") {
        game.Drag(game.Slot(7, 1), SlotPos[7][2]);
        image = game.Slot(6, 1);
        game.Click(image);
        entry = PoolCard(deck, 0) - 1;
    } else if (card == "waste") {
        game.Click(game.Stock());
        game.Click(game.Stock());
        image = game.Waste(2);
        entry = deck[1] - 1;
    } else if (card == "stock") {
        image = game.Stock();
    } else {
        image = game.Slot(3, 2);
    }
    QVERIFY(image);
    CheckShows(game, image, entry);
}

void TestTableBehaviours::wasteEliminationThenTurn_data()
{
    QTest::addColumn<TTake>("how");
    QTest::addColumn<int>("drawn"); // cards on the waste when it is taken
    QTest::newRow("waste card on a pyramid partner, 5 drawn") << TTake::WasteOnPyramid << 5;
    QTest::newRow("pyramid card on the waste, 5 drawn") << TTake::PyramidOnWaste << 5;
    QTest::newRow("waste Re, 5 drawn") << TTake::WasteRe << 5;
    QTest::newRow("waste pair, 6 drawn") << TTake::WastePair << 6;
    QTest::newRow("first card drawn, a Re") << TTake::WasteRe << 1;
    QTest::newRow("first two cards drawn, a pair") << TTake::WastePair << 2;
    QTest::newRow("last card drawn, on a pyramid partner") << TTake::WasteOnPyramid << 12;
    QTest::newRow("last two cards drawn, a pair") << TTake::WastePair << 12;
}

// Only the top waste entries go, the rest keep their order, and "Turn!" brings back exactly
// what is left: the status texts count it and the next pass draws it from the bottom up.
void TestTableBehaviours::wasteEliminationThenTurn()
{
    QFETCH(TTake, how);
    QFETCH(int, drawn);
    const unsigned seed = SeedWhere([&](const TDeck& d) { return CanTake(d, drawn, how); });
    const TDeck deck = DeckOf(seed);
    TGameDriver game;
    game.Deal(seed);
    DrawTo(game, drawn);
    QList<int> left(deck.begin(), deck.begin() + 12);
    left.remove(drawn - Taken(how), Taken(how));

    Take(game, how);
    QCOMPARE(EliminatedCount, how == TTake::WasteRe ? 1 : 2);
    QCOMPARE(StockList, left);
    QCOMPARE(WasteCount, drawn - Taken(how));
    QCOMPARE(game.Panel(1), RemainsText(33 - drawn));
    QCOMPARE(game.Panel(2), InPackText(12 - drawn));
    QCOMPARE(game.Form().BtnGiraMazzo->isVisible(), drawn == 12);
    game.SettleReleases();
    QCOMPARE(CountImages("cartamazzo"), WasteCount);
    for (int k = 1; k <= WasteCount; ++k)
        QCOMPARE(game.Waste(k)->CardNumber, left[k - 1]);
    if (drawn < 12) {
        game.Click(game.Stock());
        QCOMPARE(game.Waste(WasteCount)->CardNumber, deck[drawn]);
        DrawTo(game, int(left.size()));
    }

    game.SettleReleases();
    QVERIFY(game.Form().BtnGiraMazzo->isVisible());
    game.Click(game.Form().BtnGiraMazzo);
    QCOMPARE(game.Panel(1), RemainsText(21 + int(left.size())));
    QCOMPARE(game.Panel(2), InPackText(int(left.size())));
    QCOMPARE(game.Panel(3), TurnsText(1));
    QList<int> pass;
    for (int k = 1; k <= left.size(); ++k) {
        game.Click(game.Stock());
        pass << game.Waste(k)->CardNumber;
    }
    QCOMPARE(pass, left);
}

void TestTableBehaviours::turnLeavesWithTheLastEntry_data()
{
    QTest::addColumn<TTake>("last");
    QTest::newRow("waste card dropped on a pyramid partner") << TTake::WasteOnPyramid;
    QTest::newRow("pyramid card dropped on the waste") << TTake::PyramidOnWaste;
    QTest::newRow("waste Re double-clicked") << TTake::WasteRe;
    QTest::newRow("waste pair double-clicked") << TTake::WastePair;
}

// The stock list is emptied step by step (drawing, turning back, pairing and double-clicking
// as a small search planned it); "Turn!" shows exactly while the stock is empty and the list
// is not, and leaves for good with the last entry.
void TestTableBehaviours::turnLeavesWithTheLastEntry()
{
    QFETCH(TTake, last);
    const unsigned seed = SeedWhere([&](const TDeck& d) { return TStockPlan(d, last).Found(); });
    const TDeck deck = DeckOf(seed);
    const TStockPlan plan(deck, last);
    TGameDriver game;
    game.Deal(seed);
    QList<int> left(deck.begin(), deck.begin() + 12);
    for (const TTakeStep& step : plan.Steps) {
        DrawTo(game, step.index + Taken(step.how));
        if (left.size() == Taken(step.how))
            QVERIFY(game.Form().BtnGiraMazzo->isVisible());
        Take(game, step.how, step.column);
        left.remove(step.index, Taken(step.how));
        QCOMPARE(StockList, left);
        QCOMPARE(game.Form().BtnGiraMazzo->isVisible(),
                 WasteCount == StockList.size() && !StockList.isEmpty());
        game.SettleReleases();
    }
    QVERIFY(StockList.isEmpty());
    QVERIFY(!game.Form().BtnGiraMazzo->isVisible());
    QCOMPARE(WasteCount, 0);
    QVERIFY(!game.Stock());
    QCOMPARE(CountImages("mazzo"), 0);
    QCOMPARE(game.Panel(2), InPackText(0));
    QCOMPARE(game.Panel(1), RemainsText(21));
}

void TestTableBehaviours::twoReleasesBeforeOneTick_data()
{
    QTest::addColumn<QString>("requests");
    QTest::newRow("pyramid Re, then the waste Re") << "pyramid-re,waste-re";
    QTest::newRow("waste Re, then a pyramid Re") << "waste-re,pyramid-re";
    QTest::newRow("two pyramid Res") << "pyramid-re,pyramid-re";
    QTest::newRow("waste pair, then a pyramid Re") << "waste-pair,pyramid-re";
    QTest::newRow("last stock card, then a pyramid Re") << "last-draw,pyramid-re";
    QTest::newRow("last stock card, a Re, double-clicked") << "last-draw,waste-re";
}

// Two cards (or the stock) handed to the release timer before it ticks once: both leave
// the table, with their slots, the stock reference and their names.
void TestTableBehaviours::twoReleasesBeforeOneTick()
{
    QFETCH(QString, requests);
    auto pyramidRes = [](const TDeck& d) {
        return std::count_if(d.begin() + 12, d.begin() + 19, IsRe);
    };
    std::function<bool(const TDeck&)> test;
    if (requests == "pyramid-re,waste-re" || requests == "waste-re,pyramid-re")
        test = [&](const TDeck& d) { return pyramidRes(d) >= 1 && IsRe(d[0]); };
    else if (requests == "pyramid-re,pyramid-re")
        test = [&](const TDeck& d) { return pyramidRes(d) >= 2; };
    else if (requests == "waste-pair,pyramid-re")
        test = [&](const TDeck& d) {
            return pyramidRes(d) >= 1 && CanTake(d, 2, TTake::WastePair);
        };
    else if (requests == "last-draw,pyramid-re")
        test = [&](const TDeck& d) { return pyramidRes(d) >= 1; };
    else
        test = [](const TDeck& d) { return IsRe(d[11]); };
    TGameDriver game;
    game.Deal(SeedWhere(test));
    const int draws = requests.startsWith("last-draw")  ? 12
                      : requests.contains("waste-pair") ? 2
                      : requests.contains("waste-re")   ? 1
                                                        : 0;
    DrawTo(game, draws - (requests.startsWith("last-draw") ? 1 : 0));
    game.SettleReleases();
    const int wasteBefore = WasteCount;

    std::vector<QPointer<TImageVesk>> requested;
    QStringList pyramidNames;
    std::optional<THeldTicks> held(game.Form().Timer);
    for (const QString& request : requests.split(',')) {
        if (request == "last-draw") {
            requested.push_back(game.Stock());
            game.Click(game.Stock());
        } else if (request == "pyramid-re") {
            int c = 1;
            while (!IsRe(game.Slot(7, c)->CardNumber) ||
                   pyramidNames.contains(game.Slot(7, c)->objectName()))
                ++c;
            requested.push_back(game.Slot(7, c));
            pyramidNames << game.Slot(7, c)->objectName();
            game.DoubleClick(game.Slot(7, c));
        } else {
            requested.push_back(game.Waste(WasteCount));
            game.DoubleClick(game.Waste(WasteCount));
        }
    }
    QVERIFY(game.Form().Timer->isActive());
    for (const auto& image : requested)
        QVERIFY(image && image->isVisible()); // the timer has not ticked yet
    QCOMPARE(EliminatedCount, int(pyramidNames.size()) + (requests.contains("waste-re") ? 1 : 0) +
                                  (requests.contains("waste-pair") ? 2 : 0));

    held.reset();
    game.SettleReleases();
    for (const auto& image : requested)
        QVERIFY(!image);
    for (const QString& name : pyramidNames) {
        const TPlace place = PlaceOfName(name);
        QVERIFY(!game.Slot(place.Row, place.Column));
        QVERIFY(!game.Form().PanelGioco->findChild<TImageVesk*>(name));
    }
    QCOMPARE(CountImages("img"), 28 - int(pyramidNames.size()));
    QCOMPARE(CountImages("cartamazzo"), WasteCount);
    QVERIFY(!game.Waste(WasteCount + 1));
    if (requests.startsWith("last-draw")) {
        QVERIFY(!game.Stock());
        QCOMPARE(CountImages("mazzo"), 0);
    } else {
        QCOMPARE(WasteCount, wasteBefore - EliminatedCount + int(pyramidNames.size()));
    }
    QVERIFY(!Dragging);
}

void TestTableBehaviours::doubleClickOnFreeFaceDownCard_data()
{
    QTest::addColumn<bool>("re");
    QTest::newRow("a Re is turned and eliminated") << true;
    QTest::newRow("another card is only turned") << false;
}

// The first click of the double-click turns the card; the double-click then acts on the
// card it has become.
void TestTableBehaviours::doubleClickOnFreeFaceDownCard()
{
    QFETCH(bool, re);
    int column = 0;
    const unsigned seed = SeedWhere([&](const TDeck& d) {
        if (IsRe(PoolCard(d, 0)) != re)
            return false;
        for (column = 1; column < 7; ++column)
            if (PairValues(Row7Card(d, column), Row7Card(d, column + 1)))
                return true;
        return false;
    });
    const TDeck deck = DeckOf(seed);
    TGameDriver game;
    game.Deal(seed);
    game.Drag(game.Slot(7, column), SlotPos[7][column + 1]);
    QCOMPARE(EliminatedCount, 2);
    QPointer<TImageVesk> card = game.Slot(6, column);
    game.DoubleClick(card);
    QCOMPARE(PoolList.size(), 20);
    QCOMPARE(HiddenCount, 32);
    QCOMPARE(game.Panel(1), RemainsText(32));
    QVERIFY(card);
    QCOMPARE(card->CardNumber, PoolCard(deck, 0));
    QCOMPARE(card->FaceTag, FaceTagOf(PoolCard(deck, 0)));
    QCOMPARE(EliminatedCount, re ? 3 : 2);
    QCOMPARE(game.Panel(0), EliminatedText(EliminatedCount));
    game.SettleReleases();
    QCOMPARE(!card, re);
    QCOMPARE(!game.Slot(6, column), re);
    if (!re)
        QCOMPARE(card->pos(), SlotPos[6][column]);
    QVERIFY(!Dragging);
}

ADD_TEST_CLASS(TestTableBehaviours);

#include "test_table_behaviours.moc"
