// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The save killed at each of its system calls in turn, on every path it takes: a real save in
// a process of its own, followed by this test one call at a time and killed from here. Each
// kill must leave the old record or the new one, with the file's links, owner, mode and
// attributes, and the player's own files beside it untouched; the save never opens the record
// to create it while it exists; the next save must leave no file of the killed one behind.
// Then copies of the game that save at once, and what the save removes beside the record.
#include "StatsFile.h"
#include "StatsFileSystem.h"
#include "StatsHelpers.h"
#include "StatsHelpersLinux.h"
#include "TestRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Where the record lives: in the start folder, or behind a link to a folder that takes new
// files or to one that does not.
enum TLink { NoLink, LinkToOpenFolder, LinkToClosedFolder };

// The child counts one lost game with this many cards eliminated.
constexpr int LostAt = 9;
const QByteArray OldRecord = StatsToBytes(RecordOf({{0, 3}, {1, 4}, {9, 4}, {42, 3}}));
// What another copy of the game saved after this one read the record.
const QByteArray OtherCopysRecord = StatsToBytes(RecordOf({{0, 4}, {1, 4}, {9, 4}, {42, 4}}));

struct TRow
{
    QByteArray Old; // empty: no record yet
    int Link = NoLink;
    bool SecondName = false;
    bool Attribute = false;
    bool StartFolderOpen = true;
    bool Unlistable = false; // a start folder the player can write to but not list
    bool Sticky = false;     // a shared folder: sticky, open to all
    bool DotDot = false;     // the link leads through "sub/..", sub a link to elsewhere
    bool OtherOwner = false;
    bool FullDisk = false; // the record's folder on a file system with no room left
    int SizeLimit = -1;    // the save's file size limit
    QByteArray Meanwhile;  // saved by another copy between this one's reading and saving
    bool Named = false;    // new files named from the start
    QStringList Refused;   // a call the system refuses, and its error number
};

// The player's own files beside the record, which no save may touch.
const QStringList PlayerFiles = {".statistiche.dat.bak", ".statistiche.dat.old",
                                 ".statistiche.dat.txt", ".statistiche.dat.backup"};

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

// A small file system mounted on a folder and filled, for as long as this lives: a file made
// there gets no byte written, and an existing file can be written over.
class TFullDisk
{
public:
    explicit TFullDisk(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    }
    ~TFullDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    void Fill() const
    {
        const int fd = ::open(Filler().constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const QByteArray block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0)
            ;
        ::close(fd);
    }
    void MakeRoom() const { ::unlink(Filler().constData()); }

private:
    QByteArray Filler() const { return m_folder + "/filler"; }
    QByteArray m_folder;
    bool m_mounted = false;
};

// A start folder and another one, laid out as a row asks.
class TRecordFolders
{
public:
    explicit TRecordFolders(const TRow& row) : m_row(row)
    {
        if (row.FullDisk) {
            m_disk.emplace(row.Link == NoLink ? Start.path() : Elsewhere.path());
            if (!m_disk->Mounted())
                return;
        }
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
        for (const QString& name : PlayerFiles) {
            WriteFile(Start.filePath(name), name.toUtf8());
            if (::chown(QFile::encodeName(Start.filePath(name)).constData(), PlayerUid(),
                        PlayerGid()) != 0 &&
                CanActAsOthers())
                qFatal("Cannot give the player's files to the player");
        }
        if (row.DotDot &&
            (!QDir(Elsewhere.path()).mkdir(QStringLiteral("inner")) ||
             !QFile::link(Elsewhere.filePath(QStringLiteral("inner")), Start.filePath("sub"))))
            qFatal("Cannot make the folder link");
        // Read as text, "sub/.." is the start folder; the system finds Elsewhere there.
        const QString target = row.DotDot ? QStringLiteral("sub/../statistiche.dat") : File();
        if (row.Link != NoLink && !QFile::link(target, Path()))
            qFatal("Cannot link the record");
        if (row.SecondName &&
            ::link(QFile::encodeName(File()).constData(),
                   QFile::encodeName(Elsewhere.filePath("second.dat")).constData()) != 0)
            qFatal("Cannot give the record a second name");
        m_attributeKept = !row.Attribute || ::setxattr(QFile::encodeName(File()).constData(),
                                                       Attribute, "kept", 4, 0) == 0;
        if (m_disk)
            m_disk->Fill();
        const mode_t start = row.Sticky            ? 01777
                             : row.Unlistable      ? 0333
                             : row.StartFolderOpen ? 0755
                                                   : 0555;
        m_start.emplace(Start.path(), start);
        m_elsewhere.emplace(Elsewhere.path(), row.Link == LinkToClosedFolder ? 0555 : 0755);
    }

