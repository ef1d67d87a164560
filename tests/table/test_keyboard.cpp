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
#include "TAnnouncer.h"
#include "TBevelPanel.h"
#include "TKeyboardPlay.h"
#include "TNarrator.h"
#include "TSpeedButton.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

QWidget* Focus()
{
    return QApplication::focusWidget();
}

// A Re goes alone, so a deal found with this has no Re as the first card of its pair.
bool PairValues(int a, int b)
{
    return !IsRe(a) && PyramidPair(a, b);
}

// What a screen reader hears from now on while it lives: the name of each place the focus
// lands on, and each piece of news, in order; and the names and descriptions that changed.
class THeard
{
public:
    // The lists are static and outlive each listener, so a new one starts by emptying them. Build
    // it after the preparing steps, or their events are counted as part of the action under test.
    THeard()
    {
        Lines().clear();
        Changes() = 0;
        // Qt takes a plain function pointer here, so the lambda can capture nothing; that is why
        // Lines and Changes are static functions and not members of one listener.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* face = event->accessibleInterface();
            if (!face)
                return;
            const bool news = TAnnouncer::IsNews(*event);
            // The name is read as the event arrives, so a line holds what the place was called at
            // that moment, even if a later move renames it.
            if (event->type() == QAccessible::Focus || news)
                Lines() << face->text(QAccessible::Name);
            // The table's start hint goes once, with the first deal.
            const bool hintGoes = event->type() == QAccessible::NameChanged &&
                                  event->object()->objectName() == QLatin1String("PanelGioco");
            // Counts pushed name and description changes, which the tests expect to stay at 0. The
            // start hint's change is left out because the first deal rightly causes it.
            if ((event->type() == QAccessible::NameChanged ||
                 event->type() == QAccessible::DescriptionChanged) &&
                !hintGoes)
                ++Changes();
        });
        ListenAsAScreenReader();
    }
    // Takes the handler away again; otherwise events from later tests would go on filling the
    // static lists.
    ~THeard() { QAccessible::installUpdateHandler(nullptr); }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }
    static int& Changes()
    {
        static int changes = 0;
        return changes;
    }
};

// Asks for the name afresh at each call. A widget with no accessible interface gives an empty
// string, so a comparison fails instead of following a null pointer.
QString NameOf(QWidget* place)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(place);
    return face ? face->text(QAccessible::Name) : QString();
}

using TDeckTest = std::function<bool(const TDeck&)>;
// A key case: the deal it needs, what it does before its keys, its keys, and its check.
struct TKeyCase
{
    // Goes to SeedWhere, which looks for a deal that passes this test, so a case states what cards
    // it needs and not a seed.
    TDeckTest Deal;
    std::function<void(TGameDriver&)> Before;
    QList<Qt::Key> Keys;
    // Runs after the last key. stockBefore is StockList as it was after Before and ahead of the
    // first key, so it still lists cards that Before drew to the waste.
    std::function<void(TGameDriver&, const QList<int>& stockBefore)> Check;
};

using TPlaceOf = std::function<QWidget*(TGameDriver&)>;

// A step that presses Tab until the focus is on a place.
std::function<void(TGameDriver&)> TabTo(TPlaceOf place)
{
    // The place is looked up again on each turn, as the widget in question depends on the game as
    // it stands. The limit of 40 presses ends the loop when Tab never reaches the place, and the
    // comparison below then reports it.
    return [place](TGameDriver& game) {
        for (int i = 0; i < 40 && Focus() != place(game); ++i)
            game.Key(Qt::Key_Tab);
        // Inside a step, a failed QCOMPARE returns from the step alone: the failure is recorded,
        // but the caller carries on with what follows.
        QCOMPARE(Focus(), place(game));
    };
}

// Returns a way to find the card and not the card itself, because the cases are built in the data
// functions, before their game exists. The column c runs from 1 to 7.
TPlaceOf Row7(int c)
{
    return [c](TGameDriver& game) -> QWidget* { return game.Slot(7, c); };
}

// What a listener hears of one action: the deal it needs (none: no game), what comes before
// the action, the action, and what is heard, worked out once the action is over.
struct THeardCase
{
    // When this is null no game is dealt, and the seed handed on for Heard's deck is 1.
    TDeckTest Deal;
    // May be null. What happens here goes unheard, since the listener is set up afterwards.
    std::function<void(TGameDriver&)> Before;
    std::function<void(TGameDriver&)> Act;
    // Called after the action has finished, so it can ask where the focus is now or what number a
    // turned card has, which cannot be known when the case is written.
    std::function<QStringList(TGameDriver&, const TDeck&)> Heard;
};

} // namespace

Q_DECLARE_METATYPE(TKeyCase)
Q_DECLARE_METATYPE(THeardCase)

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs a slot once for each row of the slot with the same name and _data at its end, so
    // the two names have to change together.
    void readingOrder();
    void arrowsMoveToNeighbours();
    void keys_data();
    void keys();
    void keysIgnoredDuringDealAndSlide_data();
    void keysIgnoredDuringDealAndSlide();
    void focusFollowsAGoneCard_data();
    void focusFollowsAGoneCard();
    void focusNamesThePlace();
    void eachActionHeardOnce_data();
    void eachActionHeardOnce();
    void pickEndsWhenItsCardIsBuried();
    void tableAtAGlance();
    void onlyPlacesAreFocusable();
    void ringOnlyOnceKeysAreUsed();
};

// Tab and Shift+Tab visit the stock, "Turn!", the waste and the pyramid row by row; a deal
// leaves the focus on the stock.
void TestKeyboard::readingOrder()
{
    TGameDriver game;
    game.Deal(1);
    QCOMPARE(Focus(), game.Stock());
    // A click on the stock draws a card but leaves the focus on the stock, so the walk below
    // starts from expected[0] and its loop from 1.
    game.Click(game.Stock());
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
    // The button is looked for only after the releases have settled, as the last card drawn is
    // still on its way out of the stock until then.
    game.SettleReleases();
    QVERIFY(game.Form().BtnGiraMazzo->isVisible());
    // With 1 + 11 = 12 cards drawn the stock is empty, so Tab from the last card of row 7 goes
    // round to "Turn!" without a stop on the stock.
    game.Key(Qt::Key_Tab);
    QCOMPARE(Focus(), game.Form().BtnGiraMazzo);
    game.Key(Qt::Key_Tab);
    // Of the twelve cards in the waste only the top one is a stop, so Tab comes to number 12 and
    // not to number 1.
    QCOMPARE(Focus(), game.Waste(12));
}

