// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Statistics files of random contents and lengths, and things in the file's way: the game
// never crashes, reads what the bytes say, reports a short file once, and leaves a sound
// 172-byte file, or what was in the way, after a close.
#include "GameDriver.h"
#include "GameState.h"
#include "StatsHelpers.h"
#include "TestRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cerrno>
#include <random>
#include <sys/stat.h>

class TestStatsFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomFiles_data();
    void randomFiles();
};

namespace {
enum TKind { Bytes, Folder, DanglingLink, LinkToBytes, Fifo, LinkToNewFile };
}

void TestStatsFuzz::randomFiles_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestStatsFuzz::randomFiles()
{
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    const int kind = seed % 9 < 4 ? Bytes : int(seed % 9) - 3;
    const int size = std::uniform_int_distribution<int>(0, 400)(random);
    QByteArray contents(size, '\0');
    for (char& byte : contents)
        byte = char(random());

    TGameDriver game(false);
    const QString path = StatsFileOf(game);
    const QString aside = game.Folder() + "/aside.dat";
    if (kind == Bytes)
        WriteFile(path, contents);
    else if (kind == Folder)
        QVERIFY(QDir(game.Folder()).mkdir("statistiche.dat"));
    else if (kind == DanglingLink)
        QVERIFY(QFile::link(game.Folder() + "/nowhere/statistiche.dat", path));
    else if (kind == LinkToBytes) {
        WriteFile(aside, contents);
        QVERIFY(QFile::link(aside, path));
    } else if (kind == LinkToNewFile)
        QVERIFY(QFile::link(aside, path));
    else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const bool readable = kind == Bytes || kind == LinkToBytes;

    TErrorLog errors;
    game.Start();
    const QStringList expected = readable && size < 172
                                     ? QStringList{QStringLiteral("Read beyond end of file.")}
                                     : QStringList{};
    QCOMPARE(errors.Messages(), expected);
    QCOMPARE(Stats, readable ? StatsFromBytes(contents) : TStats{});

    game.Deal(seed);
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    // A link into a folder that is gone leads to no record that could be made: that is said.
    QCOMPARE(errors.Messages(),
             expected + (kind == DanglingLink
                             ? QStringList{QStringLiteral("I/O error %1.").arg(ENOENT)}
                             : QStringList{}));
    const QFileInfo after(path);
    if (kind == Folder)
        QVERIFY(after.isDir());
    else if (kind == Fifo)
        QVERIFY(!after.isFile() && after.exists());
    else if (kind == DanglingLink)
        QVERIFY(after.isSymLink() && !after.exists());
    else {
        const QByteArray saved = ReadFile(path);
        QCOMPARE(saved.size(), 172);
        QCOMPARE(StatsFromBytes(saved), Stats);
        QCOMPARE(Stats, PlusLost(readable ? StatsFromBytes(contents) : TStats{}, 0));
        QCOMPARE(after.isSymLink(), kind != Bytes); // a link stays a link
    }
}

ADD_TEST_CLASS(TestStatsFuzz);

#include "test_stats_fuzz.moc"
