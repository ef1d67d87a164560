// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played to victory through the mouse: a small search finds a winning line for
// a seeded deal, then the test plays it with clicks, drags and double-clicks.
#include "Cards.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Layout.h"
#include "Stats.h"
#include "TBevelPanel.h"
#include "TShadowLabel.h"
#include "TSpeedButton.h"
#include "TableHelpers.h"
#include "TestRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <set>

namespace {

// Solves a deal on a model of the table, then replays the solution on the real one. StartOf builds
// a TPosition from the deck, TSearch explores it depth first and leaves the winning moves in Line,
// and the test hands each TStep to Play or PlayByKeys. The model must follow the game's rules and
// its order of turning cards, or the replay drifts away from the plan. A new kind of move has to
// be offered in Moves and handled in Apply and in both players.
enum class TMove { Flip, PyramidRe, PyramidPair, PyramidOnWaste, WasteRe, WastePair, Draw, Turn };

// r and c name the pyramid cell acted on, and r2 and c2 the partner in a PyramidPair. Moves that
// concern only the stock or the waste leave them at 0.
struct TStep
{
    TMove move;
    int r = 0, c = 0, r2 = 0, c2 = 0;
};

// The table as the search sees it: pyramid cells hold a card (face up), 0 (empty) or -1
// (face down); face-down cards show the pool's cards in the order they are turned.
struct TPosition
{
    // Rows and columns count from 1, and row r uses cells 1 to r.
    std::array<std::array<int, 8>, 8> pyramid{};
    std::vector<int> stock; // the waste, bottom to top, then the stock
    int waste = 0, pool = 0, turns = 0, eliminated = 0;

    // A cell is free once both cells below it are empty: (6, 3) needs (7, 3) and (7, 4) at 0. Row
    // 7 is answered first, since there is no row 8 to read.
    bool Free(int r, int c) const
    {
        return r == 7 || (!pyramid[r + 1][c] && !pyramid[r + 1][c + 1]);
    }
    // Adding 2 turns face down into 1, empty into 2 and card 10 into 12, so each cell takes one
    // character. The eliminated count can be left out: it is 40 less the cards still in the
    // pyramid and the stock.
    std::string Key() const
    {
        std::string key;
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c <= r; ++c)
                key += char(pyramid[r][c] + 2);
        key += char(waste) + std::string(stock.begin(), stock.end()) + char(pool) + char(turns);
        return key;
    }
};

class TSearch
{
public:
    TSearch(const TDeck& deck, int maxTurns) : m_deck(deck), m_maxTurns(maxTurns) {}

    // Only the node count starts afresh. Line and m_seen keep their contents, so an object serves
    // one solve.
    bool Solve(TPosition start)
    {
        m_nodes = 0;
        return Search(start);
    }
    std::vector<TStep> Line;

private:
    // False means either that no win was found from here or that the limit of 300000 visits was
    // reached; the caller skips the deal in both cases. A position met before is not explored
    // again. Each failed step is popped, so on success Line holds exactly the moves from the start
    // to the win.
    bool Search(const TPosition& p)
    {
        if (p.eliminated == 40)
            return true;
        if (++m_nodes > 300000 || !m_seen.insert(p.Key()).second)
            return false;
        for (const TStep& step : Moves(p)) {
            Line.push_back(step);
            if (Search(Apply(p, step)))
                return true;
            Line.pop_back();
        }
        return false;
    }