void TestKeyboard::arrowsMoveToNeighbours()
{
    TGameDriver game;
    game.Deal(1);
    QCOMPARE(Focus(), game.Stock()); // where the deal leaves it
    // Nothing has been drawn yet, so the places are the stock and the seven cards of row 7; Down
    // from the stock picks the first of them.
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
    const auto focusOn = TabTo;
    // Reads WasteCount when it is called, so it means the top card at that moment, also after
    // further draws.
    const auto topWaste = [](TGameDriver& game) -> QWidget* { return game.Waste(WasteCount); };
    // Draws n cards with the mouse, then tabs to the top one. The clicks leave the focus where it
    // was, so the Tab step is needed before a key can act on the waste.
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
                        // StockList keeps the drawn cards at its front and WasteCount says how
                        // many they are. The first draw therefore shows stock[0], and 12 - 1 = 11
                        // cards remain in the pack.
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
            // "Turn!" becomes a stop for Tab once the last card has left the stock, so the
            // releases have to settle before the search for it.
            game.SettleReleases();
            focusOn([](TGameDriver& g) -> QWidget* { return g.Form().BtnGiraMazzo; })(game);
        },
        {Qt::Key_Enter},
        [](TGameDriver& game, const QList<int>&) {
            QCOMPARE(TurnCount, 1);
            QCOMPARE(WasteCount, 0);
            // All twelve cards go back to the stock, which takes the place of the button under the
            // focus; the name heard there has the full count again.
            QCOMPARE(Focus(), game.Stock());
            QCOMPARE(NameOf(Focus()), QStringLiteral("Stock, 12 cards"));
        }};
    QTest::newRow("Enter on a pyramid Re eliminates it; the focus moves on")
        << TKeyCase{[](const TDeck& d) { return IsRe(Row7Card(d, 3)); },
                    focusOn(Row7(3)),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 1);
                        // The count goes up with the key, but the card's widget goes with its
                        // release. Without this wait Slot(7, 3) would still be there.
                        game.SettleReleases();
                        QVERIFY(!game.Slot(7, 3));
                        // The neighbours on both sides still stand and no card is freed, so the
                        // nearest place is card 2 or card 4; the test accepts either.
                        QVERIFY(Focus() == game.Slot(7, 2) || Focus() == game.Slot(7, 4));
                        QVERIFY(game.Form().Narrator->News().startsWith("Eliminated Re of"));
                    }};
    QTest::newRow("Enter on a pyramid card that is no Re does nothing")
        << TKeyCase{[](const TDeck& d) { return !IsRe(Row7Card(d, 3)); },
                    focusOn(Row7(3)),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 0);
                        QCOMPARE(Focus(), game.Slot(7, 3));
                    }};
    // The deal asks that d[0] be no Re, so that only the second card drawn is one and a card is
    // left in the waste to take the focus.
    QTest::newRow("Enter on the top waste Re eliminates it")
        << TKeyCase{[](const TDeck& d) { return IsRe(d[1]) && !IsRe(d[0]); },
                    draws(2),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>& stock) {
                        QCOMPARE(EliminatedCount, 1);
                        // Two cards were drawn, so the Re was at index 1. The list keeps its first
                        // card and everything from index 2 on.
                        QCOMPARE(StockList, QList<int>(stock).mid(0, 1) + stock.mid(2));
                        QCOMPARE(Focus(), game.Waste(1));
                    }};
    // One Enter takes both cards: the top one and the one beneath it are partners, and the list
    // loses its first two entries.
    QTest::newRow("Enter on the top waste card eliminates a waste pair")
        << TKeyCase{[](const TDeck& d) { return PairValues(d[0], d[1]); },
                    draws(2),
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>& stock) {
                        QCOMPARE(EliminatedCount, 2);
                        QCOMPARE(StockList, stock.mid(2));
                        QVERIFY(game.Form().Narrator->News().contains(" and "));
                    }};
    // A card in row 6 lies under two cards of row 7: card c under cards c and c + 1. Pairing cards
    // 1 and 2 therefore uncovers row 6, card 1, still face down.
    QTest::newRow("Enter on an uncovered face-down card turns it")
        << TKeyCase{[](const TDeck& d) { return PairValues(Row7Card(d, 1), Row7Card(d, 2)); },
                    [focusOn](TGameDriver& game) {
                        game.Drag(game.Slot(7, 1), SlotPos[7][2]);
                        focusOn([](TGameDriver& g) -> QWidget* { return g.Slot(6, 1); })(game);
                    },
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>&) {
                        QVERIFY(game.Slot(6, 1)->CardNumber > 0);
                        // Of the 40 cards 12 are in the stock and 7 face up in row 7, which leaves
                        // 21 for the face-down cards. Turning one takes its card out of the pool,
                        // so 20 remain.
                        QCOMPARE(PoolList.size(), 20);
                        QCOMPARE(Focus(), game.Slot(6, 1));
                        QCOMPARE(NameOf(Focus()), CardAccessibleName(game.Slot(6, 1)->CardNumber) +
                                                      ", row 6, card 1");
                    }};
    // Cards 2 and 5 are not neighbours, so the pair frees nothing. It takes three presses of Right
    // to go from one to the other.
    const TDeckTest row7Pair = [](const TDeck& d) {
        return PairValues(Row7Card(d, 2), Row7Card(d, 5));
    };
    QTest::newRow("Space, then Space on a pyramid partner, pairs them")
        << TKeyCase{row7Pair,
                    focusOn(Row7(2)),
                    {Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 2);
                        QVERIFY(!game.Slot(7, 2) && !game.Slot(7, 5));
                        // The focus was on the partner, card 5, when both went, so it is the
                        // neighbours of card 5 that count and not those of card 2, where the pick
                        // began.
                        QVERIFY(Focus() == game.Slot(7, 4) || Focus() == game.Slot(7, 6));
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: 2"));
                        // The news has to end with the count: a freed card would be named after
                        // it, and this pair frees none.
                        QVERIFY2(game.Form().Narrator->News().endsWith(", 2 of 40"),
                                 qPrintable(game.Form().Narrator->News()));
                    }};
    QTest::newRow("Space on a card that is no partner puts the card down")
        << TKeyCase{[](const TDeck& d) { return !PairValues(Row7Card(d, 2), Row7Card(d, 3)); },
                    focusOn(Row7(2)),
                    {Qt::Key_Space, Qt::Key_Right, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 0);
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QCOMPARE(Focus(), game.Slot(7, 3));
                        // Picking a card up by key only marks it. It stays in its slot, so a
                        // refused partner needs no slide back.
                        QCOMPARE(game.Slot(7, 2)->pos(), SlotPos[7][2]);
                    }};
    QTest::newRow("Space on the stock puts a picked card down")
        << TKeyCase{[](const TDeck&) { return true; },
                    focusOn(Row7(1)),
                    {Qt::Key_Space, Qt::Key_Up, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QCOMPARE(Focus(), game.Stock());
                        // Space puts the card down and stops there; unlike Enter, it must not also
                        // draw from the stock it was pressed on.
                        QCOMPARE(WasteCount, 0);
                    }};
    QTest::newRow("Space twice on one card puts it down")
        << TKeyCase{[](const TDeck&) { return true; },
                    focusOn(Row7(4)),
                    {Qt::Key_Space, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QVERIFY(!game.Slot(7, 4)->IsMarked());
                        QCOMPARE(Focus(), game.Slot(7, 4));
                    }};
    QTest::newRow("Esc puts a picked card down and leaves the window open")
        << TKeyCase{[](const TDeck&) { return true; },
                    focusOn(Row7(4)),
                    {Qt::Key_Space, Qt::Key_Escape},
                    [](TGameDriver& game, const QList<int>&) {
                        // Esc has two uses, and the picked card comes first. The window closes on
                        // Esc only when nothing is picked, as the next row shows.
                        QVERIFY(!game.Form().Keyboard->Picked());
                        QVERIFY(game.Form().isVisible());
                        QCOMPARE(NameOf(Focus()), CardAccessibleName(game.Slot(7, 4)->CardNumber) +
                                                      ", row 7, card 4");
                    }};
    QTest::newRow("Esc with nothing picked closes the window") << TKeyCase{
        [](const TDeck&) { return true; },
        focusOn(Row7(4)),
        {Qt::Key_Escape},
        [](TGameDriver& game, const QList<int>&) { QVERIFY(!game.Form().isVisible()); }};
    // Three presses of Tab lead from card 6 to the top of the waste: card 7, round to the stock,
    // then the one card drawn.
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
    // After a move the focus goes to the card the move freed, even where another place lies
    // nearer to the partner.
    const auto reGone = [](int c) {
        // Takes a Re out of row 7 with the mouse and waits until its widget is gone, so that Tab
        // and the arrows no longer stop there in the steps that follow.
        return [c](TGameDriver& game) {
            game.DoubleClick(game.Slot(7, c));
            game.SettleReleases();
        };
    };
    // Card 1 has gone before, so once card 2 goes nothing covers row 6, card 1. The partner is in
    // the waste, where the stock is close by, yet the freed card takes the focus. Backtab reaches
    // the waste from card 2 because card 1 is no longer a stop.
    QTest::newRow("a pyramid card put on the top waste card: the focus on the card it freed")
        << TKeyCase{[](const TDeck& d) {
                        return IsRe(Row7Card(d, 1)) && PairValues(Row7Card(d, 2), d[0]);
                    },
                    [=](TGameDriver& game) {
                        reGone(1)(game);
                        game.Click(game.Stock());
                        focusOn(Row7(2))(game);
                    },
                    {Qt::Key_Space, Qt::Key_Backtab, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        // One Re in the preparation and two cards in the pair make 3.
                        QCOMPARE(EliminatedCount, 3);
                        QCOMPARE(Focus(), game.Slot(6, 1));
                    }};
    QTest::newRow("a Re that frees a card: the focus on that card")
        << TKeyCase{[](const TDeck& d) { return IsRe(Row7Card(d, 1)) && IsRe(Row7Card(d, 2)); },
                    [=](TGameDriver& game) {
                        reGone(1)(game);
                        focusOn(Row7(2))(game);
                    },
                    {Qt::Key_Return},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 2);
                        // The Re covers the card until the release timer takes it.
                        game.SettleReleases();
                        QCoreApplication::processEvents();
                        QCOMPARE(Focus(), game.Slot(6, 1));
                    }};
    // With card 3 gone, taking cards 4 and 2 frees two cards: row 6, card 2 (under 2 and 3) and
    // row 6, card 3 (under 3 and 4). The focus was on card 2, so card 2 of row 6 is the nearer. A
    // single Left is enough, as it passes over the gap.
    QTest::newRow("a pair that frees two cards: the focus on the one nearer the partner")
        << TKeyCase{[](const TDeck& d) {
                        return IsRe(Row7Card(d, 3)) && PairValues(Row7Card(d, 4), Row7Card(d, 2));
                    },
                    [=](TGameDriver& game) {
                        reGone(3)(game);
                        focusOn(Row7(4))(game);
                    },
                    {Qt::Key_Space, Qt::Key_Left, Qt::Key_Space},
                    [](TGameDriver& game, const QList<int>&) {
                        QCOMPARE(EliminatedCount, 3);
                        QCOMPARE(Focus(), game.Slot(6, 2));
                    }};
    // The same pairing the other way round: the waste card is picked first, and the next stop
    // after it is row 7, card 1.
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
    // Searches for a seed whose deck passes the case's test, then deals it, so each run plays the
    // same cards.
    game.Deal(SeedWhere(which.Deal));
    which.Before(game);
    // Copied after the preparing steps, because several checks compare the list with what the keys
    // alone removed from it.
    const QList<int> stockBefore = StockList;
    for (Qt::Key key : which.Keys)
        game.Key(key);
    which.Check(game, stockBefore);
    // Whatever the keys did, the statistics counted nothing and the counters agree.
    QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: %1").arg(EliminatedCount));
}

