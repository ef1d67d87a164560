// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard play through the real window: where the arrows and Tab put the focus, what
// Enter, Space and Esc do on each kind of place, keys while a deal or a slide runs, and the
// focus events a screen reader receives.
#include "Cards.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Layout.h"
#include "Seams.h"
#include "TBevelPanel.h"
#include "TKeyboardPlay.h"
#include "TSpeedButton.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QWidget* Focus()
{
    return QApplication::focusWidget();
}

bool PairValues(int a, int b)
{
    return !IsRe(a) && PyramidPair(a, b);
}

// The names carried by the focus events a screen reader would receive, from now on while it
// lives.
class TFocusLog
{
public:
    TFocusLog()
    {
        Names().clear();
        Changed().clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* place = event->accessibleInterface();
            if (place && event->type() == QAccessible::Focus)
                Names() << place->text(QAccessible::Name);
            if (place && event->type() == QAccessible::NameChanged)
                Changed() << place->text(QAccessible::Name);
        });
        // As a screen reader on the accessibility bus would: Qt then reports every event.
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    ~TFocusLog() { QAccessible::installUpdateHandler(nullptr); }
    static QStringList& Names()
    {
        static QStringList names;
        return names;
    }
    // The names of the places whose name changed.
    static QStringList& Changed()
    {
        static QStringList names;
        return names;
    }
};

QString NameOf(QWidget* place)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(place);
    return face ? face->text(QAccessible::Name) : QString();
}

using TDeckTest = std::function<bool(const TDeck&)>;
// A key case: the deal it needs, what it does before its keys, its keys, and its check.
struct TKeyCase
{
    TDeckTest Deal;
    std::function<void(TGameDriver&)> Before;
    QList<Qt::Key> Keys;
    std::function<void(TGameDriver&, const QList<int>& stockBefore)> Check;
};

} // namespace

Q_DECLARE_METATYPE(TKeyCase)

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void readingOrder();
    void arrowsMoveToNeighbours();
    void keys_data();
    void keys();
    void keysWaitForDealAndSlide_data();
    void keysWaitForDealAndSlide();
    void focusFollowsAGoneCard();
    void focusEventsNameThePlace();
    void oneFocusEventPerMove_data();
    void oneFocusEventPerMove();
    void onlyPlacesAreFocusable();
    void ringOnlyOnceKeysAreUsed();
};

// Tab and Shift+Tab visit the stock, "Turn!", the waste and the pyramid row by row; the
// first Tab on a fresh table focuses the stock.
void TestKeyboard::readingOrder()
{
    TGameDriver game;
    game.Deal(1);
    game.Click(game.Stock());
    game.Key(Qt::Key_Tab);
    QCOMPARE(Focus(), game.Stock());
    QList<QWidget*> expected = {game.Stock(), game.Waste(1)};
    for (int c = 1; c <= 7; ++c)
        expected << game.Slot(7, c);
    for (int i = 1; i < expected.size(); ++i) {
        game.Key(Qt::Key_Tab);
        QCOMPARE(Focus(), expected[i]);
    }
    game.Key(Qt::Key_Tab);
    QCOMPARE(Focus(), game.Stock()); // round again
    game.Key(Qt::Key_Backtab);
    QCOMPARE(Focus(), game.Slot(7, 7));

    // "Turn!" comes second while it shows.
    for (int i = 1; i < 12; ++i)
        game.Click(game.Stock());
    game.SettleReleases();
    QVERIFY(game.Form().BtnGiraMazzo->isVisible());
    game.Key(Qt::Key_Tab);
    QCOMPARE(Focus(), game.Form().BtnGiraMazzo);
    game.Key(Qt::Key_Tab);
    QCOMPARE(Focus(), game.Waste(12));
}

