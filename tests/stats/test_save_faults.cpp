// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The save when one of its steps fails, on every system: the system's refusal is injected at
// the step, and the record must be the old one, its length included, with no file of the
// save's left beside it, and the failure said.
#include "Stats.h"
#include "StatsFile.h"
#include "StatsFileSystem.h"
#include "StatsHelpers.h"
#include "TestRunner.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The steps the hook fails, and the error it gives them.
QList<TSaveStep> Failing;
int FailingWith = 0;

int FailStep(TSaveStep step)
{
    return Failing.contains(step) ? FailingWith : 0;
}

} // namespace

Q_DECLARE_METATYPE(TSaveStep)

class TestSaveFaults : public QObject
{
    Q_OBJECT
private slots:
    void failedStepKeepsTheRecord_data();
    void failedStepKeepsTheRecord();
};

void TestSaveFaults::failedStepKeepsTheRecord_data()
{
    QTest::addColumn<int>("oldSize"); // 0: no record yet
    QTest::addColumn<QList<TSaveStep>>("failing");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("error");
    using S = TSaveStep;
    const int failed = int(TReplaceResult::WriteFailed);
    const int notCreated = int(TReplaceResult::NotCreated);
    QTest::newRow("the new file's write") << 172 << QList{S::Write} << failed << 1117;
    QTest::newRow("the new file's flush") << 172 << QList{S::Flush} << failed << 1117;
    QTest::newRow("no new file: in place, its write")
        << 200 << QList{S::MakeNewFile, S::Write} << failed << 1117;
    QTest::newRow("no new file: in place, the shortening")
        << 200 << QList{S::MakeNewFile, S::Truncate} << failed << 1117;
    QTest::newRow("no new file: in place, the flush")
        << 200 << QList{S::MakeNewFile, S::Flush} << failed << 1117;
    QTest::newRow("no rename: in place, the shortening")
        << 200 << QList{S::PutInPlace, S::Truncate} << failed << 1117;
    QTest::newRow("no record yet, no new file") << 0 << QList{S::MakeNewFile} << notCreated << 1117;
    QTest::newRow("no record yet, the write") << 0 << QList{S::Write} << failed << 1117;
    QTest::newRow("no record yet, the rename") << 0 << QList{S::PutInPlace} << notCreated << 1117;
    // As Windows answers for a link that leads nowhere: the name is there, and stays there at
    // the second look; the save gives up rather than go round again.
    QTest::newRow("no record yet, the name taken at each rename")
        << 0 << QList{S::PutInPlace} << notCreated << NameTakenError();
}

// A failure leaves the old record whole and as long as it was, after the failed step has
// changed it (the bytes written in place are put back), and the error is the step's.
void TestSaveFaults::failedStepKeepsTheRecord()
{
    QFETCH(int, oldSize);
    QFETCH(QList<TSaveStep>, failing);
    QFETCH(int, result);
    QFETCH(int, error);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statistiche.dat"));
    const QByteArray old = Pattern(oldSize);
    if (oldSize > 0)
        WriteFile(path, old);
    Failing = failing;
    FailingWith = error; // 1117: a device's I/O error on Windows, any error on Linux
    SaveStepHook = FailStep;
    const auto restore = qScopeGuard([] { SaveStepHook = nullptr; });
    const auto record = [](const TFileRead&) { return StatsToBytes(RecordOf({{0, 1}})); };
    const TFileWrite write = UpdateFile(path, 172, record);
    SaveStepHook = nullptr;
    QCOMPARE(int(write.Result), result);
    QCOMPARE(write.Error, FailingWith);
    QCOMPARE(QFileInfo::exists(path), oldSize > 0);
    QCOMPARE(ReadFile(path).toHex(' '), old.toHex(' '));
    const QStringList left = FolderEntries(folder.path());
    QCOMPARE(left, oldSize > 0 ? QStringList{QStringLiteral("statistiche.dat")} : QStringList());
}

ADD_TEST_CLASS(TestSaveFaults);

#include "test_save_faults.moc"