void TestKeyboard::keysIgnoredDuringDealAndSlide_data()
{
    QTest::addColumn<bool>("duringDeal");
    QTest::newRow("during a deal") << true;
    QTest::newRow("during a slide-back") << false;
}

// Like the mouse's, the keys' moves are ignored while a deal or a slide pauses, not kept for
// later: nothing is focused, drawn or picked, then or after.
void TestKeyboard::keysIgnoredDuringDealAndSlide()
{
    QFETCH(bool, duringDeal);
    TGameDriver game;
    if (!duringDeal)
        game.Deal(1);
    // In the slide case this is the stock; in the deal case no game has been dealt yet, so it is
    // whatever holds the focus in an empty window.
    QWidget* const before = Focus(); // a deal leaves the focus on its stock once it is over
    int pauses = 0;
    QList<QWidget*> focused;
    // Stands in for the pause between animation steps, so the test gets control in the middle of a
    // deal or a slide. It is set after the first deal of the slide case, whose pauses would
    // otherwise be counted. It refers to local variables, which have to live as long as the pauses
    // go on.
    Seams::Sleep = [&](int) {
        // The keys go in once, at the third pause, when the movement is under way. Earlier and
        // later pauses just return.
        if (++pauses != 3)
            return;
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Right, Qt::Key_Space})
            game.Key(key);
        // Noted during the pause itself, since a deal moves the focus to its stock afterwards and
        // would hide a key that had moved it.
        focused << Focus();
    };
    if (duringDeal)
        game.Deal(1);
    else
        game.Drag(game.Slot(7, 1), QPoint(300, 380));
    // The list must hold exactly one entry, so this also fails when fewer than three pauses came
    // and the keys were never pressed.
    QCOMPARE(focused, QList<QWidget*>{before});
    // Checked once the movement is over: a key that had been kept for later would by now have
    // drawn or picked a card.
    QCOMPARE(WasteCount, 0);
    QVERIFY(!game.Form().Keyboard->Picked());
}

