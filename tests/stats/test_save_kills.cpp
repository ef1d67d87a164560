// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The save killed at each of its system calls in turn, on every path it takes: a real save in
// a process of its own, followed by this test one call at a time and killed from here. Each
// kill must leave the old record or the new one, with the file's links, owner, mode and
// attributes; the next save must leave no file of the killed one behind.
#include "StatsFile.h"
#include "StatsHelpers.h"
#include "TestRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Where the record lives: in the start folder, or behind a link to a folder that takes new
// files or to one that does not.
enum TLink { NoLink, LinkToOpenFolder, LinkToClosedFolder };

const QByteArray OldRecord = StatsToBytes(RecordOf({{0, 3}, {1, 4}, {9, 4}, {42, 3}}));
const QByteArray NewRecord = StatsToBytes(RecordOf({{0, 3}, {1, 5}, {9, 4}, {11, 1}, {42, 3}}));

struct TRow
{
    QByteArray Old; // empty: no record yet
    int Link = NoLink;
    bool SecondName = false;
    bool Attribute = false;
    bool StartFolderOpen = true;
    bool OtherOwner = false;
};

// What a kill left in the record's place.
enum TOutcome { Absent, Old, New };

struct TFileState
{
    bool Exists = false;
    uid_t Uid = 0;
    gid_t Gid = 0;
    mode_t Mode = 0;
    nlink_t Links = 0;
};

TFileState StateOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, info.st_uid, info.st_gid, mode_t(info.st_mode & 07777), info.st_nlink};
}

bool operator==(const TFileState& a, const TFileState& b)
{
    return a.Exists == b.Exists && a.Uid == b.Uid && a.Gid == b.Gid && a.Mode == b.Mode &&
           a.Links == b.Links;
}

QByteArray AttributeOf(const QString& path)
{
    char value[16] = {};
    const ssize_t size =
        ::getxattr(QFile::encodeName(path).constData(), Attribute, value, sizeof value);
    return size < 0 ? QByteArray() : QByteArray(value, size);
}

// A start folder and another one, laid out as a row asks.
class TRecordFolders
{
public:
    explicit TRecordFolders(const TRow& row) : m_row(row)
    {
        m_start.emplace(Start.path(), 0755);
        m_elsewhere.emplace(Elsewhere.path(), 0755);
        if (!row.Old.isEmpty()) {
            WriteFile(File(), row.Old);
            const QByteArray name = QFile::encodeName(File());
            if (::chown(name.constData(), row.OtherOwner ? OtherId : PlayerUid(), PlayerGid()) !=
                    0 ||
                ::chmod(name.constData(), row.OtherOwner ? 0666 : 0640) != 0)
                qFatal("Cannot give the record its owner and mode");
        }
        if (row.Link != NoLink && !QFile::link(File(), Path()))
            qFatal("Cannot link the record");
        if (row.SecondName &&
            ::link(QFile::encodeName(File()).constData(),
                   QFile::encodeName(Elsewhere.filePath("second.dat")).constData()) != 0)
            qFatal("Cannot give the record a second name");
        m_attributeKept = !row.Attribute || ::setxattr(QFile::encodeName(File()).constData(),
                                                       Attribute, "kept", 4, 0) == 0;
        m_start.emplace(Start.path(), row.StartFolderOpen ? 0755 : 0555);
        m_elsewhere.emplace(Elsewhere.path(), row.Link == LinkToClosedFolder ? 0555 : 0755);
    }

    bool AttributeSet() const { return m_attributeKept; }
    QString Path() const { return Start.filePath(QStringLiteral("statistiche.dat")); }
    // Where the bytes are: behind the link, or under the record's own name.
    QString File() const
    {
        return m_row.Link == NoLink ? Path()
                                    : Elsewhere.filePath(QStringLiteral("statistiche.dat"));
    }

    QTemporaryDir Start, Elsewhere;

private:
    TRow m_row;
    bool m_attributeKept = true;
    std::optional<TFolderMode> m_start, m_elsewhere;
};