    bool Ready() const { return !m_disk || m_disk->Mounted(); }
    bool AttributeSet() const { return m_attributeKept; }
    void MakeRoom() const
    {
        if (m_disk)
            m_disk->MakeRoom();
    }
    QString Path() const { return Start.filePath(QStringLiteral("statistiche.dat")); }
    // Where the bytes are: behind the link, or under the record's own name.
    QString File() const
    {
        return m_row.Link == NoLink ? Path()
                                    : Elsewhere.filePath(QStringLiteral("statistiche.dat"));
    }
    QStringList StartEntries() const
    {
        QStringList entries = PlayerFiles;
        entries << QStringLiteral("statistiche.dat");
        if (m_row.DotDot)
            entries << QStringLiteral("sub");
        entries.sort();
        return entries;
    }

    QTemporaryDir Start, Elsewhere;

private:
    TRow m_row;
    bool m_attributeKept = true;
    std::optional<TFullDisk> m_disk; // unmounted before the folders go
    std::optional<TFolderMode> m_start, m_elsewhere;
};

// Whether two names lead to the same place, whatever links their folders go through.
bool SameFile(const QString& a, const QString& b)
{
    const auto place = [](const QString& name) {
        const QFileInfo info(name);
        return QDir(info.path()).canonicalPath() + QLatin1Char('/') + info.fileName();
    };
    return place(a) == place(b);
}

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// How a traced save ended, or that it is held before a system call.
enum TEnd { Killed, Saved, Failed, Held };

struct TTracedSave
{
    TEnd End = Saved;
    QStringList Created; // the names it opened with O_CREAT
};

QByteArray StringOf(pid_t pid, unsigned long long address)
{
    QByteArray text;
    for (int offset = 0; offset < 4096; offset += int(sizeof(long))) {
        errno = 0;
        const long word = ::ptrace(PTRACE_PEEKDATA, pid, address + offset, nullptr);
        if (errno != 0)
            break;
        const QByteArray bytes(reinterpret_cast<const char*>(&word), sizeof word);
        const qsizetype end = bytes.indexOf('\0');
        if (end >= 0)
            return text + bytes.left(end);
        text += bytes;
    }
    return text;
}

// The name a system call about to run opens with O_CREAT, or nothing.
QByteArray CreatedBy(pid_t pid, const __ptrace_syscall_info& info)
{
    const auto* args = info.entry.args;
    if (info.entry.nr == SYS_openat && (args[2] & O_CREAT))
        return StringOf(pid, args[1]);
#ifdef SYS_open
    if (info.entry.nr == SYS_open && (args[1] & O_CREAT))
        return StringOf(pid, args[0]);
#endif
    return {};
}

QStringList ChildOptions(const TRow& row)
{
    QStringList options;
    if (!row.Meanwhile.isEmpty())
        options << "--meanwhile" << QString::fromLatin1(row.Meanwhile.toHex());
    if (row.SizeLimit >= 0)
        options << "--limit" << QString::number(row.SizeLimit);
    if (row.Named)
        options << "--named";
    if (!row.Refused.isEmpty())
        options << "--refuse" << row.Refused;
    return options;
}