// The mouse takes the focused card away: the focus goes to the card the move freed, else to
// the nearest place.
void TestKeyboard::focusFollowsAGoneCard_data()
{
    QTest::addColumn<int>("dragged");
    // The number is the column of the card dragged onto card 3. Cards 3 and 6 share no card above
    // them, while cards 3 and 4 together cover row 6, card 3.
    QTest::newRow("a pair far apart: the nearest place") << 6;
    QTest::newRow("a pair of neighbours: the card it freed") << 4;
}

void TestKeyboard::focusFollowsAGoneCard()
{
    QFETCH(int, dragged);
    // The seed is searched for in each row, since the two rows need different cards to be
    // partners.
    const unsigned seed =
        SeedWhere([=](const TDeck& d) { return PairValues(Row7Card(d, 3), Row7Card(d, dragged)); });
    TGameDriver game;
    game.Deal(seed);
    // Nothing has been drawn, so Tab goes from the stock straight to row 7, and three presses
    // reach card 3.
    for (int i = 0; i < 3; ++i)
        game.Key(Qt::Key_Tab);
    QCOMPARE(Focus(), game.Slot(7, 3));
    // The focused card is the one dropped on, so it goes although the mouse was holding another.
    game.Drag(game.Slot(7, dragged), SlotPos[7][3]);
    QCOMPARE(EliminatedCount, 2);
    QCoreApplication::processEvents(); // the focus moves once the move is over
    if (dragged == 4)
        QCOMPARE(Focus(), game.Slot(6, 3));
    else
        QVERIFY(Focus() == game.Slot(7, 2) || Focus() == game.Slot(7, 4));
}

// Every move of the focus is heard as the place it lands on, with what the place is and where.
void TestKeyboard::focusNamesThePlace()
{
    const unsigned seed = SeedWhere([](const TDeck& d) { return !IsRe(d[0]); });
    TGameDriver game;
    game.Deal(seed);
    // Set up after the deal, so the list starts with the first key and not with the landing on the
    // stock.
    const THeard heard;
    game.Key(Qt::Key_Return); // on the stock, where the deal left the focus
    game.Key(Qt::Key_Tab);
    game.Key(Qt::Key_Backtab);
    game.Key(Qt::Key_Backtab);
    // Gives the deck of the same seed, so the expected names come from the deal and not from the
    // widgets under test.
    const TDeck deck = DeckOf(seed);
    const QString top = "Top of waste: " + CardAccessibleName(deck[0]);
    // The four keys give four lines: the draw lands on the waste, Tab on row 7, card 1, and two
    // Backtabs on the waste again and on the stock, now at 12 - 1 = 11 cards.
    QCOMPARE(THeard::Lines(),
             (QStringList{top, CardAccessibleName(Row7Card(deck, 1)) + ", row 7, card 1", top,
                          "Stock, 11 cards"}));
    // Face-down cards of one row are told apart by where they lie in it.
    QCOMPARE(NameOf(game.Slot(6, 2)), QStringLiteral("Face-down card, row 6, card 2"));
    QCOMPARE(NameOf(game.Slot(6, 3)), QStringLiteral("Face-down card, row 6, card 3"));
    QCOMPARE(THeard::Changes(), 0); // names are asked for, never pushed
}

