// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Input storms on the real window: thousands of random clicks, double-clicks, drags with
// every button, keys and timer ticks, many of them arriving while a deal or a slide pauses.
// After every event the table must be consistent; a close at a random moment must leave a
// sound statistics file.
#include "GameDriver.h"
#include "GameState.h"
#include "Layout.h"
#include "Seams.h"
#include "Stats.h"
#include "TBevelPanel.h"
#include "TKeyboardPlay.h"
#include "TSpeedButton.h"
#include "TestRunner.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace {

// What must hold between two events whenever a game is on the table.
QString TableFault()
{
    if (NoGame || Dealing)
        return {};
    int faceDown = 0;
    std::multiset<int> cards;
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c) {
            TImageVesk* card = Slots[r][c];
            if (!card)
                continue;
            if (card->objectName() != QStringLiteral("img%1%2").arg(r).arg(c) || card->IsReleased())
                return QStringLiteral("slot %1%2 holds %3").arg(r).arg(c).arg(card->objectName());
            if (card->FaceTag == QLatin1String("retro"))
                ++faceDown;
            else if (!WaitsForRelease(card))
                cards.insert(card->CardNumber);
        }
    if (HiddenCount != faceDown + StockList.size() - WasteCount)
        return QStringLiteral("HiddenCount %1").arg(HiddenCount);
    if (PoolList.size() != faceDown)
        return QStringLiteral("PoolList has %1 for %2 face-down cards")
            .arg(PoolList.size())
            .arg(faceDown);
    if (WasteCount < 0 || WasteCount > StockList.size() || StockList.size() > 12 ||
        EliminatedCount < 0 || EliminatedCount > 40)
        return QStringLiteral("counters out of range");
    cards.insert(StockList.begin(), StockList.end());
    cards.insert(PoolList.begin(), PoolList.end());
    if (std::set<int>(cards.begin(), cards.end()).size() != cards.size())
        return QStringLiteral("a card is in two places");
    if (int(cards.size()) + EliminatedCount != 40)
        return QStringLiteral("%1 cards and %2 eliminated").arg(cards.size()).arg(EliminatedCount);
    return {};
}

QString WasteFault(QWidget* table)
{
    QMap<QString, int> names;
    for (TImageVesk* image : table->findChildren<TImageVesk*>())
        if (!image->IsReleased() && image->objectName().startsWith(QLatin1String("cartamazzo")))
            ++names[image->objectName()];
    if (NoGame || Dealing)
        return {};
    if (names.size() != WasteCount)
        return QStringLiteral("%1 waste images for %2 cards").arg(names.size()).arg(WasteCount);
    for (int k = 1; k <= WasteCount; ++k)
        if (names.value(QStringLiteral("cartamazzo%1").arg(k)) != 1)
            return QStringLiteral("cartamazzo%1 is not there once").arg(k);
    return {};
}

bool StatsConsistent(const TStats& record)
{
    qint64 finished = 0;
    for (int i = 2; i <= 42; ++i)
        finished += record[i];
    return qint64(record[0]) + record[1] == finished;
}

// Where each card image belongs when nothing moves it.
QString PlaceFault(QWidget* table)
{
    if (NoGame || Dealing)
        return {};
    for (TImageVesk* image : table->findChildren<TImageVesk*>()) {
        if (image->IsReleased() || WaitsForRelease(image))
            continue;
        const QString name = image->objectName();
        QPoint home = StockFramePos + QPoint(PileInset, PileInset);
        if (name.startsWith(QLatin1String("cartamazzo")))
            home = WasteFramePos + QPoint(PileInset, PileInset);
        else if (name.startsWith(QLatin1String("img")))
            home = SlotPos[name[3].digitValue()][name[4].digitValue()];
        if (image->pos() != home)
            return QStringLiteral("%1 lies at %2, %3").arg(name).arg(image->x()).arg(image->y());
    }
    // What the player sees on the waste is its top card (or a Re that waits to go).
    const QPoint onWaste = WasteFramePos + QPoint(PileInset + 28, PileInset + 50);
    auto* shown = qobject_cast<TImageVesk*>(table->childAt(onWaste));
    if (WasteCount > 0 && shown &&
        shown->objectName() != QStringLiteral("cartamazzo%1").arg(WasteCount) &&
        !WaitsForRelease(shown))
        return QStringLiteral("%1 is drawn on top of the waste").arg(shown->objectName());
    return {};
}