void TestKeyboard::arrowsMoveToNeighbours()
{
    TGameDriver game;
    game.Deal(1);
    game.Key(Qt::Key_Right);
    QCOMPARE(Focus(), game.Stock()); // the first arrow
    game.Key(Qt::Key_Down);
    QCOMPARE(Focus(), game.Slot(7, 1));
    game.Key(Qt::Key_Right);
    QCOMPARE(Focus(), game.Slot(7, 2));
    game.Key(Qt::Key_Right);
    QCOMPARE(Focus(), game.Slot(7, 3));
    game.Key(Qt::Key_Left);
    QCOMPARE(Focus(), game.Slot(7, 2));
    game.Key(Qt::Key_Down); // nothing lies below row 7
    QCOMPARE(Focus(), game.Slot(7, 2));
    game.Key(Qt::Key_Up); // nothing uncovered above: the stock, up and to the left
    QCOMPARE(Focus(), game.Stock());
}

void TestKeyboard::keys_data()
{
    QTest::addColumn<TKeyCase>("which");
    const auto focusOn = [](std::function<QWidget*(TGameDriver&)> place) {
        return [place](TGameDriver& game) {
            for (int i = 0; i < 40 && Focus() != place(game); ++i)
                game.Key(Qt::Key_Tab);
            QCOMPARE(Focus(), place(game));
        };
    };
    const auto row7 = [](int c) {
        return [c](TGameDriver& game) -> QWidget* { return game.Slot(7, c); };
    };
    const auto topWaste = [](TGameDriver& game) -> QWidget* { return game.Waste(WasteCount); };
    const auto draws = [focusOn, topWaste](int n) {
        return [=](TGameDriver& game) {
            for (int i = 0; i < n; ++i)
                game.Click(game.Stock());
            focusOn(topWaste)(game);
        };
    };

    QTest::newRow("Enter on the stock draws; the focus lands on the card drawn")
        << TKeyCase{[](const TDeck&) { return true; },
                    focusOn([](TGameDriver& game) -> QWidget* { return game.Stock(); }),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>& stock) {
                        QCOMPARE(WasteCount, 1);
                        QCOMPARE(Focus(), game.Waste(1));
                        QCOMPARE(NameOf(Focus()), "Top of waste: " + CardAccessibleName(stock[0]));
                        QCOMPARE(game.Panel(2), QStringLiteral(" In pack: 11"));
                    }};
    QTest::newRow("Enter on Turn! turns the waste back; the focus lands on the stock") << TKeyCase{
        [](const TDeck&) { return true; },
        [focusOn](TGameDriver& game) {
            for (int i = 0; i < 12; ++i)
                game.Click(game.Stock());
            game.SettleReleases();
            focusOn([](TGameDriver& g) -> QWidget* { return g.Form().BtnGiraMazzo; })(game);
        },
        {Qt::Key_Enter},
        [](TGameDriver& game, const QList<int>&) {
            QCOMPARE(TurnCount, 1);
            QCOMPARE(WasteCount, 0);
            QCOMPARE(Focus(), game.Stock());
            QCOMPARE(NameOf(Focus()), QStringLiteral("Stock, 12 cards"));
        }};
    QTest::newRow("Enter on a pyramid Re eliminates it; the focus moves on")
        << TKeyCase{[](const TDeck& d) { return IsRe(Row7Card(d, 3)); },
                    focusOn(row7(3)),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 1);
                        game.SettleReleases();
                        QVERIFY(!game.Slot(7, 3));
                        QVERIFY(Focus() == game.Slot(7, 2) || Focus() == game.Slot(7, 4));
                        QVERIFY(Focus()->accessibleDescription().startsWith("Eliminated Re of"));
                    }};
    QTest::newRow("Enter on a pyramid card that is no Re does nothing")
        << TKeyCase{[](const TDeck& d) { return !IsRe(Row7Card(d, 3)); },
                    focusOn(row7(3)),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 0);
                        QCOMPARE(Focus(), game.Slot(7, 3));
                    }};
    QTest::newRow("Enter on the top waste Re eliminates it")
        << TKeyCase{[](const TDeck& d) { return IsRe(d[1]) && !IsRe(d[0]); },
                    draws(2),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>& stock) {
                        QCOMPARE(EliminatedCount, 1);
                        QCOMPARE(StockList, QList<int>(stock).mid(0, 1) + stock.mid(2));
                        QCOMPARE(Focus(), game.Waste(1));
                    }};
    QTest::newRow("Enter on the top waste card eliminates a waste pair")
        << TKeyCase{[](const TDeck& d) { return PairValues(d[0], d[1]); },
                    draws(2),
                    {Qt::Key_Return},
                    [](TGameDriver&, const QList<int>& stock) {
                        QCOMPARE(EliminatedCount, 2);
                        QCOMPARE(StockList, stock.mid(2));
                        QVERIFY(Focus()->accessibleDescription().contains(" and "));
                    }};
    QTest::newRow("Enter on an uncovered face-down card turns it") << TKeyCase{
        [](const TDeck& d) { return PairValues(Row7Card(d, 1), Row7Card(d, 2)); },
        [focusOn](TGameDriver& game) {
            game.Drag(game.Slot(7, 1), SlotPos[7][2]);
            focusOn([](TGameDriver& g) -> QWidget* { return g.Slot(6, 1); })(game);
        },
        {Qt::Key_Return},
        [](TGameDriver& game, const QList<int>&) {
            QVERIFY(game.Slot(6, 1)->CardNumber > 0);
            QCOMPARE(PoolList.size(), 20);
            QCOMPARE(Focus(), game.Slot(6, 1));
            QCOMPARE(NameOf(Focus()), CardAccessibleName(game.Slot(6, 1)->CardNumber) + ", row 6");
        }};
    const TDeckTest row7Pair = [](const TDeck& d) {
        return PairValues(Row7Card(d, 2), Row7Card(d, 5));
    };
    QTest::newRow("Space, then Space on a pyramid partner, pairs them")
        << TKeyCase{row7Pair,
                    focusOn(row7(2)),
                    {Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 2);
                        QVERIFY(!game.Slot(7, 2) && !game.Slot(7, 5));
                        QVERIFY(Focus() == game.Slot(7, 4) || Focus() == game.Slot(7, 6));
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: 2"));
                        QVERIFY2(Focus()->accessibleDescription().endsWith(", 2 of 40"),
                                 qPrintable(Focus()->accessibleDescription()));
                    }};
    QTest::newRow("Space on a card that is no partner puts the card down")
        << TKeyCase{[](const TDeck& d) { return !PairValues(Row7Card(d, 2), Row7Card(d, 3)); },
                    focusOn(row7(2)),
                    {Qt::Key_Space, Qt::Key_Right, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 0);
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QCOMPARE(Focus(), game.Slot(7, 3));
                        QCOMPARE(game.Slot(7, 2)->pos(), SlotPos[7][2]);
                    }};
    QTest::newRow("Space on the stock puts a picked card down")
        << TKeyCase{[](const TDeck&) { return true; },
                    focusOn(row7(1)),
                    {Qt::Key_Space, Qt::Key_Up, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QCOMPARE(Focus(), game.Stock());
                        QCOMPARE(WasteCount, 0);
                    }};
    QTest::newRow("Space twice on one card puts it down")
        << TKeyCase{[](const TDeck&) { return true; },
                    focusOn(row7(4)),
                    {Qt::Key_Space, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QVERIFY(!game.Slot(7, 4)->IsMarked());
                        QCOMPARE(Focus(), game.Slot(7, 4));
                    }};
    QTest::newRow("Esc puts a picked card down and leaves the window open") << TKeyCase{
        [](const TDeck&) { return true; },
        focusOn(row7(4)),
        {Qt::Key_Space, Qt::Key_Escape},
        [](TGameDriver& game, const QList<int>&) {
            QVERIFY(!game.Form().Keyboard->Picked());
            QVERIFY(game.Form().isVisible());
            QCOMPARE(NameOf(Focus()), CardAccessibleName(game.Slot(7, 4)->CardNumber) + ", row 7");
        }};
    QTest::newRow("Esc with nothing picked closes the window") << TKeyCase{
        [](const TDeck&) { return true; },
        focusOn(row7(4)),
        {Qt::Key_Escape},
        [](TGameDriver& game, const QList<int>&) { QVERIFY(!game.Form().isVisible()); }};
    QTest::newRow("a pyramid card put on the top waste card pairs")
        << TKeyCase{[](const TDeck& d) { return PairValues(Row7Card(d, 6), d[0]); },
                    [focusOn](TGameDriver& game) {
                        game.Click(game.Stock());
                        focusOn([](TGameDriver& g) -> QWidget* { return g.Slot(7, 6); })(game);
                    },
                    {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>& stock) {
                        QCOMPARE(EliminatedCount, 2);
                        QCOMPARE(StockList, stock.mid(1));
                        QCOMPARE(WasteCount, 0);
                        QVERIFY(!game.Slot(7, 6));
                    }};
    QTest::newRow("the top waste card put on a pyramid partner pairs")
        << TKeyCase{[](const TDeck& d) { return PairValues(Row7Card(d, 1), d[0]); },
                    draws(1),
                    {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>& stock) {
                        QCOMPARE(EliminatedCount, 2);
                        QCOMPARE(StockList, stock.mid(1));
                        QVERIFY(!game.Slot(7, 1));
                    }};
}