void TestKeyboard::eachActionHeardOnce_data()
{
    QTest::addColumn<THeardCase>("which");
    const TDeckTest any = [](const TDeck&) { return true; };
    const auto tabTo = TabTo;
    const auto keys = [](QList<Qt::Key> list) {
        return [list](TGameDriver& game) {
            for (Qt::Key key : list)
                game.Key(key);
        };
    };
    const auto card = [](const TDeck& d, int c) { return CardAccessibleName(Row7Card(d, c)); };
    // Used where more than one place would do. It ties the last line heard to the place that
    // really has the focus, without saying which one that is.
    const auto landing = [] { return NameOf(Focus()); };
    // Neighbours this time, so that the pair frees row 6, card 3 and the news has an uncovered
    // card to name.
    const TDeckTest row7Pair = [](const TDeck& d) {
        return PairValues(Row7Card(d, 3), Row7Card(d, 4));
    };

    QTest::newRow("Tab before the first game: the hint")
        << THeardCase{nullptr, nullptr, keys({Qt::Key_Tab}), [](TGameDriver&, const TDeck&) {
                          return QStringList{"No game yet: F2 deals a new game"};
                      }};
    // The deal is the action itself, so its news is heard. The table's hint goes during this row,
    // which is the change THeard leaves out of its count.
    QTest::newRow("F2: the news, then the stock")
        << THeardCase{nullptr, nullptr, [](TGameDriver& game) { game.Deal(1); },
                      [](TGameDriver&, const TDeck&) {
                          return QStringList{"New game dealt", "Stock, 12 cards"};
                      }};
    QTest::newRow("Space picks a card up") << THeardCase{
        any, tabTo(Row7(2)), keys({Qt::Key_Space}),
        [card](TGameDriver&, const TDeck& d) { return QStringList{card(d, 2) + " picked up"}; }};
    QTest::newRow("Esc puts it down") << THeardCase{
        any,
        [=](TGameDriver& game) {
            tabTo(Row7(2))(game);
            game.Key(Qt::Key_Space);
        },
        keys({Qt::Key_Escape}),
        [card](TGameDriver&, const TDeck& d) { return QStringList{card(d, 2) + " put down"}; }};
    QTest::newRow("Space on a card that is no partner") << THeardCase{
        [](const TDeck& d) { return !PairValues(Row7Card(d, 2), Row7Card(d, 3)); }, tabTo(Row7(2)),
        keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Space}),
        [card](TGameDriver&, const TDeck& d) {
            // Three lines for three keys: the pick, the place Right lands on, and the refusal. The
            // refusal names card 2, which was put down, and not card 3, where the focus stays.
            return QStringList{card(d, 2) + " picked up", card(d, 3) + ", row 7, card 3",
                               "Not a pair: " + card(d, 2) + " put down"};
        }};
    QTest::newRow("Space on the partner: what went, then where the focus is")
        << THeardCase{row7Pair,
                      [=](TGameDriver& game) {
                          tabTo(Row7(3))(game);
                          game.Key(Qt::Key_Space);
                          game.Key(Qt::Key_Right);
                      },
                      keys({Qt::Key_Space}),
                      [=](TGameDriver&, const TDeck& d) {
                          // The news comes first and the new place second. Heard in the other
                          // order, the listener would be told of a place before knowing why the
                          // focus had moved.
                          return QStringList{"Eliminated " + card(d, 3) + " and " + card(d, 4) +
                                                 ", 2 of 40, uncovered row 6, card 3",
                                             landing()};
                      }};
    // Card 2 still stands between them and covers row 6, cards 1 and 2, so the news ends at the
    // count.
    QTest::newRow("a pair that frees no card: nothing uncovered") << THeardCase{
        [](const TDeck& d) { return PairValues(Row7Card(d, 1), Row7Card(d, 3)); },
        [=](TGameDriver& game) {
            tabTo(Row7(1))(game);
            game.Key(Qt::Key_Space);
            game.Key(Qt::Key_Right);
            game.Key(Qt::Key_Right);
        },
        keys({Qt::Key_Space}),
        [=](TGameDriver&, const TDeck& d) {
            return QStringList{"Eliminated " + card(d, 1) + " and " + card(d, 3) + ", 2 of 40",
                               landing()};
        }};
    QTest::newRow("a Re whose neighbour went before: the card it frees") << THeardCase{
        [](const TDeck& d) {
            // The drag takes cards 2 and 3, and the Re in card 1 is then the last to cover row 6,
            // card 1. Two cards and one make the 3 of 40 in the news.
            return IsRe(Row7Card(d, 1)) && PairValues(Row7Card(d, 2), Row7Card(d, 3));
        },
        [=](TGameDriver& game) {
            game.Drag(game.Slot(7, 2), SlotPos[7][3]);
            tabTo(Row7(1))(game);
        },
        [](TGameDriver& game) {
            game.Key(Qt::Key_Return);
            // Part of the action and not of the preparation: the second line, the freed card's
            // name, is heard only when the release timer has taken the Re.
            game.SettleReleases(); // the focus moves on as the Re goes
            QCoreApplication::processEvents();
        },
        [=](TGameDriver& game, const TDeck& d) {
            return QStringList{"Eliminated " + card(d, 1) + ", 3 of 40, uncovered row 6, card 1",
                               NameOf(game.Slot(6, 1))};
        }};
    QTest::newRow("Enter on a card that does not go alone")
        << THeardCase{[](const TDeck& d) { return !IsRe(Row7Card(d, 1)); }, tabTo(Row7(1)),
                      keys({Qt::Key_Return}),
                      [card](TGameDriver&, const TDeck& d) {
                          // The focus does not move and nothing is eliminated, so this refusal is
                          // the sole answer the key gets.
                          return QStringList{card(d, 1) + " does not go alone"};
                      }};
    QTest::newRow("Enter on a face-down card turns it") << THeardCase{
        row7Pair,
        [=](TGameDriver& game) {
            game.Drag(game.Slot(7, 3), SlotPos[7][4]);
            tabTo([](TGameDriver& g) -> QWidget* { return g.Slot(6, 3); })(game);
        },
        keys({Qt::Key_Return}),
        [](TGameDriver& game, const TDeck&) {
            // The number is read from the slot after the action, when the card is face up. The
            // focus was on the card already, so no line repeats its place.
            return QStringList{"Turned " + CardAccessibleName(game.Slot(6, 3)->CardNumber)};
        }};
    // Row 7 is the lowest, so the arrow has nowhere to go. The focus stays, and the news tells the
    // player that the key was received.
    QTest::newRow("an arrow with no place that way")
        << THeardCase{any, tabTo(Row7(1)), keys({Qt::Key_Down}), [](TGameDriver&, const TDeck&) {
                          return QStringList{"Nothing further down"};
                      }};
    // A single line serves as both news and landing: the stock's name with its 12 cards already
    // says that the waste was turned back.
    QTest::newRow("Enter on Turn!: the stock") << THeardCase{
        any,
        [=](TGameDriver& game) {
            for (int i = 0; i < 12; ++i)
                game.Click(game.Stock());
            game.SettleReleases();
            tabTo([](TGameDriver& g) -> QWidget* { return g.Form().BtnGiraMazzo; })(game);
        },
        keys({Qt::Key_Return}),
        [](TGameDriver&, const TDeck&) { return QStringList{"Stock, 12 cards"}; }};
    const auto lossThenStock = [](TGameDriver&, const TDeck&) {
        return QStringList{"Game counted as lost, new game dealt", "Stock, 12 cards"};
    };
    // Not one card has been moved, only the focus, and the dealt game still counts as lost when F2
    // replaces it.
    QTest::newRow("F2 over a game in progress: the loss, the news, then the stock once")
        << THeardCase{any, tabTo(Row7(2)), keys({Qt::Key_F2}), lossThenStock};
    // Putting the card down is heard before the loss, so the pick ends while its card is still on
    // the table.
    QTest::newRow("F2 with a card picked: put down, then the new game") << THeardCase{
        any,
        [=](TGameDriver& game) {
            tabTo(Row7(2))(game);
            game.Key(Qt::Key_Space);
        },
        keys({Qt::Key_F2}),
        [card](TGameDriver&, const TDeck& d) {
            return QStringList{card(d, 2) + " put down", "Game counted as lost, new game dealt",
                               "Stock, 12 cards"};
        }};
    // All twelve cards are drawn, so the picked top card is d[11]. Backtab goes from the waste to
    // "Turn!", the stop before it, and Enter there has to end the pick before the card goes back
    // to the stock.
    QTest::newRow("Turn! with the top waste card picked: put down, then the stock") << THeardCase{
        any,
        [=](TGameDriver& game) {
            for (int i = 0; i < 12; ++i)
                game.Click(game.Stock());
            game.SettleReleases();
            tabTo([](TGameDriver& g) -> QWidget* { return g.Waste(WasteCount); })(game);
            game.Key(Qt::Key_Space);
            game.Key(Qt::Key_Backtab);
            QCOMPARE(Focus(), game.Form().BtnGiraMazzo);
        },
        keys({Qt::Key_Return}),
        [](TGameDriver&, const TDeck& d) {
            return QStringList{CardAccessibleName(d[11]) + " put down", "Stock, 12 cards"};
        }};
    // The mouse's moves are heard in the same words as the keys'.
    const auto pairNews = [=](const TDeck& d) {
        return "Eliminated " + card(d, 3) + " and " + card(d, 4) +
               ", 2 of 40, uncovered row 6, card 3";
    };
    // The rows that use this begin with the focus on card 3, the card dragged, so both the news
    // and a landing are due. The count is checked before the releases, as the pair is made at the
    // drop.
    const auto dropOnTheFocusedCard = [](TGameDriver& game) {
        game.Drag(game.Slot(7, 3), SlotPos[7][4]);
        QCOMPARE(EliminatedCount, 2);
        game.SettleReleases();
    };
    const auto newsThenLanding = [=](TGameDriver&, const TDeck& d) {
        return QStringList{pairNews(d), landing()};
    };
    QTest::newRow("a mouse drop on the focused card: the news, then where the focus lands")
        << THeardCase{row7Pair, tabTo(Row7(3)), dropOnTheFocusedCard, newsThenLanding};
    // With no preparing step the focus is on the stock, where the deal left it. It has no reason
    // to move, so no second line follows.
    QTest::newRow("a mouse drag that pairs, the focus elsewhere: the news alone") << THeardCase{
        row7Pair, nullptr, [](TGameDriver& game) { game.Drag(game.Slot(7, 3), SlotPos[7][4]); },
        [=](TGameDriver&, const TDeck& d) { return QStringList{pairNews(d)}; }};
    // The focus stays on the stock, so the line is news and not a landing. Nothing lies beneath
    // the first card, so the name has no "on" part.
    QTest::newRow("a click on the stock: the card drawn")
        << THeardCase{any, nullptr, [](TGameDriver& game) { game.Click(game.Stock()); },
                      [](TGameDriver&, const TDeck& d) {
                          return QStringList{"Top of waste: " + CardAccessibleName(d[0])};
                      }};
    // Eleven draws go unheard; the twelfth empties the stock under the focus. That gives one line,
    // with the new top d[11] and the card it covers, d[10], and the drawn card must not be named
    // twice.
    QTest::newRow("the stock's last card clicked, the focus on the stock: the card drawn, once")
        << THeardCase{any,
                      [](TGameDriver& game) {
                          for (int i = 0; i < 11; ++i)
                              game.Click(game.Stock());
                      },
                      [](TGameDriver& game) {
                          game.Click(game.Stock());
                          game.SettleReleases();
                      },
                      [](TGameDriver&, const TDeck& d) {
                          return QStringList{"Top of waste: " + CardAccessibleName(d[11]) +
                                             ", on " + CardAccessibleName(d[10])};
                      }};
    // Cards 2 and 4 still cover the cards above, so nothing is uncovered. The focus is on the
    // stock and stays there, which leaves the news alone.
    QTest::newRow("a double-click on a Re")
        << THeardCase{[](const TDeck& d) { return IsRe(Row7Card(d, 3)); }, nullptr,
                      [](TGameDriver& game) {
                          game.DoubleClick(game.Slot(7, 3));
                          game.SettleReleases();
                      },
                      [=](TGameDriver&, const TDeck& d) {
                          return QStringList{"Eliminated " + card(d, 3) + ", 1 of 40"};
                      }};
    // The news names the lower card, d[0], before the top one, although the double-click is on the
    // top one.
    QTest::newRow("a double-click on the waste pair")
        << THeardCase{[](const TDeck& d) { return PairValues(d[0], d[1]); },
                      [](TGameDriver& game) {
                          game.Click(game.Stock());
                          game.Click(game.Stock());
                      },
                      [](TGameDriver& game) {
                          game.DoubleClick(game.Waste(2));
                          game.SettleReleases();
                      },
                      [](TGameDriver&, const TDeck& d) {
                          return QStringList{"Eliminated " + CardAccessibleName(d[0]) + " and " +
                                             CardAccessibleName(d[1]) + ", 2 of 40"};
                      }};
    // Here the focus is on a pyramid card and has no cause to move, so the stock has to be heard
    // as news.
    QTest::newRow("Turn! by mouse: the stock")
        << THeardCase{any,
                      [=](TGameDriver& game) {
                          for (int i = 0; i < 12; ++i)
                              game.Click(game.Stock());
                          game.SettleReleases();
                          tabTo(Row7(1))(game);
                      },
                      [](TGameDriver& game) { game.Click(game.Form().BtnGiraMazzo); },
                      [](TGameDriver&, const TDeck&) { return QStringList{"Stock, 12 cards"}; }};
    // Here the button goes from under the focus. The move would be heard twice if the stock were
    // both announced and landed on, so one line is the point of this row.
    QTest::newRow("Turn! by mouse with the focus on it: the stock, once") << THeardCase{
        any,
        [=](TGameDriver& game) {
            for (int i = 0; i < 12; ++i)
                game.Click(game.Stock());
            game.SettleReleases();
            tabTo([](TGameDriver& g) -> QWidget* { return g.Form().BtnGiraMazzo; })(game);
        },
        [](TGameDriver& game) { game.Click(game.Form().BtnGiraMazzo); },
        [](TGameDriver&, const TDeck&) { return QStringList{"Stock, 12 cards"}; }};
    QTest::newRow("a click that turns a face-down card") << THeardCase{
        row7Pair, [](TGameDriver& game) { game.Drag(game.Slot(7, 3), SlotPos[7][4]); },
        [](TGameDriver& game) { game.Click(game.Slot(6, 3)); },
        [](TGameDriver& game, const TDeck&) {
            return QStringList{"Turned " + CardAccessibleName(game.Slot(6, 3)->CardNumber)};
        }};
}