    // Eliminations come first, then flips, then drawing or turning, and the search tries them in
    // that order. Face-up cards need no Free test: they lie in row 7 or were flipped when free,
    // and emptied cells never fill again.
    std::vector<TStep> Moves(const TPosition& p) const
    {
        std::vector<TStep> moves;
        const int top = p.waste > 0 ? p.stock[p.waste - 1] : 0;
        std::vector<std::pair<int, int>> faceUp;
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c <= r; ++c) {
                const int card = p.pyramid[r][c];
                if (card > 0)
                    faceUp.push_back({r, c});
                if (card > 0 && IsRe(card))
                    moves.push_back({TMove::PyramidRe, r, c});
                if (card > 0 && top && PyramidPair(card, top))
                    moves.push_back({TMove::PyramidOnWaste, r, c});
            }
        // The ordering test gives each pair once and keeps a card from pairing with itself.
        for (auto [r, c] : faceUp)
            for (auto [r2, c2] : faceUp)
                if (std::pair(r, c) < std::pair(r2, c2) &&
                    PyramidPair(p.pyramid[r][c], p.pyramid[r2][c2]))
                    moves.push_back({TMove::PyramidPair, r, c, r2, c2});
        if (top && IsRe(top))
            moves.push_back({TMove::WasteRe});
        else if (p.waste >= 2 && WastePair(top, p.stock[p.waste - 2]))
            moves.push_back({TMove::WastePair});
        for (int r = 1; r < 7; ++r)
            for (int c = 1; c <= r; ++c)
                if (p.pyramid[r][c] == -1 && p.Free(r, c))
                    moves.push_back({TMove::Flip, r, c});
        if (p.waste < int(p.stock.size()))
            moves.push_back({TMove::Draw});
        else if (!p.stock.empty() && p.turns < m_maxTurns)
            moves.push_back({TMove::Turn});
        return moves;
    }

    TPosition Apply(TPosition p, const TStep& s) const
    {
        // Removes the top waste entries and closes the gap. With 5 on the waste and a count of 2,
        // indexes 3 and 4 go, 3 stay, and the next undrawn card moves to index 3.
        auto dropTop = [&p](int count) {
            p.stock.erase(p.stock.begin() + p.waste - count, p.stock.begin() + p.waste);
            p.waste -= count;
        };
        switch (s.move) {
        case TMove::Flip:
            // The card depends on how many were turned before, not on the cell.
            p.pyramid[s.r][s.c] = PoolCard(m_deck, p.pool++);
            break;
        case TMove::PyramidRe:
            p.pyramid[s.r][s.c] = 0, p.eliminated += 1;
            break;
        case TMove::PyramidPair:
            p.pyramid[s.r][s.c] = p.pyramid[s.r2][s.c2] = 0, p.eliminated += 2;
            break;
        case TMove::PyramidOnWaste:
            p.pyramid[s.r][s.c] = 0, dropTop(1), p.eliminated += 2;
            break;
        case TMove::WasteRe:
            dropTop(1), p.eliminated += 1;
            break;
        case TMove::WastePair:
            dropTop(2), p.eliminated += 2;
            break;
        case TMove::Draw:
            ++p.waste;
            break;
        case TMove::Turn:
            p.waste = 0, ++p.turns;
            break;
        }
        return p;
    }

    TDeck m_deck;
    int m_maxTurns;
    long m_nodes = 0;
    std::set<std::string> m_seen;
};

TPosition StartOf(const TDeck& deck)
{
    TPosition p;
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= r; ++c)
            p.pyramid[r][c] = -1;
    for (int c = 1; c <= 7; ++c)
        p.pyramid[7][c] = Row7Card(deck, c);
    p.stock.assign(deck.begin(), deck.begin() + 12);
    return p;
}

void Play(TGameDriver& game, const TStep& s)
{
    const QPoint waste(88, 19);
    switch (s.move) {
    case TMove::Flip:
        game.Click(game.Slot(s.r, s.c));
        break;
    case TMove::PyramidRe:
        game.DoubleClick(game.Slot(s.r, s.c));
        break;
    case TMove::PyramidPair:
        game.Drag(game.Slot(s.r, s.c), SlotPos[s.r2][s.c2]);
        break;
    case TMove::PyramidOnWaste:
        game.Drag(game.Slot(s.r, s.c), waste);
        break;
    case TMove::WasteRe:
    case TMove::WastePair:
        game.DoubleClick(game.Waste(WasteCount));
        break;
    case TMove::Draw:
        game.Click(game.Stock());
        break;
    case TMove::Turn:
        game.Click(game.Form().BtnGiraMazzo);
        break;
    }
    // Cards just eliminated leave the table only on a release tick, which must pass before the
    // next step looks up its images.
    game.SettleReleases();
}