void TestKeyboard::keys()
{
    QFETCH(TKeyCase, which);
    TGameDriver game;
    game.Deal(SeedWhere(which.Deal));
    which.Before(game);
    const QList<int> stockBefore = StockList;
    for (Qt::Key key : which.Keys)
        game.Key(key);
    which.Check(game, stockBefore);
    // Whatever the keys did, the statistics counted nothing and the counters agree.
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: %1").arg(EliminatedCount));
}

void TestKeyboard::keysWaitForDealAndSlide_data()
{
    QTest::addColumn<bool>("duringDeal");
    QTest::newRow("during a deal") << true;
    QTest::newRow("during a slide-back") << false;
}

// Like the mouse, keys wait: nothing is focused, drawn or picked while a deal or a slide
// pauses.
void TestKeyboard::keysWaitForDealAndSlide()
{
    QFETCH(bool, duringDeal);
    TGameDriver game;
    if (!duringDeal)
        game.Deal(1);
    int pauses = 0;
    QList<QWidget*> focused;
    Seams::Sleep = [&](int) {
        if (++pauses != 3)
            return;
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Right, Qt::Key_Space})
            game.Key(key);
        focused << Focus();
    };
    if (duringDeal)
        game.Deal(1);
    else
        game.Drag(game.Slot(7, 1), QPoint(300, 380));
    QCOMPARE(focused, QList<QWidget*>{nullptr});
    QCOMPARE(WasteCount, 0);
    QVERIFY(!game.Form().Keyboard->Picked());
}