// Each action is heard once, at once: what it did, then where the focus is when it moved.
void TestKeyboard::eachActionHeardOnce()
{
    QFETCH(THeardCase, which);
    TGameDriver game;
    // The value for cases without a deal of their own; it matches the seed that the F2 row deals
    // in its action.
    unsigned seed = 1;
    if (which.Deal) {
        seed = SeedWhere(which.Deal);
        game.Deal(seed);
    }
    if (which.Before)
        which.Before(game);
    // From here on everything is heard, so this line must stay between the preparing steps and the
    // action.
    const THeard heard;
    // Watches the window's Moved signal during the action alone, as the spy is made after the
    // preparation.
    QSignalSpy moves(&game.Form(), &TFormTable::Moved);
    which.Act(game);
    // Lets the focus move that follows a mouse move take place before the lines are compared.
    QCoreApplication::processEvents();
    // Leaves the lines and the final place in the test output, which shows what was really heard
    // when a comparison fails.
    qDebug() << THeard::Lines() << NameOf(QApplication::focusWidget());
    QCOMPARE(THeard::Lines(), which.Heard(game, DeckOf(seed)));
    // Not every action is a move: a pick, a refusal or an arrow may report none, so 0 is allowed
    // too.
    QVERIFY(moves.count() <= 1); // an action reports one move at most
    QCOMPARE(THeard::Changes(), 0);
    // Catches an Esc that was meant for a picked card but closed the window as well.
    QVERIFY(game.Form().isVisible());
}