// A save in a process of its own, followed one system call at a time.
class TTracedChild
{
public:
    TTracedChild(const QString& folder, QStringList options)
        : m_pid(StartSave(folder, options << "--traced"))
    {
        int status = 0;
        if (m_pid < 0 || ::waitpid(m_pid, &status, 0) != m_pid || !WIFSTOPPED(status) ||
            WSTOPSIG(status) != SIGSTOP)
            qFatal("The save did not stop for the test (status %x): the system lets no test "
                   "follow it",
                   status);
        ::ptrace(PTRACE_SETOPTIONS, m_pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    }

    // Lets the save run until it is about to enter a system call for which `stop` says so,
    // and holds it there; or to its end. The names it opens with O_CREAT on the way are kept.
    TTracedSave RunUntil(const std::function<bool(const __ptrace_syscall_info&)>& stop)
    {
        TTracedSave save;
        int status = 0, pass = 0;
        for (bool entering = true;; entering = !entering) {
            ::ptrace(PTRACE_SYSCALL, m_pid, nullptr, pass);
            pass = 0;
            if (::waitpid(m_pid, &status, 0) != m_pid)
                qFatal("Lost the save's process");
            if (WIFEXITED(status) && WEXITSTATUS(status) <= 1) {
                save.End = WEXITSTATUS(status) == 0 ? Saved : Failed;
                return save;
            }
            if (WIFEXITED(status) || WIFSIGNALED(status))
                qFatal("The save ended abnormally (status %x)", status);
            if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                pass = WSTOPSIG(status); // a signal of the process's own goes on to it
                entering = !entering;
                continue;
            }
            if (!entering)
                continue;
            __ptrace_syscall_info info = {};
            if (::ptrace(PTRACE_GET_SYSCALL_INFO, m_pid, sizeof info, &info) <= 0 ||
                info.op != PTRACE_SYSCALL_INFO_ENTRY)
                qFatal("The system tells no test which call the save makes");
            if (const QByteArray created = CreatedBy(m_pid, info); !created.isEmpty())
                save.Created << QFile::decodeName(created);
            if (stop(info)) {
                save.End = Held;
                return save;
            }
        }
    }
    void Kill() const
    {
        int status = 0;
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, &status, 0) == m_pid && !WIFEXITED(status) && !WIFSIGNALED(status))
            ;
    }
    // Lets a held save go on alone; its exit status.
    int Release() const
    {
        int status = 0;
        ::ptrace(PTRACE_DETACH, m_pid, nullptr, 0);
        ::waitpid(m_pid, &status, 0);
        return status;
    }

private:
    pid_t m_pid;
};

// Runs the save in a process of its own and kills it as it enters its `step`th system call.
TTracedSave KillSaveAt(const QString& folder, const TRow& row, int step)
{
    TTracedChild child(folder, ChildOptions(row));
    int entered = 0;
    TTracedSave save =
        child.RunUntil([&](const __ptrace_syscall_info&) { return ++entered == step; });
    if (save.End == Held) {
        child.Kill();
        save.End = Killed;
    }
    return save;
}

// The save's own writes: of its new file, or of the record in place.
bool IsWrite(const __ptrace_syscall_info& info)
{
    return info.entry.nr == SYS_pwrite64;
}