// The mouse takes the focused card away: the focus goes to the nearest place.
void TestKeyboard::focusFollowsAGoneCard()
{
    const unsigned seed =
        SeedWhere([](const TDeck& d) { return PairValues(Row7Card(d, 3), Row7Card(d, 6)); });
    TGameDriver game;
    game.Deal(seed);
    for (int i = 0; i < 4; ++i)
        game.Key(Qt::Key_Tab);
    QCOMPARE(Focus(), game.Slot(7, 3));
    game.Drag(game.Slot(7, 6), SlotPos[7][3]);
    QCOMPARE(EliminatedCount, 2);
    QVERIFY(Focus() == game.Slot(7, 2) || Focus() == game.Slot(7, 4));
}

// Every move of the focus raises a focus event naming the card and where it stands.
void TestKeyboard::focusEventsNameThePlace()
{
    const unsigned seed = SeedWhere([](const TDeck& d) { return !IsRe(d[0]); });
    TGameDriver game;
    game.Deal(seed);
    const TFocusLog log;
    game.Key(Qt::Key_Tab);
    game.Key(Qt::Key_Return);
    game.Key(Qt::Key_Tab);
    game.Key(Qt::Key_Space);
    const TDeck deck = DeckOf(seed);
    const QString first = CardAccessibleName(Row7Card(deck, 1)) + ", row 7";
    QVERIFY(TFocusLog::Changed().contains("Stock, 11 cards"));
    QVERIFY(TFocusLog::Changed().contains(first + ", picked up"));
    QCOMPARE(TFocusLog::Names(),
             (QStringList{"Stock, 12 cards", "Top of waste: " + CardAccessibleName(deck[0]), first,
                          first + ", picked up"}));
}