// A card picked up with Space and then buried under a card drawn is put down: no mark hidden
// under the new top card, no Esc spent on it, and no news of a pair that was refused.
void TestKeyboard::pickEndsWhenItsCardIsBuried()
{
    // Row 7, card 1 pairs with the first card drawn, so a pick left over on it would eliminate a
    // pair below. It does not pair with the second card, and that one is no Re, so the new top
    // gives no other reason for a card to go.
    const unsigned seed = SeedWhere([](const TDeck& d) {
        return PairValues(Row7Card(d, 1), d[0]) && !IsRe(d[1]) && !PairValues(Row7Card(d, 1), d[1]);
    });
    const TDeck deck = DeckOf(seed);
    TGameDriver game;
    game.Deal(seed);
    game.Key(Qt::Key_Return); // on the stock: the first card drawn has the focus
    // Kept because Waste(1) is looked at again after it has been covered, to see that its mark is
    // gone.
    TImageVesk* buried = game.Waste(1);
    game.Key(Qt::Key_Space);
    QCOMPARE(game.Form().Keyboard->Picked(), buried);
    const THeard heard;
    game.Key(Qt::Key_Left); // the stock
    // Draws the second card by key, over the one still picked.
    game.Key(Qt::Key_Return);
    QVERIFY(!game.Form().Keyboard->Picked());
    QVERIFY(!buried->IsMarked());
    // The pick ends before the new top card is named, and the arrow's landing on the stock comes
    // ahead of both.
    QCOMPARE(THeard::Lines(),
             (QStringList{"Stock, 11 cards", CardAccessibleName(deck[0]) + " put down",
                          "Top of waste: " + CardAccessibleName(deck[1]) + ", on " +
                              CardAccessibleName(deck[0])}));
    // Space on the buried card's partner picks the partner up; nothing is eliminated.
    for (int i = 0; i < 40 && Focus() != game.Slot(7, 1); ++i)
        game.Key(Qt::Key_Tab);
    // A pick still held on the buried card would make this Space complete a pair; with none held,
    // it starts a new pick on card 1.
    game.Key(Qt::Key_Space);
    QCOMPARE(EliminatedCount, 0);
    QCOMPARE(game.Form().Keyboard->Picked(), game.Slot(7, 1));
    QCOMPARE(game.Form().Narrator->News(), CardAccessibleName(Row7Card(deck, 1)) + " picked up");
    // Esc puts that card down, and the next Esc closes the window.
    game.Key(Qt::Key_Escape);
    // The first Esc is used up by the pick just made. If the buried card's pick had lingered as
    // well, the next Esc would go to that and the window would stay open.
    QVERIFY(game.Form().isVisible());
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
}

