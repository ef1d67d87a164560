// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatsHelpers.h"

#include "Cards.h"
#include "Decks.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Random.h"
#include "Seams.h"
#include "Shuffle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

// Makes the records, files and games that the statistics tests compare, and stands in for the
// player where a window waits for an answer. PlayTo goes through DealWithReInRow7, which finds a
// seed, deals it in the real window and gives the column to double-click. The game's state is
// global, so EliminatedCount is set only after the deal.
TStats RecordOf(std::initializer_list<std::pair<int, std::int32_t>> entries)
{
    TStats record{};
    for (const auto& [index, value] : entries)
        record[index] = value;
    return record;
}

TStats PlusLost(TStats record, int k)
{
    // Entry 1 counts the lost games, entry 2 + k those with k cards gone: k = 3 raises entries 1
    // and 5.
    record[1] += 1;
    record[2 + k] += 1;
    return record;
}

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i + 1) & 0xFF);
    return bytes;
}

QString StatsFileOf(const TGameDriver& game)
{
    return game.Folder() + QStringLiteral("/statistiche.dat");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TErrorLog::TErrorLog()
{
    // The hook holds its own share of the list, so it stays valid if the log goes first.
    Seams::ErrorBox = [messages = m_messages](const QString& text) { messages->append(text); };
}

TModalAnswer::TModalAnswer(std::function<void(QWidget* modal)> check)
    : m_timer(std::make_unique<QTimer>())
{
    QTimer* timer = m_timer.get();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the check, which may run an event loop of its own and would otherwise be
        // entered again.
        timer->stop();
        MakeActive(modal);
        check(modal);
        // The check may have deleted the window; the QPointer is null then.
        if (modal && modal->isVisible())
            modal->close();
    });
    timer->start();
}

TModalAnswer::~TModalAnswer() = default;

int DealWithReInRow7(TGameDriver& game)
{
    // Seeds are tried on the shuffle alone: a deal over a game would count that game.
    const unsigned seed = SeedWhere([](const TDeck& deck) { return Row7Column(deck, IsRe) > 0; });
    game.Deal(seed);
    return Row7Column(DeckOf(seed), IsRe);
}

void PlayTo(TGameDriver& game, int eliminated)
{
    if (eliminated == 0) {
        game.Deal(1);
        return;
    }
    const int column = DealWithReInRow7(game);
    // One short, so that the double-click brings the last: for 40, the count is set to 39 and the
    // Re makes it 40.
    EliminatedCount = eliminated - 1;
    game.DoubleClick(game.Slot(7, column));
    game.SettleReleases();
    QCOMPARE(EliminatedCount, eliminated);
}