// Moves the keyboard focus to a place: with the arrows towards it while they bring it
// closer, then with Tab.
void KeyTo(TGameDriver& game, QWidget* place)
{
    const auto distance = [place] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? (place->geometry().center() - focus->geometry().center()).manhattanLength()
                     : 1 << 20;
    };
    // The arrow follows the longer axis: an offset of (-60, 20) presses Left. Without a focus,
    // Right is pressed to gain one, and the progress check is skipped for that try.
    for (int tries = 0; tries < 12 && QApplication::focusWidget() != place; ++tries) {
        QWidget* focus = QApplication::focusWidget();
        const QPoint d = focus ? place->geometry().center() - focus->geometry().center() : QPoint();
        const int before = distance();
        game.Key(!focus                              ? Qt::Key_Right
                 : std::abs(d.x()) > std::abs(d.y()) ? (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                                     : (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up));
        if (focus && distance() >= before)
            break;
    }
    for (int tries = 0; tries < 40 && QApplication::focusWidget() != place; ++tries)
        game.Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), place);
}

// The same moves with keys alone: Enter where a click or double-click acts, Space to put
// one card on another.
void PlayByKeys(TGameDriver& game, const TStep& s)
{
    QWidget* waste = game.Waste(WasteCount);
    switch (s.move) {
    case TMove::Flip:
    case TMove::PyramidRe:
        KeyTo(game, game.Slot(s.r, s.c));
        game.Key(Qt::Key_Return);
        break;
    case TMove::PyramidPair:
    case TMove::PyramidOnWaste:
        KeyTo(game, game.Slot(s.r, s.c));
        game.Key(Qt::Key_Space);
        KeyTo(game, s.move == TMove::PyramidPair ? game.Slot(s.r2, s.c2) : waste);
        game.Key(Qt::Key_Space);
        break;
    case TMove::WasteRe:
    case TMove::WastePair:
        KeyTo(game, waste);
        game.Key(Qt::Key_Return);
        break;
    case TMove::Draw:
        KeyTo(game, game.Stock());
        game.Key(Qt::Key_Return);
        break;
    case TMove::Turn:
        KeyTo(game, game.Form().BtnGiraMazzo);
        game.Key(Qt::Key_Return);
        break;
    }
    game.SettleReleases();
}

} // namespace

class TestWholeGames : public QObject
{
    Q_OBJECT
private slots:
    void playToVictory_data();
    void playToVictory();
};

void TestWholeGames::playToVictory_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("with the mouse") << false;
    QTest::newRow("with keys alone") << true;
}

void TestWholeGames::playToVictory()
{
    QFETCH(bool, byKeys);
    TGameDriver game;
    int won = 0;
    // Plays the first three seeds below 60 that the search wins with at most two turns. One driver
    // is used throughout, so each later deal also has to recover from a victory.
    for (unsigned seed = 1; won < 3 && seed < 60; ++seed) {
        const TDeck deck = DeckOf(seed);
        TSearch search(deck, 2);
        if (!search.Solve(StartOf(deck)))
            continue;
        game.Deal(seed);
        const int wonBefore = Stats[0];
        for (const TStep& step : search.Line) {
            // Victory must come with the last planned step and no sooner.
            QVERIFY(!Won);
            if (byKeys)
                PlayByKeys(game, step);
            else
                Play(game, step);
        }
        QVERIFY2(Won, qPrintable(QStringLiteral("seed %1").arg(seed)));
        QCOMPARE(EliminatedCount, 40);
        QCOMPARE(HiddenCount, 0);
        QVERIFY(StockList.isEmpty() && PoolList.isEmpty());
        QCOMPARE(WasteCount, 0);
        QCOMPARE(game.Panel(0), QStringLiteral(" Eliminated: 40"));
        QVERIFY(game.Form().LbVinto->isVisible());
        QCOMPARE(game.Form().LbVinto->text(), QStringLiteral("You win !!!"));
        QVERIFY(!game.Form().TimerTempo->isActive());
        QVERIFY(game.Form().TimerVinto->isActive());
        QVERIFY(!game.Form().BtnGiraMazzo->isVisible());
        QCOMPARE(Stats[0], wonBefore + 1);
        QCOMPARE(CountImages("img") + CountImages("cartamazzo") + CountImages("mazzo"), 0);
        if (byKeys) { // with no card left, the focus rests on the table, named by what F2 does
            game.SettleReleases();
            QCOMPARE(QApplication::focusWidget(), game.Form().PanelGioco);
            QCOMPARE(QAccessible::queryAccessibleInterface(game.Form().PanelGioco)
                         ->text(QAccessible::Name),
                     QStringLiteral("Game won: F2 deals a new game"));
        }
        ++won;
    }
    QCOMPARE(won, 3);
}

ADD_TEST_CLASS(TestWholeGames);

#include "test_whole_games.moc"