// T says every place a player can act on, then the counters; C the counters alone. Neither
// moves the focus.
void TestKeyboard::tableAtAGlance()
{
    TGameDriver game;
    game.Key(Qt::Key_T);
    QCOMPARE(game.Form().Narrator->News(), QStringLiteral("No game yet: F2 deals a new game"));
    const unsigned seed = SeedWhere([](const TDeck& d) { return !IsRe(d[1]); });
    const TDeck d = DeckOf(seed);
    game.Deal(seed);
    game.Click(game.Stock());
    game.Click(game.Stock());
    QWidget* const focus = Focus();
    // Two draws leave 12 - 2 = 10 in the pack. The last counter is read from the panel and
    // trimmed, since the panels' texts begin with a space.
    const QString counters = QStringLiteral("Eliminated: 0, Remains: 31, In pack: 10, Turns: 0, ") +
                             game.Panel(4).trimmed();
    game.Key(Qt::Key_C);
    QCOMPARE(game.Form().Narrator->News(), counters);
    game.Key(Qt::Key_T);
    // The top card's name mentions the card beneath it, which is no place of its own and so has no
    // entry in the list.
    QStringList places{"Stock, 10 cards", "Top of waste: " + CardAccessibleName(d[1]) + ", on " +
                                              CardAccessibleName(d[0])};
    // Row 7 has as many cards as the pyramid has rows, so Rows also serves as the number of
    // columns here. The face-down cards above are covered and must not be named.
    for (int c = 1; c <= Rows; ++c)
        places << CardAccessibleName(Row7Card(d, c)) + QStringLiteral(", row 7, card %1").arg(c);
    QCOMPARE(game.Form().Narrator->News(), places.join("; ") + "; " + counters);
    QCOMPARE(Focus(), focus);
}

// Screen readers are told which cards can take the focus (the places the keys reach) and
// which act on Enter.
void TestKeyboard::onlyPlacesAreFocusable()
{
    TGameDriver game;
    // Before the first game the table holds the focus, named by the hint.
    QWidget* table = game.Form().PanelGioco;
    QCOMPARE(Focus(), table);
    QCOMPARE(NameOf(table), QStringLiteral("No game yet: F2 deals a new game"));
    game.Deal(5);
    // Once there are cards to act on, the table itself must drop out of the Tab order, and its
    // hint goes with it.
    QCOMPARE(table->focusPolicy(), Qt::NoFocus);
    QVERIFY(NameOf(table).isEmpty());
    // Two draws give one waste card on top and one buried, so both answers can be checked.
    game.Click(game.Stock());
    game.Click(game.Stock());
    const auto focusable = [](QWidget* card) {
        // Asks the accessible interface and not the widget's focus policy, as this state is what a
        // screen reader is given.
        return QAccessible::queryAccessibleInterface(card)->state().focusable;
    };
    QVERIFY(focusable(game.Stock()));
    QVERIFY(focusable(game.Waste(2)));
    QVERIFY(!focusable(game.Waste(1)));
    QVERIFY(focusable(game.Slot(7, 1)));
    // Still covered by cards 1 and 2 of row 7, so no key reaches it.
    QVERIFY(!focusable(game.Slot(6, 1)));
    // A role word only for the stock, which draws on Enter. A face-down card has a card's
    // role too: screen readers keep the role first read, and would call it a button when up.
    const auto role = [](QWidget* card) {
        return QAccessible::queryAccessibleInterface(card)->role();
    };
    QCOMPARE(role(game.Stock()), QAccessible::Button);
    QCOMPARE(role(game.Slot(6, 1)), QAccessible::Client);
    QCOMPARE(role(game.Slot(7, 1)), QAccessible::Client);
    QCOMPARE(role(game.Waste(2)), QAccessible::Client);
}

// The focus ring shows once the keyboard is in use; the mark shows on a picked card.
void TestKeyboard::ringOnlyOnceKeysAreUsed()
{
    TGameDriver game;
    game.Deal(3);
    TImageVesk* card = game.Slot(7, 1);
    // Taken right after the deal, before any key, as the picture to compare with.
    const QImage plain = card->grab().toImage();
    game.Key(Qt::Key_Tab);
    // Tab has already gone from the stock to card 1, the first stop with an empty waste. Down
    // finds nothing below row 7, so the focus stays there and both kinds of key have been used.
    game.Key(Qt::Key_Down);
    QCOMPARE(Focus(), card);
    const QImage ringed = card->grab().toImage();
    QVERIFY(ringed != plain);
    game.Key(Qt::Key_Space);
    const QImage marked = card->grab().toImage();
    // Compared with the ringed picture and not the plain one, so the mark has to add something
    // that the ring does not show.
    QVERIFY(marked != ringed);
    // A point 3 pixels in from the left edge, where the mark's orange has to appear. Changing the
    // mark's width or colour means changing this line.
    QCOMPARE(marked.pixelColor(3, 50), QColor(255, 140, 0));
}

ADD_TEST_CLASS(TestKeyboard);

#include "test_keyboard.moc"