void TestKeyboard::oneFocusEventPerMove_data()
{
    QTest::addColumn<QString>("move");
    QTest::newRow("a pair takes the focused card away") << "pair";
    QTest::newRow("Turn! hides itself") << "turn";
    QTest::newRow("Esc puts the card down") << "esc";
    QTest::newRow("a new deal takes the stock away") << "deal";
}

// A move raises one focus event, for the place the focus lands on, never one for a place
// that is leaving the table.
void TestKeyboard::oneFocusEventPerMove()
{
    QFETCH(QString, move);
    const unsigned seed =
        SeedWhere([](const TDeck& d) { return PairValues(Row7Card(d, 1), Row7Card(d, 2)); });
    TGameDriver game;
    game.Deal(seed);
    QList<Qt::Key> keys;
    QString landing;
    if (move == "pair") {
        game.Key(Qt::Key_Tab);
        game.Key(Qt::Key_Down);
        game.Key(Qt::Key_Space);
        game.Key(Qt::Key_Right);
        keys = {Qt::Key_Space};
    } else if (move == "turn") {
        for (int i = 0; i < 12; ++i)
            game.Click(game.Stock());
        game.SettleReleases();
        game.Key(Qt::Key_Tab);
        QCOMPARE(Focus(), game.Form().BtnGiraMazzo);
        keys = {Qt::Key_Return};
        landing = "Stock, 12 cards";
    } else if (move == "esc") {
        game.Key(Qt::Key_Tab);
        game.Key(Qt::Key_Down);
        game.Key(Qt::Key_Space);
        keys = {Qt::Key_Escape};
        landing = CardAccessibleName(game.Slot(7, 1)->CardNumber) + ", row 7";
    } else {
        game.Key(Qt::Key_Tab);
        keys = {Qt::Key_F2};
        landing = "Ombrisa Rivodozo"; // the window holds the focus until a key places it
    }
    const TFocusLog log;
    for (Qt::Key key : keys)
        game.Key(key);
    game.SettleReleases();
    QCOMPARE(TFocusLog::Names().size(), 1);
    if (!landing.isEmpty())
        QCOMPARE(TFocusLog::Names().first(), landing);
    QVERIFY(game.Form().isVisible());
}

// Screen readers are told which cards can take the focus: the places the keys reach.
void TestKeyboard::onlyPlacesAreFocusable()
{
    TGameDriver game;
    game.Deal(5);
    game.Click(game.Stock());
    game.Click(game.Stock());
    const auto focusable = [](QWidget* card) {
        return QAccessible::queryAccessibleInterface(card)->state().focusable;
    };
    QVERIFY(focusable(game.Stock()));
    QVERIFY(focusable(game.Waste(2)));
    QVERIFY(!focusable(game.Waste(1)));
    QVERIFY(focusable(game.Slot(7, 1)));
    QVERIFY(!focusable(game.Slot(6, 1)));
}

// The focus ring shows once the keyboard is in use; the mark shows on a picked card.
void TestKeyboard::ringOnlyOnceKeysAreUsed()
{
    TGameDriver game;
    game.Deal(3);
    TImageVesk* card = game.Slot(7, 1);
    const QImage plain = card->grab().toImage();
    game.Key(Qt::Key_Tab);
    game.Key(Qt::Key_Down);
    QCOMPARE(Focus(), card);
    const QImage ringed = card->grab().toImage();
    QVERIFY(ringed != plain);
    game.Key(Qt::Key_Space);
    const QImage marked = card->grab().toImage();
    QVERIFY(marked != ringed);
    QCOMPARE(marked.pixelColor(3, 50), QColor(255, 140, 0));
}

ADD_TEST_CLASS(TestKeyboard);

#include "test_keyboard.moc"