// The storm's figures over the whole run, printed at its end.
struct TStormFigures
{
    int Seeds = 0;
    qint64 Events = 0;
    qint64 EventsInPause = 0; // sent while a deal or a slide paused
    int Faults = 0;
};
TStormFigures Figures;

// Drives the window with random input drawn from one seed: clicks, double-clicks and drags
// with every button at whatever lies on screen (covered, buried or sliding cards included),
// menu keys and the keys of keyboard play, and ticks of the window's timers. A pause of the
// deal or of a slide-back may run one more event in its middle. Time never really passes: a
// tick is the timer's handler run at a random moment, while its timer runs.
class TStorm
{
public:
    TStorm(TGameDriver& game, unsigned seed) : m_game(game), m_random(seed)
    {
        ++Figures.Seeds;
        Seams::Confirm = [this](const QString&, const QString&) { return Chance(50); };
        Seams::Sleep = [this](int) {
            if (!m_nested && m_game.Form().isVisible() && Chance(15)) {
                m_nested = true;
                ++Figures.EventsInPause;
                Act();
                Check(false);
                m_nested = false;
            }
        };
        // Modal windows are answered as soon as they are up.
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_closer.start(0);
    }

    // One event; false once the table is no longer whole.
    bool Step()
    {
        Act();
        Check(true);
        return m_fault.isEmpty();
    }
    QString Fault() const { return m_fault; }

    void Act()
    {
        ++Figures.Events;
        ++m_event;
        const int kind = Pick(200);
        if (kind < 40)
            ClickAt(AnyTarget(), false);
        else if (kind < 60)
            ClickAt(AnyTarget(), true);
        else if (kind < 110)
            DragSomething();
        else if (kind < 140)
            DrawOrTurn();
        else if (kind < 142)
            m_game.Key(Qt::Key_F2);
        else if (kind < 145)
            m_game.Key(Chance(50) ? Qt::Key_F3 : Qt::Key_F4);
        else if (kind < 175)
            PlayKey();
        else
            Tick();
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }

private:
    QWidget* Table() { return m_game.Form().PanelGioco; }

    // The invariants, after a top-level event (where nothing moves) or in a pause.
    void Check(bool atRest)
    {
        if (!m_fault.isEmpty())
            return;
        QString fault = TableFault() + WasteFault(Table());
        if (fault.isEmpty() && atRest)
            fault = PlaceFault(Table());
        if (fault.isEmpty() && !StatsConsistent(Stats))
            fault = QStringLiteral("statistics out of balance");
        if (!fault.isEmpty()) {
            ++Figures.Faults;
            m_fault = QStringLiteral("event %1%2: %3")
                          .arg(m_event)
                          .arg(atRest ? QString() : QStringLiteral(" (in a pause)"))
                          .arg(fault);
        }
    }

    // A tick of one of the window's running timers, or only the event loop.
    void Tick()
    {
        TForm1& form = m_game.Form();
        const int which = Pick(4);
        if (which == 0 && form.Timer->isActive())
            form.TimerTimer();
        else if (which == 1 && form.TimerTempo->isActive())
            form.TimerTempoTimer();
        else if (which == 2 && form.TimerVinto->isActive())
            form.TimerVintoTimer();
        QCoreApplication::processEvents();
    }

