// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The record without a window: its bytes in the file, counting, and the error texts.
#include "IoError.h"
#include "Stats.h"
#include "StatsHelpers.h"
#include "SystemFacts.h"
#include "TestRunner.h"

#include <QTest>

#include <climits>

// Checks the statistics record as plain data: 43 signed 32-bit entries, kept in a file as 172
// bytes. Entry 0 counts games won, entry 1 games lost, and entry 2 + k the games that ended with k
// cards eliminated, for k from 0 to 40. Each data method feeds rows to the test of the same name,
// which builds its own record, so the rows share no state and can run in any order. The last test
// covers the messages for I/O errors.
class TestStatsRecord : public QObject
{
    Q_OBJECT
private slots:
    void bytesLayout_data();
    void bytesLayout();
    void shortAndLongBytes_data();
    void shortAndLongBytes();
    void counting_data();
    void counting();
    void errorTexts_data();
    void errorTexts();
};

void TestStatsRecord::bytesLayout_data()
{
    // An entry starts at four times its index, so entry 20 is at byte 80 and entry 42 at byte 168,
    // the last four bytes.
    QTest::addColumn<int>("index");
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("won") << 0 << 1 << 0 << QByteArray::fromHex("01000000");
    QTest::newRow("lost") << 1 << 0x102 << 4 << QByteArray::fromHex("02010000");
    QTest::newRow("little-endian") << 20 << 0x12345678 << 80 << QByteArray::fromHex("78563412");
    QTest::newRow("k = 0, negative") << 2 << -1 << 8 << QByteArray::fromHex("ffffffff");
    QTest::newRow("k = 40, smallest") << 42 << INT32_MIN << 168 << QByteArray::fromHex("00000080");
}

void TestStatsRecord::bytesLayout()
{
    QFETCH(int, index);
    QFETCH(std::int32_t, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    const TStats record = RecordOf({{index, value}});
    // Each direction is compared with bytes built by hand, since a round trip alone would pass if
    // both conversions shared the same mistake.
    QByteArray expected(172, '\0');
    expected.replace(offset, 4, bytes);
    QCOMPARE(StatsToBytes(record), expected);
    QCOMPARE(StatsFromBytes(expected), record);
}

// The file's bytes 1, 2, 3, ... fill the record from its start.
void TestStatsRecord::shortAndLongBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lastReached"); // the last entry that any byte reaches
    QTest::addColumn<int>("index");
    QTest::addColumn<std::int32_t>("value");
    QTest::newRow("empty") << 0 << -1 << 0 << 0;
    QTest::newRow("2 bytes: half of entry 0") << 2 << 0 << 0 << 0x0201;
    // Entry 24 takes bytes 96 to 99, which hold 0x61 to 0x64; the lowest byte comes first, giving
    // 0x64636261.
    QTest::newRow("100 bytes: entry 24 whole") << 100 << 24 << 24 << 0x64636261;
    // Only the two low bytes of entry 25 are there; the missing high ones count as zero.
    QTest::newRow("102 bytes: half of entry 25") << 102 << 25 << 25 << 0x6665;
    QTest::newRow("172 bytes: entry 42") << 172 << 42 << 42 << std::int32_t(0xacabaaa9);
    QTest::newRow("200 bytes: entry 42 from the first 172")
        << 200 << 42 << 42 << std::int32_t(0xacabaaa9);
}

void TestStatsRecord::shortAndLongBytes()
{
    QFETCH(int, size);
    QFETCH(int, lastReached);
    QFETCH(int, index);
    QFETCH(std::int32_t, value);
    const TStats record = StatsFromBytes(Pattern(size));
    QCOMPARE(record[index], value);
    // No byte of the pattern is zero at these sizes, so an entry that even one byte reaches cannot
    // be 0. For empty input lastReached is -1: this loop is skipped and the next one expects all
    // 43 entries to be zero.
    for (int i = 0; i <= lastReached; ++i)
        QVERIFY2(record[i] != 0, qPrintable(QString::number(i)));
    for (int i = lastReached + 1; i < 43; ++i)
        QCOMPARE(record[i], 0);
}

void TestStatsRecord::counting_data()
{
    QTest::addColumn<TStats>("before");
    QTest::addColumn<bool>("victory"); // AddWonGame, else AddLostGame
    QTest::addColumn<bool>("noGame");
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("eliminated");
    QTest::addColumn<TStats>("after");
    const TStats some = RecordOf({{0, 2}, {1, 3}, {9, 3}, {42, 2}});
    // 7 eliminated raises entry 2 + 7 = 9 along with the lost total in entry 1.
    QTest::newRow("lost with 7") << some << false << false << false << 7
                                 << RecordOf({{0, 2}, {1, 4}, {9, 4}, {42, 2}});
    QTest::newRow("lost with 0") << TStats{} << false << false << false << 0
                                 << RecordOf({{1, 1}, {2, 1}});
    QTest::newRow("lost with 39") << TStats{} << false << false << false << 39
                                  << RecordOf({{1, 1}, {41, 1}});
    QTest::newRow("no game yet") << some << false << true << false << 0 << some;
    // A victory has its own count, so a won game still on the table must not also become a loss.
    QTest::newRow("won game on the table") << some << false << false << true << 40 << some;
    QTest::newRow("victory") << some << true << false << false << 40
                             << RecordOf({{0, 3}, {1, 3}, {9, 3}, {42, 3}});
    QTest::newRow("lost wraps at the largest value")
        << RecordOf({{1, INT32_MAX}, {9, INT32_MAX}}) << false << false << false << 7
        << RecordOf({{1, INT32_MIN}, {9, INT32_MIN}});
    QTest::newRow("victory wraps, negative rises")
        << RecordOf({{0, INT32_MAX}, {42, -1}}) << true << false << false << 40
        << RecordOf({{0, INT32_MIN}, {42, 0}});
    // 41 would lead to entry 43, past the end, and -1 in the next row to entry 1, the lost total.
    // Both calls must leave the whole record alone, totals included.
    QTest::newRow("count beyond 40 touches nothing")
        << some << false << false << false << 41 << some;
    QTest::newRow("negative count touches nothing")
        << some << false << false << false << -1 << some;
}

void TestStatsRecord::counting()
{
    QFETCH(TStats, before);
    QFETCH(bool, victory);
    QFETCH(bool, noGame);
    QFETCH(bool, won);
    QFETCH(int, eliminated);
    QFETCH(TStats, after);
    TStats record = before;
    if (victory)
        AddWonGame(record, eliminated);
    else
        AddLostGame(record, noGame, won, eliminated);
    // Comparing as hex makes a failure show the differing bytes.
    QCOMPARE(StatsToBytes(record).toHex(' '), StatsToBytes(after).toHex(' '));
}

void TestStatsRecord::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    for (const TSystemError& error : SystemErrors())
        QTest::newRow(error.Name) << error.Code << error.Text;
}

void TestStatsRecord::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(IoErrorText(code), text);
    QCOMPARE(ReadBeyondEndText(), QStringLiteral("Read beyond end of file"));
}

ADD_TEST_CLASS(TestStatsRecord);

#include "test_record.moc"
