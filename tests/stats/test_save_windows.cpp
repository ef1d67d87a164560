// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The save on Windows: ended at each of its steps as the task manager ends a program, the record
// is always the old one or the new one, whole, and the next save leaves the folder as it found
// it, but for the new record; two copies through two spellings of one folder keep both games;
// another program that opens the new file before the rename cannot make the save fail.
#include "Stats.h"
#include "StatsFile.h"
#include "StatsHelpers.h"
#include "TestRunner.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

class TestSaveWindows : public QObject
{
    Q_OBJECT
private slots:
    void endedAtEachStep_data();
    void endedAtEachStep();
    void copiesThroughTwoSpellings();
    void scannerCannotStopTheRename_data();
    void scannerCannotStopTheRename();
};

namespace {

enum TFolder { Record, NoRecord, SecondName, Leftovers, LongPath, LongPathNoRecord, AccessList };

const wchar_t* Wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Runs the save child for `folder` with `options`; its exit code, 9 when it was ended.
int RunSave(const QString& folder, const QStringList& options, QByteArray* output = nullptr)
{
    QProcess child;
    child.start(QStringLiteral(SAVE_CHILD), QStringList{folder} + options);
    if (!child.waitForFinished(120000))
        return -1;
    if (output)
        *output = child.readAllStandardOutput();
    return child.exitCode();
}

int RunSave(const QString& folder, int stopAt)
{
    QStringList options{QStringLiteral("--lost"), QStringLiteral("9")};
    if (stopAt > 0)
        options << QStringLiteral("--stop-at") << QString::number(stopAt);
    return RunSave(folder, options);
}

// A folder inside `base` whose record's name is just short of MAX_PATH, so that a new file's
// longer name beside it goes beyond.
QString LongFolder(const QString& base)
{
    QString folder = base;
    while (Native(folder).size() < 230)
        folder += QStringLiteral("/abcdefghijklmnopqrstuvwxyz").left(240 - Native(folder).size());
    QDir().mkpath(folder);
    return folder;
}

// The well-known group of all users, whom the record's access list names beside its owner.
PSID UsersGroup()
{
    static PSID users = [] {
        PSID sid = nullptr;
        ConvertStringSidToSidW(L"S-1-5-32-545", &sid);
        return sid;
    }();
    return users;
}

// Whether the record's access list names the group of all users.
bool NamesUsers(const QString& path)
{
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(Wide(Native(path)), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, &access, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    bool named = false;
    for (DWORD i = 0; access && i < access->AceCount && !named; ++i) {
        ACCESS_ALLOWED_ACE* entry = nullptr;
        if (GetAce(access, i, reinterpret_cast<void**>(&entry)) &&
            entry->Header.AceType == ACCESS_ALLOWED_ACE_TYPE)
            named = EqualSid(reinterpret_cast<PSID>(&entry->SidStart), UsersGroup());
    }
    LocalFree(descriptor);
    return named;
}

// Gives the group of all users the right to read the record, as sharing it does.
bool ShareWithUsers(const QString& path)
{
    PACL access = nullptr, shared = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(Wide(Native(path)), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, &access, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    EXPLICIT_ACCESSW entry = {};
    entry.grfAccessPermissions = GENERIC_READ;
    entry.grfAccessMode = GRANT_ACCESS;
    entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    entry.Trustee.ptstrName = reinterpret_cast<LPWSTR>(UsersGroup());
    const bool set = SetEntriesInAclW(1, &entry, access, &shared) == ERROR_SUCCESS &&
                     SetNamedSecurityInfoW(const_cast<LPWSTR>(Wide(Native(path))), SE_FILE_OBJECT,
                                           DACL_SECURITY_INFORMATION, nullptr, nullptr, shared,
                                           nullptr) == ERROR_SUCCESS;
    LocalFree(shared);
    LocalFree(descriptor);
    return set && NamesUsers(path);
}

HANDLE Event(const QString& name)
{
    return CreateEventW(nullptr, TRUE, FALSE, Wide(name));
}

} // namespace

void TestSaveWindows::endedAtEachStep_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<int>("steps"); // where the save can be ended, each tried
    QTest::newRow("a record") << int(Record) << 6;
    QTest::newRow("no record yet") << int(NoRecord) << 6;
    QTest::newRow("a record with a second name (written in place)") << int(SecondName) << 4;
    QTest::newRow("a record and an earlier save's leftovers") << int(Leftovers) << 7;
    QTest::newRow("a record near MAX_PATH") << int(LongPath) << 6;
    QTest::newRow("no record yet, near MAX_PATH") << int(LongPathNoRecord) << 6;
    QTest::newRow("a record shared with all users (written in place)") << int(AccessList) << 4;
}

void TestSaveWindows::endedAtEachStep()
{
    QFETCH(int, folder);
    const bool noRecord = folder == NoRecord || folder == LongPathNoRecord;
    const TStats oldRecord = RecordOf({{0, 3}, {1, 5}, {12, 2}});
    const QByteArray oldBytes = noRecord ? QByteArray() : StatsToBytes(oldRecord);
    const QByteArray newBytes = StatsToBytes(PlusLost(noRecord ? TStats{} : oldRecord, 9));
    const QStringList others{QStringLiteral("notes.txt"), QStringLiteral("statistiche.dat.bak")};
    int steps = 0;
    for (int stopAt = 1;; ++stopAt) {
        QTemporaryDir base;
        const bool longPath = folder == LongPath || folder == LongPathNoRecord;
        const QString dir = longPath ? LongFolder(base.path()) : base.path();
        const QString path = dir + QStringLiteral("/statistiche.dat");
        for (const QString& other : others)
            WriteFile(dir + QLatin1Char('/') + other, "kept as it is");
        if (!noRecord)
            WriteFile(path, oldBytes);
        const QString second = dir + QStringLiteral("/copy.dat");
        if (folder == SecondName)
            QVERIFY(CreateHardLinkW(Wide(Native(second)), Wide(Native(path)), nullptr));
        if (folder == Leftovers)
            WriteFile(dir + QStringLiteral("/.statistiche.dat.ombrisarivodozo-save-0a1b2c3d"),
                      oldBytes.left(100));
        if (folder == AccessList && !ShareWithUsers(path))
            QSKIP("This system keeps no access list of a file's own");
        const int exit = RunSave(dir, stopAt);
        const bool ended = exit == 9;
        QVERIFY2(ended || exit == 0, qPrintable(QStringLiteral("exit %1").arg(exit)));
        const QByteArray now = ReadFile(path);
        QVERIFY2(now == oldBytes || now == newBytes,
                 qPrintable(QStringLiteral("step %1: %2 bytes").arg(stopAt).arg(now.size())));
        if (!ended)
            QCOMPARE(now, newBytes);
        if (folder == SecondName)
            QCOMPARE(ReadFile(second), now);
        if (folder == AccessList)
            QVERIFY(NamesUsers(path));
        for (const QString& other : others)
            QCOMPARE(ReadFile(dir + QLatin1Char('/') + other), QByteArray("kept as it is"));

        // The next save finds what the ended one left, and leaves the record alone beside the
        // player's files.
        if (ended)
            QCOMPARE(RunSave(dir, 0), 0);
        QStringList expected = others + QStringList{QStringLiteral("statistiche.dat")};
        if (folder == SecondName)
            expected += QStringLiteral("copy.dat");
        expected.sort();
        QStringList entries = FolderEntries(dir);
        entries.sort();
        QCOMPARE(entries, expected);
        if (!ended) {
            steps = stopAt - 1;
            break;
        }
    }
    QTEST(steps, "steps");
}

// Two copies of the game in one folder, each started through a spelling of its own (its long
// name and its short one): the second one's save comes while the first one's is held at its
// first write, and waits for it. Each one's game is in the record.
void TestSaveWindows::copiesThroughTwoSpellings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statistiche.dat"));
    const TStats oldRecord = RecordOf({{0, 3}, {1, 5}, {12, 2}});
    WriteFile(path, StatsToBytes(oldRecord));
    wchar_t shortName[MAX_PATH];
    const DWORD length = GetShortPathNameW(Wide(Native(dir.path())), shortName, MAX_PATH);
    const QString spelled = QDir::fromNativeSeparators(QString::fromWCharArray(shortName, length));
    if (length == 0 || spelled.compare(dir.path(), Qt::CaseInsensitive) == 0)
        QSKIP("This file system gives the folder no short name");