    // A key of keyboard play; Esc only to put a picked card down, as it closes the window
    // otherwise.
    void PlayKey()
    {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,
                                       Qt::Key_Down,   Qt::Key_Tab,   Qt::Key_Backtab,
                                       Qt::Key_Return, Qt::Key_Space, Qt::Key_Space};
        if (m_game.Form().Keyboard->Picked() && Chance(20))
            return m_game.Key(Qt::Key_Escape);
        m_game.Key(keys[Pick(int(std::size(keys)))]);
    }

    void DrawOrTurn()
    {
        if (Chance(20))
            return ClickAt(QPoint(18 + Pick(57), 19 + Pick(150)), Chance(20));
        if (m_game.Stock() && !m_game.Stock()->IsReleased())
            m_game.Click(m_game.Stock());
        else if (m_game.Form().BtnGiraMazzo->isVisible())
            m_game.Click(m_game.Form().BtnGiraMazzo);
    }

    QPoint AnyPoint() { return QPoint(Pick(515), Pick(448) - 18); }

    // Every card image on the table, whatever its state: covered, buried on the waste,
    // held, sliding, or counted and waiting for its release.
    std::vector<TImageVesk*> AllCards()
    {
        std::vector<TImageVesk*> cards;
        for (TImageVesk* image : Table()->findChildren<TImageVesk*>(Qt::FindDirectChildrenOnly))
            if (!image->IsReleased() && image->isVisible())
                cards.push_back(image);
        return cards;
    }

    // Cards away from their place: held by the mouse or sliding back.
    std::vector<TImageVesk*> MovingCards()
    {
        std::vector<TImageVesk*> moving;
        for (TImageVesk* card : AllCards()) {
            const QString name = card->objectName();
            if (name.startsWith(QLatin1String("img")) &&
                card->pos() != SlotPos[name[3].digitValue()][name[4].digitValue()])
                moving.push_back(card);
            else if (name.startsWith(QLatin1String("cartamazzo")) &&
                     card->pos() != WasteFramePos + QPoint(PileInset, PileInset))
                moving.push_back(card);
        }
        return moving;
    }

    // The face-up cards a player can pick up: face-up pyramid cards and the top waste card.
    std::vector<TImageVesk*> Playable()
    {
        std::vector<TImageVesk*> cards;
        for (int r = 1; r <= Rows; ++r)
            for (int c = 1; c <= r; ++c)
                if (TImageVesk* card = Slots[r][c]; card && card->CardNumber > 0)
                    cards.push_back(card);
        if (TImageVesk* top = m_game.Waste(WasteCount))
            cards.push_back(top);
        return cards;
    }

    QPoint PointOn(const QWidget* card) { return card->pos() + QPoint(Pick(57), Pick(103)); }

    // A point on screen: on a playable card, on any card image, on a card that moves or
    // the place it left, on an uncovered face-down card, or anywhere.
    QPoint AnyTarget()
    {
        const int aim = Pick(100);
        if (aim < 25) {
            const std::vector<TImageVesk*> cards = Playable();
            if (!cards.empty())
                return PointOn(cards[Pick(int(cards.size()))]);
        } else if (aim < 50) {
            const std::vector<TImageVesk*> cards = AllCards();
            if (!cards.empty())
                return PointOn(cards[Pick(int(cards.size()))]);
        } else if (aim < 70) {
            const std::vector<TImageVesk*> moving = MovingCards();
            if (!moving.empty()) {
                TImageVesk* card = moving[Pick(int(moving.size()))];
                if (Chance(50))
                    return PointOn(card);
                const QString name = card->objectName();
                const QPoint home = name.startsWith(QLatin1String("img"))
                                        ? SlotPos[name[3].digitValue()][name[4].digitValue()]
                                        : WasteFramePos + QPoint(PileInset, PileInset);
                return home + QPoint(Pick(57), Pick(103));
            }
        } else if (aim < 85) {
            for (int r = Rows - 1; r >= 1; --r)
                for (int c = 1; c <= r; ++c)
                    if (Slots[r][c] && !Slots[r + 1][c] && !Slots[r + 1][c + 1] && Chance(50))
                        return SlotPos[r][c] + QPoint(Pick(57), Pick(40));
        }
        return AnyPoint();
    }

    void ClickAt(QPoint at, bool twice)
    {
        QWidget* table = Table();
        if (!table->rect().contains(at))
            return;
        QWidget* hit = table->childAt(at) ? table->childAt(at) : table;
        const QPoint local = hit->mapFrom(table, at);
        if (twice)
            m_game.DoubleClick(hit, local);
        else
            m_game.Click(hit, local);
    }

    // Where a card would pair, if anywhere.
    std::optional<QPoint> PartnerOf(const TImageVesk* card)
    {
        for (const TImageVesk* other : Playable())
            if (other != card && (card->CardNumber + other->CardNumber) % 10 == 0)
                return other->pos();
        return std::nullopt;
    }

    void DragSomething()
    {
        QWidget* table = Table();
        QPoint from = AnyTarget();
        std::optional<QPoint> partner;
        if (auto* card = qobject_cast<TImageVesk*>(table->childAt(from)); card && Chance(70)) {
            if (const auto to = PartnerOf(card))
                partner = *to + QPoint(Pick(40) - 20, Pick(40) - 20) + (from - card->pos());
        }
        if (!table->rect().contains(from))
            return;
        const int button = Pick(10);
        const Qt::MouseButton b = button < 8   ? Qt::LeftButton
                                  : button < 9 ? Qt::RightButton
                                               : Qt::MiddleButton;
        m_game.Press(table, from, b);
        for (int step = Pick(4); step >= 0; --step)
            m_game.MoveTo(table, AnyPoint());
        QPoint to = partner ? *partner : AnyTarget();
        to.setX(qBound(0, to.x(), table->width() - 1));
        to.setY(qBound(0, to.y(), table->height() - 1));
        if (partner)
            m_game.MoveTo(table, to);
        m_game.Release(table, to, b);
    }

    TGameDriver& m_game;
    std::mt19937 m_random;
    QTimer m_closer;
    bool m_nested = false;
    int m_event = 0;
    QString m_fault;
};