// Runs the save in a process of its own as the player and kills it as it enters its `step`th
// system call; false when the save ran to its end before that.
bool KillSaveAt(const QString& folder, int step)
{
    const QByteArray child = SAVE_CHILD, where = QFile::encodeName(folder);
    const QByteArray record = NewRecord.toHex(), uid = QByteArray::number(PlayerUid()),
                     gid = QByteArray::number(PlayerGid());
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(child.constData(), child.constData(), where.constData(), record.constData(),
                "--traced", "--as", uid.constData(), gid.constData(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status) ||
        WSTOPSIG(status) != SIGSTOP)
        qFatal("The save did not stop for the test (status %x): the system lets no test follow it",
               status);
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int entered = 0, pass = 0;
    bool entering = true;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, pid, nullptr, pass);
        pass = 0;
        if (::waitpid(pid, &status, 0) != pid)
            qFatal("Lost the save's process");
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                qFatal("The save failed (status %x)", status);
            return false;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pass = WSTOPSIG(status); // a signal of the process's own goes on to it
            continue;
        }
        if (entering && ++entered == step) {
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status))
                ;
            return true;
        }
        entering = !entering;
    }
}

} // namespace

Q_DECLARE_METATYPE(TRow)

class TestSaveKills : public QObject
{
    Q_OBJECT
private slots:
    void killAtEachStep_data();
    void killAtEachStep();
    void onlyLeftoversRemoved_data();
    void onlyLeftoversRemoved();
};

void TestSaveKills::killAtEachStep_data()
{
    QTest::addColumn<TRow>("row");
    const TRow plain{OldRecord};
    TRow none = plain, openLink = plain, closedLink = plain, second = plain, attribute = plain,
         closed = plain, longer = plain, other = plain;
    none.Old.clear();
    openLink.Link = LinkToOpenFolder;
    closedLink.Link = LinkToClosedFolder;
    second.SecondName = true;
    attribute.Attribute = true;
    closed.StartFolderOpen = false;
    longer.StartFolderOpen = false;
    longer.Old = Pattern(200);
    other.OtherOwner = true;
    QTest::newRow("a plain file of the player's") << plain;
    QTest::newRow("no record yet") << none;
    QTest::newRow("a link to a folder that takes new files") << openLink;
    QTest::newRow("a link to a folder that takes none") << closedLink;
    QTest::newRow("a second name") << second;
    QTest::newRow("an attribute of the user's") << attribute;
    QTest::newRow("a start folder that takes no new file") << closed;
    QTest::newRow("a longer record, written in place") << longer;
    QTest::newRow("another user's file, open to all") << other;
}

void TestSaveKills::killAtEachStep()
{
    QFETCH(TRow, row);
    if (row.OtherOwner && !CanActAsOthers())
        QSKIP("Only the superuser can give a file to another user");
    int step = 1;
    QMap<TOutcome, QList<int>> seen;
    for (;; ++step) {
        QVERIFY2(step < 1000, "the save never ends");
        const TRecordFolders folders(row);
        if (!folders.AttributeSet())
            QSKIP("The file system keeps no attributes of the user's");
        const TFileState before = StateOf(folders.File());
        const bool killed = KillSaveAt(folders.Start.path(), step);

        // The record is the old one or the new one, and the file is the one it was.
        const QByteArray bytes = ReadFile(folders.File());
        const bool exists = QFileInfo::exists(folders.File());
        const bool oldKept = exists && bytes == row.Old;
        const bool newWritten = exists && bytes.left(172) == NewRecord &&
                                (bytes.size() == 172 || bytes.mid(172) == row.Old.mid(172));
        QVERIFY2(oldKept || newWritten || (!exists && row.Old.isEmpty()),
                 qPrintable(QStringLiteral("step %1: %2 bytes: %3")
                                .arg(step)
                                .arg(bytes.size())
                                .arg(QString::fromLatin1(bytes.toHex(' ')))));
        QCOMPARE(QFileInfo(folders.Path()).isSymLink(), row.Link != NoLink);
        if (row.Link != NoLink)
            QCOMPARE(QFileInfo(folders.Path()).symLinkTarget(), folders.File());
        if (!row.Old.isEmpty())
            QVERIFY2(StateOf(folders.File()) == before, qPrintable(QString::number(step)));
        else if (exists)
            QCOMPARE(StateOf(folders.File()).Uid, PlayerUid());
        if (row.Attribute)
            QCOMPARE(AttributeOf(folders.File()), QByteArray("kept"));
        if (killed)
            seen[!exists ? Absent : oldKept ? Old : New].append(step);

        // The next save finds the new file of a killed one and removes it.
        {
            const TAsPlayer player;
            QCOMPARE(ReplaceFile(folders.Path(), NewRecord).Result, TReplaceResult::Replaced);
        }
        QCOMPARE(ReadFile(folders.File()), NewRecord);
        QStringList expected{QStringLiteral("statistiche.dat")};
        QCOMPARE(FolderEntries(folders.Start.path()), expected);
        if (row.SecondName)
            expected = {QStringLiteral("second.dat")};
        if (row.Link != NoLink || row.SecondName)
            QCOMPARE(FolderEntries(folders.Elsewhere.path()), expected);
        if (!killed)
            break;
    }
    // The kills went right through the save: early ones left the old record, late ones the new.
    QVERIFY(!seen[row.Old.isEmpty() ? Absent : Old].isEmpty());
    QVERIFY(!seen[New].isEmpty());
    qInfo("%d steps; old record after kills at %d-%d, new after %d-%d", step - 1,
          seen[row.Old.isEmpty() ? Absent : Old].first(),
          seen[row.Old.isEmpty() ? Absent : Old].last(), seen[New].first(), seen[New].last());
}