    const QString events =
        QStringLiteral("ombrisarivodozo-test-%1").arg(QRandomGenerator::global()->generate());
    const HANDLE held = Event(events + QStringLiteral("-held"));
    const HANDLE go = Event(events + QStringLiteral("-go"));
    const HANDLE atLock = Event(events + QStringLiteral("-lock"));
    QProcess first, second;
    first.start(QStringLiteral(SAVE_CHILD),
                {dir.path(), QStringLiteral("--lost"), QStringLiteral("1"),
                 QStringLiteral("--hold"), events});
    QCOMPARE(WaitForSingleObject(held, 120000), WAIT_OBJECT_0);
    // The lock the first one holds is the one the other spelling names.
    QVERIFY(QFileInfo::exists(LockFileName(spelled + QStringLiteral("/statistiche.dat"))));
    second.start(QStringLiteral(SAVE_CHILD),
                 {spelled, QStringLiteral("--lost"), QStringLiteral("2"),
                  QStringLiteral("--at-lock"), events + QStringLiteral("-lock")});
    QCOMPARE(WaitForSingleObject(atLock, 120000), WAIT_OBJECT_0);
    SetEvent(go);
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    CloseHandle(held);
    CloseHandle(go);
    CloseHandle(atLock);
    const TStats both = PlusLost(PlusLost(oldRecord, 1), 2);
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(both).toHex(' '));
    QCOMPARE(FolderEntries(dir.path()), QStringList{QStringLiteral("statistiche.dat")});
}

void TestSaveWindows::scannerCannotStopTheRename_data()
{
    QTest::addColumn<bool>("record");
    QTest::newRow("a record") << true;
    QTest::newRow("no record yet") << false;
}

// Another program that opens the new file between its writing and its rename, as a virus
// scanner does, finds it shared with no one, and the rename goes through.
void TestSaveWindows::scannerCannotStopTheRename()
{
    QFETCH(bool, record);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statistiche.dat"));
    const TStats oldRecord = record ? RecordOf({{0, 3}, {1, 5}, {12, 2}}) : TStats{};
    if (record)
        WriteFile(path, StatsToBytes(oldRecord));
    QByteArray output;
    QCOMPARE(RunSave(dir.path(), {QStringLiteral("--scanner")}, &output), 0);
    QCOMPARE(output.trimmed(), QByteArray("scanner refused"));
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(PlusLost(oldRecord, 9)).toHex(' '));
    QCOMPARE(FolderEntries(dir.path()), QStringList{QStringLiteral("statistiche.dat")});
}

ADD_TEST_CLASS(TestSaveWindows);

#include "test_save_windows.moc"