// True once the process waits for a lock (a lock on the record, or a pause between looks at a
// lock file), or has ended.
bool WaitsForALockOrEnded(pid_t pid)
{
    siginfo_t ended = {};
    if (::waitid(P_PID, id_t(pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
        return true;
    QFile call(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!call.open(QIODevice::ReadOnly))
        return false;
    const long long number = call.readAll().split(' ').value(0).toLongLong();
    return number == SYS_fcntl || number == SYS_clock_nanosleep || number == SYS_nanosleep;
}

// The record the save writes: one more lost game on what the file held when it saved.
QByteArray NewRecordOver(const QByteArray& current)
{
    QByteArray record = current.left(172);
    record.append(172 - record.size(), '\0');
    return StatsToBytes(PlusLost(StatsFromBytes(record), LostAt));
}

} // namespace

Q_DECLARE_METATYPE(TRow)

class TestSaveKills : public QObject
{
    Q_OBJECT
private slots:
    void killAtEachStep_data();
    void killAtEachStep();
    void copiesSavingAtOnceKeepEveryGame_data();
    void copiesSavingAtOnceKeepEveryGame();
    void noReplaceNeverReplaces();
    void onlyLeftoversRemoved_data();
    void onlyLeftoversRemoved();
};

void TestSaveKills::killAtEachStep_data()
{
    QTest::addColumn<TRow>("row");
    TRow plain;
    plain.Old = OldRecord;
    const auto with = [&](auto change) {
        TRow row = plain;
        change(row);
        return row;
    };
    QTest::newRow("a plain file of the player's") << plain;
    QTest::newRow("no record yet") << with([](TRow& r) { r.Old.clear(); });
    QTest::newRow("a link to a folder that takes new files")
        << with([](TRow& r) { r.Link = LinkToOpenFolder; });
    QTest::newRow("a link to a folder that takes none")
        << with([](TRow& r) { r.Link = LinkToClosedFolder; });
    QTest::newRow("a second name") << with([](TRow& r) { r.SecondName = true; });
    QTest::newRow("an attribute of the user's") << with([](TRow& r) { r.Attribute = true; });
    QTest::newRow("a start folder that takes no new file")
        << with([](TRow& r) { r.StartFolderOpen = false; });
    QTest::newRow("a longer record, written in place") << with([](TRow& r) {
        r.StartFolderOpen = false;
        r.Old = Pattern(200);
    });
    QTest::newRow("another user's file, open to all") << with([](TRow& r) { r.OtherOwner = true; });
    QTest::newRow("new files named from the start") << with([](TRow& r) { r.Named = true; });
    QTest::newRow("new files named from the start, no record yet") << with([](TRow& r) {
        r.Named = true;
        r.Old.clear();
    });
    QTest::newRow("a full disk") << with([](TRow& r) { r.FullDisk = true; });
    QTest::newRow("a full disk, new files named from the start") << with([](TRow& r) {
        r.FullDisk = true;
        r.Named = true;
    });
    QTest::newRow("a full disk, no record yet") << with([](TRow& r) {
        r.FullDisk = true;
        r.Old.clear();
    });
    QTest::newRow("a link to a file not there yet") << with([](TRow& r) {
        r.Link = LinkToOpenFolder;
        r.Old.clear();
    });
    QTest::newRow("a link to a file not there yet, on a full disk") << with([](TRow& r) {
        r.Link = LinkToOpenFolder;
        r.Old.clear();
        r.FullDisk = true;
    });
    QTest::newRow("another user's file in a shared sticky folder") << with([](TRow& r) {
        r.OtherOwner = true;
        r.Sticky = true;
    });
    QTest::newRow("a file size limit below the record's size")
        << with([](TRow& r) { r.SizeLimit = 100; });
    QTest::newRow("a file size limit below the record's size, written in place")
        << with([](TRow& r) {
               r.SizeLimit = 100;
               r.StartFolderOpen = false;
           });
    QTest::newRow("another copy saved meanwhile")
        << with([](TRow& r) { r.Meanwhile = OtherCopysRecord; });
    QTest::newRow("a start folder the player cannot list")
        << with([](TRow& r) { r.Unlistable = true; });
    QTest::newRow("a start folder the player cannot list, no record yet") << with([](TRow& r) {
        r.Unlistable = true;
        r.Old.clear();
    });
    QTest::newRow("file locks refused")
        << with([](TRow& r) { r.Refused << "flock" << QString::number(EBADF); });
    QTest::newRow("a rename that cannot refuse to replace, no record yet") << with([](TRow& r) {
        r.Named = true;
        r.Old.clear();
        r.Refused = {"renameat2", QString::number(EINVAL)};
    });
    QTest::newRow("a link through a link and \"..\"") << with([](TRow& r) {
        r.Link = LinkToOpenFolder;
        r.DotDot = true;
    });
    QTest::newRow("a link through a link and \"..\", no record yet") << with([](TRow& r) {
        r.Link = LinkToOpenFolder;
        r.DotDot = true;
        r.Old.clear();
    });
}

void TestSaveKills::killAtEachStep()
{
    QFETCH(TRow, row);
    // A save killed while its lock file is still empty leaves one that only its age shows
    // stale: the next save here takes it after a moment.
    SaveLockStaleMs = 200;
    const auto staleTime = qScopeGuard([] { SaveLockStaleMs = 30000; });
    if (row.OtherOwner && !CanActAsOthers())
        QSKIP("Only the superuser can give a file to another user");
    const QByteArray before = row.Meanwhile.isEmpty() ? row.Old : row.Meanwhile;
    const QByteArray expected = NewRecordOver(before);
    const bool saves =
        !(row.SizeLimit >= 0 && row.SizeLimit < 172) && !(row.FullDisk && row.Old.isEmpty());
    int step = 1;
    QMap<TOutcome, QList<int>> seen;
    for (;; ++step) {
        QVERIFY2(step < 1000, "the save never ends");
        const TRecordFolders folders(row);
        if (!folders.Ready())
            QSKIP("Only the superuser can mount a small file system to fill");
        if (!folders.AttributeSet())
            QSKIP("The file system keeps no attributes of the user's");
        const TFileState state = StateOf(folders.File());
        const TTracedSave save = KillSaveAt(folders.Start.path(), row, step);
        if (save.End != Killed)
            QCOMPARE(save.End, saves ? Saved : Failed);

        // The record is the old one or the new one, and the file is the one it was.
        const QByteArray bytes = ReadFile(folders.File());
        const bool exists = QFileInfo::exists(folders.File());
        const bool oldKept = exists && bytes == before;
        const bool newWritten = exists && bytes.left(172) == expected &&
                                (bytes.size() == 172 || bytes.mid(172) == before.mid(172));
        QVERIFY2(oldKept || newWritten || (!exists && before.isEmpty()),
                 qPrintable(QStringLiteral("step %1: %2 bytes: %3")
                                .arg(step)
                                .arg(bytes.size())
                                .arg(QString::fromLatin1(bytes.toHex(' ')))));
        QCOMPARE(QFileInfo(folders.Path()).isSymLink(), row.Link != NoLink);
        if (row.Link != NoLink)
            QVERIFY(SameFile(QFileInfo(folders.Path()).canonicalFilePath(), folders.File()) ||
                    !exists);
        if (!row.Old.isEmpty())
            QVERIFY2(StateOf(folders.File()) == state, qPrintable(QString::number(step)));
        else if (exists)
            QCOMPARE(StateOf(folders.File()).Uid, PlayerUid());
        if (row.Attribute)
            QCOMPARE(AttributeOf(folders.File()), QByteArray("kept"));
        if (!row.Old.isEmpty())
            for (const QString& created : save.Created)
                QVERIFY2(!SameFile(created, folders.Path()) && !SameFile(created, folders.File()),
                         qPrintable(created + " opened to be created"));
        for (const QString& name : PlayerFiles)
            QCOMPARE(ReadFile(folders.Start.filePath(name)), name.toUtf8());
        if (save.End == Killed)
            seen[!exists ? Absent : oldKept ? Old : New].append(step);

        // The next save finds the new file of a killed one and removes it.
        folders.MakeRoom();
        {
            const TAsPlayer player;
            const auto next = [&](const TFileRead&) { return expected; };
            QCOMPARE(UpdateFile(folders.Path(), 172, next).Result, TReplaceResult::Replaced);
        }
        QCOMPARE(ReadFile(folders.File()), expected);
        {
            const TFolderMode listed(folders.Start.path(), 0755); // an unlistable one too
            QCOMPARE(Sorted(FolderEntries(folders.Start.path())), folders.StartEntries());
        }
        QStringList elsewhere;
        if (row.SecondName)
            elsewhere << QStringLiteral("second.dat");
        if (row.Link != NoLink)
            elsewhere << QStringLiteral("statistiche.dat");
        if (row.DotDot)
            elsewhere << QStringLiteral("inner");
        if (row.Link != NoLink || row.SecondName)
            QCOMPARE(Sorted(FolderEntries(folders.Elsewhere.path())), Sorted(elsewhere));
        if (save.End != Killed)
            break;
    }
    // The kills went right through the save: early ones left the old record, late ones the new.
    const TOutcome first = before.isEmpty() ? Absent : Old;
    QVERIFY(!seen[first].isEmpty());
    QCOMPARE(seen[New].isEmpty(), !saves);
    const auto range = [&](TOutcome outcome) {
        const QList<int>& steps = seen[outcome];
        if (steps.isEmpty())
            return QStringLiteral("none");
        return QStringLiteral("%1-%2").arg(steps.first()).arg(steps.last());
    };
    qInfo("%d steps, the save %s; kills left %s at %s, the new record at %s", step - 1,
          saves ? "saved" : "failed", first == Absent ? "no record" : "the old record",
          qPrintable(range(first)), qPrintable(range(New)));
}

void TestSaveKills::copiesSavingAtOnceKeepEveryGame_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("a lock file") << 0755 << true << QStringList();
    QTest::newRow("a lock file, no record yet") << 0755 << false << QStringList();
    QTest::newRow("a folder the player cannot list") << 0333 << true << QStringList();
    QTest::newRow("a folder the player cannot list, no record yet")
        << 0333 << false << QStringList();
    QTest::newRow("file locks refused")
        << 0755 << true << QStringList{"flock", QString::number(EBADF)};
    QTest::newRow("a folder that takes no lock file: the record locked")
        << 0555 << true << QStringList();
}

// Two copies of the game that close together: the second one's save comes while the first
// one's is held at its first write. Each one's game is in the record.
void TestSaveKills::copiesSavingAtOnceKeepEveryGame()
{
    QFETCH(int, folderMode);
    QFETCH(bool, record);
    QFETCH(QStringList, refused);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statistiche.dat"));
    if (record) {
        WriteFile(path, OldRecord);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), PlayerUid(), PlayerGid()), 0);
    }
    const TFolderMode mode(folder.path(), mode_t(folderMode));
    const QStringList refusal =
        refused.isEmpty() ? QStringList() : QStringList{"--refuse"} + refused;
    int go[2];
    QCOMPARE(::pipe2(go, O_CLOEXEC), 0);
    // The second copy reads the record before the first one saves.
    const pid_t second =
        StartSave(folder.path(), QStringList{"--wait", "--lost", "2"} + refusal, go[0]);
    ::close(go[0]);
    TTracedChild first(folder.path(), QStringList{"--lost", "1"} + refusal);
    QCOMPARE(first.RunUntil(IsWrite).End, Held);

    ::close(go[1]);
    // However busy the machine, the second copy gets there: its start-up is long done.
    QTRY_VERIFY_WITH_TIMEOUT(WaitsForALockOrEnded(second), 120000);
    const int status = first.Release();
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int secondStatus = 0;
    QCOMPARE(::waitpid(second, &secondStatus, 0), second);
    QVERIFY(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0);
    const TStats both = PlusLost(PlusLost(record ? StatsFromBytes(OldRecord) : TStats{}, 1), 2);
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(both).toHex(' '));
    const TFolderMode listed(folder.path(), 0755);
    QCOMPARE(FolderEntries(folder.path()), QStringList{QStringLiteral("statistiche.dat")});
}