namespace {
enum TBeside { Leftover, LinkToLeftover, Folder, Busy };
}

void TestSaveKills::onlyLeftoversRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("removed");
    const QString name = QStringLiteral(".statistiche.dat.k3x9q0");
    QTest::newRow("a save's new file") << name << int(Leftover) << 100 << true << true;
    QTest::newRow("an empty one") << name << int(Leftover) << 0 << true << true;
    QTest::newRow("an earlier version's name")
        << ".statistiche.dat.2f" << int(Leftover) << 172 << true << true;
    QTest::newRow("larger than a record") << name << int(Leftover) << 173 << true << false;
    QTest::newRow("another user's") << name << int(Leftover) << 100 << false << false;
    QTest::newRow("a longer name")
        << ".statistiche.dat.k3x9q0z" << int(Leftover) << 100 << true << false;
    QTest::newRow("capitals") << ".statistiche.dat.K3X9Q0" << int(Leftover) << 100 << true << false;
    QTest::newRow("another file's")
        << ".statistiche.dan.k3x9q0" << int(Leftover) << 100 << true << false;
    QTest::newRow("a link") << name << int(LinkToLeftover) << 100 << true << false;
    QTest::newRow("a folder") << name << int(Folder) << 0 << true << false;
    QTest::newRow("held by a save running now") << name << int(Busy) << 100 << true << false;
}

// The save removes what an earlier, killed save left beside the record, and nothing else.
void TestSaveKills::onlyLeftoversRemoved()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(bool, ours);
    QFETCH(bool, removed);
    if (!ours && !CanActAsOthers())
        QSKIP("Only the superuser can give a file to another user");
    QTemporaryDir folder;
    const QString beside = folder.filePath(name);
    const QByteArray path = QFile::encodeName(beside);
    if (kind == Folder) {
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else {
        const QString file = kind == LinkToLeftover ? folder.filePath("elsewhere") : beside;
        WriteFile(file, Pattern(size));
        QCOMPARE(
            ::chown(QFile::encodeName(file).constData(), ours ? PlayerUid() : OtherId, PlayerGid()),
            0);
        if (kind == LinkToLeftover)
            QVERIFY(QFile::link(file, beside));
    }
    QCOMPARE(::lchown(path.constData(), ours ? PlayerUid() : OtherId, PlayerGid()), 0);
    const int held = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (kind == Busy)
        QCOMPARE(::flock(held, LOCK_EX), 0);
    {
        const TFolderMode open(folder.path(), 0755);
        const TAsPlayer player;
        QCOMPARE(ReplaceFile(folder.filePath("statistiche.dat"), NewRecord).Result,
                 TReplaceResult::Replaced);
    }
    ::close(held);
    QCOMPARE(QFileInfo(beside).exists() || QFileInfo(beside).isSymLink(), !removed);
    QCOMPARE(ReadFile(folder.filePath("statistiche.dat")), NewRecord);
}

ADD_TEST_CLASS(TestSaveKills);

#include "test_save_kills.moc"
