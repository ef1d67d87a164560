// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The save on Windows, ended at each of its steps as the task manager ends a program: the record
// is always the old one or the new one, whole, and the next save leaves the folder as it found
// it, but for the new record.
#include "Stats.h"
#include "StatsHelpers.h"
#include "TestRunner.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <windows.h>

class TestSaveWindows : public QObject
{
    Q_OBJECT
private slots:
    void endedAtEachStep_data();
    void endedAtEachStep();
};

namespace {

enum TFolder { Record, NoRecord, SecondName, Leftovers };

// Runs the save child for `folder`; its exit code, 9 when it was ended at `stopAt`.
int RunSave(const QString& folder, int stopAt)
{
    QProcess child;
    QStringList arguments{folder, QStringLiteral("--lost"), QStringLiteral("9")};
    if (stopAt > 0)
        arguments << QStringLiteral("--stop-at") << QString::number(stopAt);
    child.start(QStringLiteral(SAVE_CHILD), arguments);
    if (!child.waitForFinished(120000))
        return -1;
    return child.exitCode();
}

} // namespace

void TestSaveWindows::endedAtEachStep_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<int>("steps"); // where the save can be ended, each tried
    QTest::newRow("a record") << int(Record) << 4;
    QTest::newRow("no record yet") << int(NoRecord) << 4;
    QTest::newRow("a record with a second name (written in place)") << int(SecondName) << 2;
    QTest::newRow("a record and an earlier save's leftovers") << int(Leftovers) << 5;
}

void TestSaveWindows::endedAtEachStep()
{
    QFETCH(int, folder);
    const TStats oldRecord = RecordOf({{0, 3}, {1, 5}, {12, 2}});
    const QByteArray oldBytes = folder == NoRecord ? QByteArray() : StatsToBytes(oldRecord);
    const QByteArray newBytes =
        StatsToBytes(PlusLost(folder == NoRecord ? TStats{} : oldRecord, 9));
    const QStringList others{QStringLiteral("notes.txt"), QStringLiteral("statistiche.dat.bak")};
    int steps = 0;
    for (int stopAt = 1;; ++stopAt) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistiche.dat"));
        for (const QString& other : others)
            WriteFile(dir.filePath(other), "kept as it is");
        if (folder != NoRecord)
            WriteFile(path, oldBytes);
        const QString second = dir.filePath(QStringLiteral("copy.dat"));
        if (folder == SecondName)
            QVERIFY(CreateHardLinkW(
                reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(second).utf16()),
                reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), nullptr));
        if (folder == Leftovers)
            WriteFile(
                dir.filePath(QStringLiteral(".statistiche.dat.ombrisarivodozo-save-0a1b2c3d")),
                oldBytes.left(100));
        const int exit = RunSave(dir.path(), stopAt);
        const bool ended = exit == 9;
        QVERIFY2(ended || exit == 0, qPrintable(QStringLiteral("exit %1").arg(exit)));
        const QByteArray now = ReadFile(path);
        QVERIFY2(now == oldBytes || now == newBytes,
                 qPrintable(QStringLiteral("step %1: %2 bytes").arg(stopAt).arg(now.size())));
        if (!ended)
            QCOMPARE(now, newBytes);
        if (folder == SecondName)
            QCOMPARE(ReadFile(second), now);
        for (const QString& other : others)
            QCOMPARE(ReadFile(dir.filePath(other)), QByteArray("kept as it is"));

        // The next save finds what the ended one left, and leaves the record alone beside the
        // player's files.
        if (ended)
            QCOMPARE(RunSave(dir.path(), 0), 0);
        QStringList expected = others + QStringList{QStringLiteral("statistiche.dat")};
        if (folder == SecondName)
            expected += QStringLiteral("copy.dat");
        expected.sort();
        QStringList entries = FolderEntries(dir.path());
        entries.sort();
        QCOMPARE(entries, expected);
        if (!ended) {
            steps = stopAt - 1;
            break;
        }
    }
    QTEST(steps, "steps");
}

ADD_TEST_CLASS(TestSaveWindows);

#include "test_save_windows.moc"