// A first record whose file system cannot rename without replacing: the save names its new
// file with a second link instead, which never replaces a file that came meanwhile; the save
// then counts its game on what that file holds.
void TestSaveKills::noReplaceNeverReplaces()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statistiche.dat"));
    const TFolderMode open(folder.path(), 0755);
    TTracedChild save(folder.path(), {"--named", "--refuse", "renameat2", QString::number(EINVAL)});
    QCOMPARE(save.RunUntil([](const __ptrace_syscall_info& info) {
                     return info.entry.nr == SYS_linkat || info.entry.nr == SYS_link;
                 })
                 .End,
             Held);
    {
        const TAsPlayer player;
        WriteFile(path, OldRecord);
    }
    const int status = save.Release();
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(ReadFile(path).toHex(' '), NewRecordOver(OldRecord).toHex(' '));
    QCOMPARE(FolderEntries(folder.path()), QStringList{QStringLiteral("statistiche.dat")});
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
    const QString name = QStringLiteral(".statistiche.dat.ombrisarivodozo-save-k3x9q0ab");
    QTest::newRow("a save's new file") << name << int(Leftover) << 100 << true << true;
    QTest::newRow("an empty one") << name << int(Leftover) << 0 << true << true;
    QTest::newRow("larger than a record") << name << int(Leftover) << 173 << true << false;
    QTest::newRow("another user's") << name << int(Leftover) << 100 << false << false;
    for (const QString& mine : PlayerFiles + QStringList{".statistiche.dat.2f"})
        QTest::addRow("%s", qPrintable(mine)) << mine << int(Leftover) << 100 << true << false;
    QTest::newRow("a longer name") << name + "z" << int(Leftover) << 100 << true << false;
    QTest::newRow("a shorter name") << name.chopped(1) << int(Leftover) << 100 << true << false;
    QTest::newRow("capitals") << ".statistiche.dat.ombrisarivodozo-save-K3X9Q0AB" << int(Leftover)
                              << 100 << true << false;
    QTest::newRow("another file's") << ".statistiche.dan.ombrisarivodozo-save-k3x9q0ab"
                                    << int(Leftover) << 100 << true << false;
    QTest::newRow("a link") << name << int(LinkToLeftover) << 100 << true << false;
    QTest::newRow("a folder") << name << int(Folder) << 0 << true << false;
    QTest::newRow("held by a save running now") << name << int(Busy) << 100 << true << false;
}

// The save removes what an earlier, killed save left beside the record, and nothing else: not
// the player's own files of similar names, nor what an earlier version of the game may have
// left, which no save can tell from a player's file.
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
        QCOMPARE(ReplaceFile(folder.filePath("statistiche.dat"), OldRecord).Result,
                 TReplaceResult::Replaced);
    }
    ::close(held);
    QCOMPARE(QFileInfo(beside).exists() || QFileInfo(beside).isSymLink(), !removed);
    QCOMPARE(ReadFile(folder.filePath("statistiche.dat")), OldRecord);
}

ADD_TEST_CLASS(TestSaveKills);

#include "test_save_kills.moc"
