// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of what a listener hears, which the README, the help and the manual page show:
// the narrator says each of its examples as written there, and the table names no phrase the
// narrator does not have. In another language, its table (news_it.tsv) and its phrases.
#include "CardAccessible.h"
#include "Cards.h"
#include "GameDriver.h"
#include "Move.h"
#include "StatusText.h"
#include "TForm1.h"
#include "TNarrator.h"
#include "TestRunner.h"
#include "Translations.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// Each row of the table of the language the narrator speaks: its name and its example.
QMap<QString, QString> NewsTable()
{
    const QString language = TranslationLanguage();
    QFile file(QStringLiteral(OMBRISA_NEWS_FOLDER) +
               (language.isEmpty() ? QStringLiteral("/news.tsv")
                                   : QStringLiteral("/news_%1.tsv").arg(language)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            rows.insert(fields[0], fields[2]);
    }
    return rows;
}

// A card by its English name, "7 of swords", in whatever language the narrator speaks.
int Card(const QString& name)
{
    static const QStringList values = {"Ace", "2", "3",     "4",       "5",
                                       "6",   "7", "Fante", "Cavallo", "Re"};
    static const QStringList suits = {"coins", "swords", "cups", "clubs"};
    const int value = values.indexOf(name.section(QStringLiteral(" of "), 0, 0));
    const int suit = suits.indexOf(name.section(QStringLiteral(" of "), 1));
    return value >= 0 && suit >= 0 ? suit * 10 + value + 1 : NoCard;
}

// The counters as the status bar words them, whatever the numbers and the locale's time.
QString CountersShape(const QString& counters)
{
    const QString clock = TimeText(QString()).trimmed();
    return QString(counters)
        .replace(QRegularExpression(QRegularExpression::escape(clock) + QStringLiteral(".*$")),
                 clock + QStringLiteral(" T"))
        .replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("N"));
}

// Every name a pyramid place may have: a card or a face-down card, at a row and a card.
QStringList PyramidPlaces()
{
    QStringList heads = {QCoreApplication::translate("CardPlace", "Face-down card")};
    for (int n = 1; n <= CardCount; ++n)
        heads << CardAccessibleName(n);
    QStringList places;
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= r; ++c)
            for (const QString& head : heads)
                places << head + QCoreApplication::translate("CardPlace", ", row %1, card %2")
                                     .arg(r)
                                     .arg(c);
    return places;
}

} // namespace

class TestNews : public QObject
{
    Q_OBJECT
private slots:
    void phrasesAsTheTableSays_data();
    void phrasesAsTheTableSays();
    void tableReadsTheWholeTable();
};

void TestNews::phrasesAsTheTableSays_data()
{
    QTest::addColumn<QString>("said");
    const int sevenOfSwords = Card(QStringLiteral("7 of swords"));
    QTest::newRow("no-game") << TNarrator::NoGameHint();
    QTest::newRow("dealt") << TNarrator::MoveNews({.Kind = TMoveKind::Dealt});
    QTest::newRow("dealt-over-a-game")
        << TNarrator::MoveNews({.Kind = TMoveKind::Dealt, .LostCounted = true});
    QTest::newRow("picked-up") << TNarrator::PickedUp(sevenOfSwords);
    QTest::newRow("put-down") << TNarrator::PutDown(sevenOfSwords);
    QTest::newRow("not-a-pair") << TNarrator::NotAPair(sevenOfSwords);
    QTest::newRow("face-up-only") << TNarrator::FaceUpOnly();
    QTest::newRow("eliminated") << TNarrator::MoveNews(
        {.Kind = TMoveKind::Eliminated,
         .Gone = {Card(QStringLiteral("3 of coins")), Card(QStringLiteral("7 of cups"))},
         .EliminatedSoFar = 12,
         .Uncovered = {{6, 6}}});
    QTest::newRow("turned") << TNarrator::MoveNews(
        {.Kind = TMoveKind::CardTurned, .Card = Card(QStringLiteral("6 of cups"))});
    QTest::newRow("alone") << TNarrator::DoesNotGoAlone(sevenOfSwords);
    QTest::newRow("drawn") << TNarrator::MoveNews({.Kind = TMoveKind::Drawn,
                                                   .Card = Card(QStringLiteral("Re of cups")),
                                                   .Beneath = Card(QStringLiteral("3 of coins"))});
    QTest::newRow("stock-turned") << TNarrator::MoveNews(
        {.Kind = TMoveKind::StockTurned, .Stock = 12});
    QTest::newRow("nothing-further") << TNarrator::NothingFurther(TDirection::Left);
    QTest::newRow("game-won") << TNarrator::WonHint();
    QTest::newRow("statistics-reset") << TNarrator::StatisticsReset();
    // The counters of a real table once the clock has ticked, as the narrator says them.
    TGameDriver game;
    game.Deal(1);
    game.Form().TimerTempoTimer();
    QTest::newRow("counters") << CountersShape(game.Form().Narrator->Counters());
}

void TestNews::phrasesAsTheTableSays()
{
    QFETCH(QString, said);
    const QMap<QString, QString> table = NewsTable();
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY2(table.contains(name), qPrintable(name + " is not in the table"));
    const QString example = table[name];
    QCOMPARE(name == QLatin1String("counters") ? CountersShape(example) : example, said);
}

// The table names every phrase, and the example of the table at a glance is made of a
// stock, a top of the waste, pyramid places and the counters, as the narrator says them.
void TestNews::tableReadsTheWholeTable()
{
    const QMap<QString, QString> table = NewsTable();
    QVERIFY(!table.isEmpty());
    const QStringList tested{
        "no-game",    "dealt",        "dealt-over-a-game", "picked-up", "put-down",
        "not-a-pair", "face-up-only", "eliminated",        "turned",    "alone",
        "drawn",      "stock-turned", "nothing-further",   "game-won",  "statistics-reset",
        "counters",   "table"};
    QStringList names = table.keys();
    names.sort();
    QStringList expected = tested;
    expected.sort();
    QCOMPARE(names, expected);
    const QStringList parts = table[QStringLiteral("table")].split(QStringLiteral("; "));
    QVERIFY(parts.size() >= 3);
    QCOMPARE(parts.first(), StockText(9));
    QCOMPARE(parts[1],
             WasteTopText(Card(QStringLiteral("Re of cups")), Card(QStringLiteral("3 of coins"))));
    const QStringList pyramidPlaces = PyramidPlaces();
    for (int p = 2; p < parts.size() - 1; ++p)
        QVERIFY2(pyramidPlaces.contains(parts[p]), qPrintable(parts[p]));
    QCOMPARE(CountersShape(parts.last()), CountersShape(table[QStringLiteral("counters")]));
}

ADD_TEST_CLASS(TestNews);

#include "test_news.moc"
