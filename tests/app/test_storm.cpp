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
#include "TSpeedButton.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <optional>
#include <random>
#include <set>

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

// Drives the window with random input drawn from one seed.
class TStorm
{
public:
    TStorm(TGameDriver& game, unsigned seed) : m_game(game), m_random(seed)
    {
        Seams::Confirm = [this](const QString&, const QString&) { return Chance(50); };
        Seams::Sleep = [this](int) {
            if (!m_nested && m_game.Form().isVisible() && Chance(15)) {
                m_nested = true;
                Act();
                m_nested = false;
            }
        };
        // Modal windows are answered as soon as they are up.
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_closer.start(5);
    }

    void Act()
    {
        const int kind = Pick(200);
        if (kind < 40)
            ClickSomewhere(false);
        else if (kind < 60)
            ClickSomewhere(true);
        else if (kind < 110)
            DragSomething();
        else if (kind < 150)
            DrawOrTurn();
        else if (kind < 152)
            m_game.Key(Qt::Key_F2);
        else if (kind < 155)
            m_game.Key(Chance(50) ? Qt::Key_F3 : Qt::Key_F4);
        else
            QTest::qWait(Pick(20));
    }

    void DrawOrTurn()
    {
        if (m_game.Stock() && !m_game.Stock()->IsReleased())
            m_game.Click(m_game.Stock());
        else if (m_game.Form().BtnGiraMazzo->isVisible())
            m_game.Click(m_game.Form().BtnGiraMazzo);
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }

private:
    QPoint AnyPoint() { return QPoint(Pick(515), Pick(448) - 18); }

    // The cards a player can pick up: face-up pyramid cards and the top waste card.
    std::vector<TImageVesk*> Playable() const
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

    // Where a card would pair, if anywhere.
    std::optional<QPoint> PartnerOf(const TImageVesk* card) const
    {
        for (const TImageVesk* other : Playable())
            if (other != card && (card->CardNumber + other->CardNumber) % 10 == 0)
                return other->pos();
        return std::nullopt;
    }

    // A point on a card most of the time, anywhere on the table otherwise.
    QPoint Target()
    {
        if (Chance(20))
            return AnyPoint();
        if (Chance(20))
            return QPoint(88 + Pick(40), 19 + Pick(40));
        const int r = 1 + Pick(7), c = 1 + Pick(r);
        return SlotPos[r][c] + QPoint(Pick(57), Pick(40));
    }

    void ClickSomewhere(bool twice)
    {
        QWidget* table = m_game.Form().PanelGioco;
        QPoint at = Target();
        const std::vector<TImageVesk*> cards = Playable();
        if (twice && !cards.empty() && Chance(50))
            at = cards[Pick(int(cards.size()))]->pos() + QPoint(20, 20);
        if (!twice && Chance(60))
            for (int r = 1; r < Rows; ++r)
                for (int c = 1; c <= r; ++c)
                    if (Slots[r][c] && !Slots[r + 1][c] && !Slots[r + 1][c + 1])
                        at = SlotPos[r][c] + QPoint(20, 20);
        if (!table->rect().contains(at))
            return;
        if (twice)
            m_game.DoubleClick(table->childAt(at) ? table->childAt(at) : table,
                               table->childAt(at) ? table->childAt(at)->mapFrom(table, at) : at);
        else
            m_game.Click(table->childAt(at) ? table->childAt(at) : table,
                         table->childAt(at) ? table->childAt(at)->mapFrom(table, at) : at);
    }

    void DragSomething()
    {
        QWidget* table = m_game.Form().PanelGioco;
        QPoint from = Target();
        std::optional<QPoint> partner;
        const std::vector<TImageVesk*> cards = Playable();
        if (!cards.empty() && Chance(60)) {
            TImageVesk* card = cards[Pick(int(cards.size()))];
            from = card->pos() + QPoint(10, 10);
            if (const auto to = PartnerOf(card); to && Chance(80))
                partner = *to + QPoint(10 + Pick(30) - 15, 10 + Pick(30) - 15);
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
        QPoint to = partner ? *partner : Target();
        to.setX(qBound(0, to.x(), table->width() - 1));
        to.setY(qBound(0, to.y(), table->height() - 1));
        m_game.Release(table, to, b);
    }

    TGameDriver& m_game;
    std::mt19937 m_random;
    QTimer m_closer;
    bool m_nested = false;
};

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT
private slots:
    void stormKeepsTableConsistent_data();
    void stormKeepsTableConsistent();
    void closeAtRandomMoment_data();
    void closeAtRandomMoment();
};

void TestStorm::stormKeepsTableConsistent_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestStorm::stormKeepsTableConsistent()
{
    QFETCH(unsigned, seed);
    TGameDriver game;
    TStorm storm(game, seed);
    game.Deal(seed);
    for (int event = 0; event < 400; ++event) {
        storm.Act();
        QVERIFY(game.Form().isVisible());
        const QString fault = TableFault() + WasteFault(game.Form().PanelGioco);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(event).arg(fault)));
        QVERIFY(StatsConsistent(Stats));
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
    QVERIFY(Stats[0] + Stats[1] >= 1); // the game on the table, or an earlier one, counted
}

int RunStormTests(int argc, char** argv)
{
    TestStorm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_storm.moc"