// The seeds of a run: 1 to 100, and the seeds that once found a fault; OMBRISA_STORM_SEEDS
// ("N" or "FIRST-LAST") runs a longer soak instead (see the README).
const QString Soak = qEnvironmentVariable("OMBRISA_STORM_SEEDS");

// A soak gives each seed a deadline of its own. Qt Test's watchdog cannot: it re-arms only
// when its thread sees one row end before the next begins, and a row of a tenth of a second
// often ends and the next begins while that thread sleeps, so a soak met the deadline of a
// row long passed. Its own deadline is set far off for a soak, before the first test runs.
const bool SoakDeadlineOwn = [] {
    if (!Soak.isEmpty())
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArrayLiteral("86400000")); // a day
    return true;
}();

// Calls `hung` with the seed that began last once it has run for `limit` with no other seed
// begun. Each Begin counts a generation: the thread waits for the generation to change, so a
// seed begun is never missed however many begin while the thread sleeps.
class TSeedDeadline
{
public:
    TSeedDeadline(std::chrono::milliseconds limit, std::function<void(unsigned seed)> hung)
        : m_limit(limit), m_hung(std::move(hung)), m_thread([this] { Watch(); })
    {}
    ~TSeedDeadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    void Begin(unsigned seed)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_seed = seed;
            ++m_generation;
        }
        m_changed.notify_all();
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stop || m_generation > 0; });
        while (!m_stop) {
            const unsigned long generation = m_generation;
            if (m_changed.wait_for(lock, m_limit,
                                   [&] { return m_stop || m_generation != generation; }))
                continue;
            m_hung(m_seed);
            return;
        }
    }

    const std::chrono::milliseconds m_limit;
    const std::function<void(unsigned)> m_hung;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    unsigned long m_generation = 0;
    unsigned m_seed = 0;
    bool m_stop = false;
    std::thread m_thread; // last: it starts once the rest is made
};

// Five minutes a seed, which takes well under a second, a few under the sanitizers.
void SoakDeadlineReached(unsigned seed)
{
    std::fprintf(stderr, "storm: seed %u has run for five minutes: it hangs\n", seed);
    std::fflush(stderr);
    std::abort();
}

std::vector<unsigned> StormSeeds()
{
    unsigned first = 1, last = 100;
    if (!Soak.isEmpty()) {
        const QStringList bounds = Soak.split(QLatin1Char('-'));
        first = bounds.size() == 2 ? bounds[0].toUInt() : 1;
        last = bounds.last().toUInt();
    }
    std::set<unsigned> seeds;
    for (unsigned seed = first; seed <= last; ++seed)
        seeds.insert(seed);
    if (Soak.isEmpty())
        seeds.insert({136, 154});
    return {seeds.begin(), seeds.end()};
}

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT
private slots:
    void stormKeepsTableConsistent_data();
    void stormKeepsTableConsistent();
    void closeAtRandomMoment_data();
    void closeAtRandomMoment();
    void cleanupTestCase();
    void deadlineNamesTheSeedBegunLast();
};

void TestStorm::stormKeepsTableConsistent_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : StormSeeds())
        QTest::addRow("seed %u", seed) << seed;
}

void TestStorm::stormKeepsTableConsistent()
{
    QFETCH(unsigned, seed);
    if (!Soak.isEmpty()) {
        static TSeedDeadline deadline(std::chrono::minutes(5), SoakDeadlineReached);
        deadline.Begin(seed);
    }
    TGameDriver game;
    TStorm storm(game, seed);
    game.Deal(seed);
    for (int event = 0; event < 400; ++event) {
        QVERIFY2(storm.Step(), qPrintable(storm.Fault()));
        QVERIFY(game.Form().isVisible());
    }
}

void TestStorm::closeAtRandomMoment_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 100; seed < 110; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Esc at a random moment, maybe while a deal or a slide pauses: the window closes and the
// file holds the record as it was counted, consistent, 172 bytes.
void TestStorm::closeAtRandomMoment()
{
    QFETCH(unsigned, seed);
    TGameDriver game;
    TStorm storm(game, seed);
    game.Deal(seed);
    const int closeAt = storm.Pick(200);
    for (int event = 0; event < closeAt && game.Form().isVisible(); ++event)
        storm.Act();
    Seams::Sleep = [](int) {};
    if (game.Form().isVisible())
        game.Key(Qt::Key_Escape);
    QTRY_VERIFY(!game.Form().isVisible());
    QFile file(game.Folder() + "/statistiche.dat");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 172);
    QCOMPARE(StatsFromBytes(bytes), Stats);
    QVERIFY(StatsConsistent(Stats));
    QVERIFY(Stats[WonEntry] + Stats[LostEntry] >= 1); // the game on the table, or an earlier one
}

void TestStorm::cleanupTestCase()
{
    qInfo("storm: %d seeds, %lld events (%lld of them in a pause of a deal or a slide), %d faults",
          Figures.Seeds, Figures.Events, Figures.EventsInPause, Figures.Faults);
}

// Seeds begun one right after another, as rows follow each other: the deadline is the last
// one's, and a hang names it.
void TestStorm::deadlineNamesTheSeedBegunLast()
{
    std::mutex mutex;
    std::vector<unsigned> hung;
    {
        TSeedDeadline deadline(std::chrono::seconds(1), [&](unsigned seed) {
            const std::lock_guard lock(mutex);
            hung.push_back(seed);
        });
        for (unsigned seed = 1; seed <= 1000; ++seed)
            deadline.Begin(seed);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const std::lock_guard lock(mutex);
                return !hung.empty();
            }(),
            60000);
    }
    QCOMPARE(hung, std::vector<unsigned>{1000});
}

ADD_TEST_CLASS(TestStorm);

#include "test_storm.moc"
