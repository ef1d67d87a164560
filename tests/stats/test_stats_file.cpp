// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics file as the real window meets it: what each start file gives at start and
// after the close, a write that fails, a folder that is gone, the real error box, what a
// save keeps of the file it rewrites, the start folder after the process moved on,
// another copy of the game saving while this one plays, and a write to a full device.
#include "GameDriver.h"
#include "GameState.h"
#include "IoError.h"
#include "Seams.h"
#include "ShellHelpers.h"
#include "StatsFile.h"
#include "StatsFileSystem.h"
#include "StatsHelpers.h"
#include "StatsHelpersLinux.h"
#include "TFileSizeLimit.h"
#include "TestRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

enum TStartFile { NoFile, Bytes, Folder, BusyProgram };

enum TOwner { Player, OtherUser, OtherGroup };
// What else the file has: a link to it in the start folder (from a folder that takes new files
// or one that does not), a second name, an attribute.
enum TFileKind { Plain, SymLinkElsewhere, SymLinkToOpenFolder, HardLinkElsewhere, WithAttribute };
// How the save goes: a new file renamed into place, or the file itself rewritten.
enum TSave { NotSaved, Whole, InPlace };

struct stat StatOf(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

TStats LoadedFrom(const QByteArray& bytes)
{
    QByteArray padded = bytes.left(172);
    padded.append(172 - padded.size(), '\0');
    return StatsFromBytes(padded);
}

} // namespace

class TestStatsFile : public QObject
{
    Q_OBJECT
private slots:
    void startFiles_data();
    void startFiles();
    void errorBoxShowsTheTitle();
    void writeFailure_data();
    void writeFailure();
    void recordThatCannotBeMadeIsSaid_data();
    void recordThatCannotBeMadeIsSaid();
    void resetLetsTheNextCloseWrite();
    void resetKeepsALink();
    void resetOfAFileThatStays();
    void saveKeepsTheFile_data();
    void saveKeepsTheFile();
    void startFolderOutlivesChdir();
    void anotherCopysGamesKept_data();
    void anotherCopysGamesKept();
    void writeToAFullDevice();
};

void TestStatsFile::startFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("replacedAtClose");
    const QStringList shortRead{QStringLiteral("Read beyond end of file.")};
    const QByteArray negative =
        StatsToBytes(RecordOf({{0, -3}, {1, -1}, {7, -1}, {42, INT32_MIN}}));
    QTest::newRow("none") << int(NoFile) << QByteArray() << QStringList() << true;
    QTest::newRow("0 bytes") << int(Bytes) << QByteArray() << shortRead << true;
    QTest::newRow("100 bytes") << int(Bytes) << Pattern(100) << shortRead << true;
    QTest::newRow("102 bytes, a partial entry") << int(Bytes) << Pattern(102) << shortRead << true;
    QTest::newRow("172 bytes") << int(Bytes) << Pattern(172) << QStringList() << true;
    QTest::newRow("200 bytes") << int(Bytes) << Pattern(200) << QStringList() << true;
    QTest::newRow("negative entries") << int(Bytes) << negative << QStringList() << true;
    QTest::newRow("a folder in its place") << int(Folder) << QByteArray() << QStringList() << false;
    QTest::newRow("busy at start, free at close")
        << int(BusyProgram) << QByteArray() << QStringList() << false;
}

// Each start file, then a deal (the table works) and a close, which counts that game.
void TestStatsFile::startFiles()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, messages);
    QFETCH(bool, replacedAtClose);
    TGameDriver game(false);
    const QString path = StatsFileOf(game);
    std::unique_ptr<QProcess> program;
    if (kind == Bytes)
        WriteFile(path, contents);
    if (kind == Folder)
        QVERIFY(QDir(game.Folder()).mkdir(QStringLiteral("statistiche.dat")));
    if (kind == BusyProgram) {
        program = RunProgramFrom(path);
        if (!program)
            QSKIP("No program to run from the statistics file");
        QVERIFY(!QFile(path).open(QIODevice::ReadWrite)); // "text file busy"
        contents = ReadFile(path);
    }
    TErrorLog errors;
    game.Start();

    QCOMPARE(errors.Messages(), messages);
    const TStats loaded = kind == Bytes ? LoadedFrom(contents) : TStats{};
    QCOMPARE(StatsToBytes(Stats).toHex(' '), StatsToBytes(loaded).toHex(' '));
    game.Deal(1);
    QVERIFY(!NoGame && game.Slot(7, 7) && game.Stock());

    if (program) { // the other program is done before we close
        program->kill();
        QVERIFY(program->waitForFinished());
    }
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    QCOMPARE(errors.Messages(), messages);
    if (replacedAtClose)
        QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(PlusLost(loaded, 0)).toHex(' '));
    else if (kind == Folder)
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(ReadFile(path), contents);
    QCOMPARE(FolderEntries(game.Folder()), QStringList{QStringLiteral("statistiche.dat")});
}

// The real error box: the message with its full stop, under the application's title.
void TestStatsFile::errorBoxShowsTheTitle()
{
    TGameDriver game(false);
    WriteFile(StatsFileOf(game), Pattern(100));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const TModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
    });
    game.Start();
    QCOMPARE(title, QStringLiteral("Ombrisa Rivodozo"));
    QCOMPARE(text, QStringLiteral("Read beyond end of file."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(Stats[24], 0x64636261);
}

void TestStatsFile::writeFailure_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("folderOpen"); // false: the file is written in place
    QTest::newRow("part written over an earlier file") << 100 << true << true;
    QTest::newRow("nothing written over an earlier file") << 0 << true << true;
    QTest::newRow("part written, no earlier file") << 100 << false << true;
    QTest::newRow("part written in place") << 100 << true << false;
    QTest::newRow("nothing written in place") << 0 << true << false;
}

// A write that fails shows the error, leaves the earlier file whole, and keeps the window
// open with a working table; the next close counts the game on the table once.
void TestStatsFile::writeFailure()
{
    QFETCH(int, limit);
    QFETCH(bool, earlierFile);
    QFETCH(bool, folderOpen);
    TGameDriver game(false);
    const QString path = StatsFileOf(game);
    const TStats earlier = earlierFile ? RecordOf({{0, 3}, {1, 4}, {9, 4}, {42, 3}}) : TStats{};
    if (earlierFile) {
        WriteFile(path, StatsToBytes(earlier));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), PlayerUid(), PlayerGid()), 0);
    }
    TErrorLog errors;
    game.Start();
    PlayTo(game, 1);
    {
        const TFolderMode folder(game.Folder(), folderOpen ? 0755 : 0555);
        const TAsPlayer player;
        TFileSizeLimit fileSize(limit);
        game.Key(Qt::Key_Escape);
    }
    QCOMPARE(errors.Messages(), QStringList{QStringLiteral("I/O error %1.").arg(EFBIG)});
    QVERIFY(game.Form().isVisible());
    QCOMPARE(ReadFile(path), earlierFile ? StatsToBytes(earlier) : QByteArray());
    QCOMPARE(FolderEntries(game.Folder()).size(), earlierFile ? 1 : 0);
    QCOMPARE(StatsToBytes(Stats), StatsToBytes(earlier)); // the game is not counted yet

    game.Click(game.Stock());
    QVERIFY(game.Waste(1));
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    QCOMPARE(errors.Messages().size(), 1);
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(PlusLost(earlier, 1)).toHex(' '));
}

void TestStatsFile::recordThatCannotBeMadeIsSaid_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("I/O error %1.").arg(ENOENT);
    QTest::newRow("a start folder that is gone") << "gone" << missing;
    QTest::newRow("a link into a folder that is gone") << "link" << missing;
    QTest::newRow("a start folder that takes no new file")
        << "closed" << QStringLiteral("File access denied.");
}

// A record that cannot be made at all: nothing is written, the player is told once, and the
// window closes, as no second close could do better.
void TestStatsFile::recordThatCannotBeMadeIsSaid()
{
    QFETCH(QString, where);
    QFETCH(QString, message);
    TGameDriver game(false);
    if (where == "gone")
        StartDir = game.Folder() + QStringLiteral("/gone");
    if (where == "link")
        QVERIFY(QFile::link(game.Folder() + QStringLiteral("/gone/statistiche.dat"),
                            StatsFileOf(game)));
    const QStringList before = FolderEntries(game.Folder());
    TErrorLog errors;
    {
        const TFolderMode folder(game.Folder(), where == "closed" ? 0555 : 0755);
        const TAsPlayer player;
        game.Start();
        PlayTo(game, 3);
        game.Key(Qt::Key_Escape);
    }
    QVERIFY(!game.Form().isVisible());
    QCOMPARE(errors.Messages(), QStringList{message});
    QCOMPARE(FolderEntries(game.Folder()), before);
}

// A file kept because it could not be opened at start is the player's to drop: after a
// reset the close writes the statistics again.
void TestStatsFile::resetLetsTheNextCloseWrite()
{
    TGameDriver game(false);
    const QString path = StatsFileOf(game);
    std::unique_ptr<QProcess> program = RunProgramFrom(path);
    if (!program)
        QSKIP("No program to run from the statistics file");
    game.Start();
    Seams::Confirm = [](const QString&, const QString&) { return true; };
    game.Key(Qt::Key_F4);
    QVERIFY(!QFileInfo::exists(path));
    PlayTo(game, 5);
    game.Key(Qt::Key_Escape);
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(PlusLost({}, 5)).toHex(' '));
    program->kill();
    program->waitForFinished();
}

// A reset over a link clears the file it leads to and keeps the link, so that the next close
// goes on writing there and the history stays in one place.
void TestStatsFile::resetKeepsALink()
{
    TGameDriver game(false);
    QTemporaryDir elsewhere;
    const QString path = StatsFileOf(game);
    const QString file = elsewhere.filePath(QStringLiteral("statistiche.dat"));
    WriteFile(file, StatsToBytes(RecordOf({{0, 3}, {42, 3}})));
    QVERIFY(QFile::link(file, path));
    TErrorLog errors;
    game.Start();
    QCOMPARE(Stats[0], 3);
    Seams::Confirm = [](const QString&, const QString&) { return true; };
    game.Key(Qt::Key_F4);
    QCOMPARE(Stats, TStats{});
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(ReadFile(file), StatsToBytes({})); // a start now reads zeros, as with no file
    PlayTo(game, 5);
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    QVERIFY(errors.Messages().isEmpty());
    QCOMPARE(QFileInfo(path).symLinkTarget(), file);
    QCOMPARE(ReadFile(file).toHex(' '), StatsToBytes(PlusLost({}, 5)).toHex(' '));
    QCOMPARE(FolderEntries(game.Folder()), QStringList{QStringLiteral("statistiche.dat")});
    QCOMPARE(FolderEntries(elsewhere.path()), QStringList{QStringLiteral("statistiche.dat")});
}

// A reset in a folder that keeps its files clears the file instead of deleting it: the close
// then writes only what was counted after the reset.
void TestStatsFile::resetOfAFileThatStays()
{
    TGameDriver game(false);
    const QString path = StatsFileOf(game);
    WriteFile(path, StatsToBytes(RecordOf({{0, 3}, {1, 4}, {9, 4}, {42, 3}})));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), PlayerUid(), PlayerGid()), 0);
    const TFolderMode folder(game.Folder(), 0555);
    TErrorLog errors;
    const TAsPlayer player;
    game.Start();
    Seams::Confirm = [](const QString&, const QString&) { return true; };
    game.Key(Qt::Key_F4);
    QCOMPARE(ReadFile(path), StatsToBytes({}));
    PlayTo(game, 5);
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    QVERIFY(errors.Messages().isEmpty());
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(PlusLost({}, 5)).toHex(' '));
}

void TestStatsFile::saveKeepsTheFile_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<int>("fileMode"); // -1: no file before the save
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("save");
    QTest::newRow("mode 0600") << true << 0600 << int(Player) << int(Plain) << int(Whole);
    QTest::newRow("mode 0664") << true << 0664 << int(Player) << int(Plain) << int(Whole);
    QTest::newRow("no file yet") << true << -1 << int(Player) << int(Plain) << int(Whole);
    QTest::newRow("read-only folder") << false << 0644 << int(Player) << int(Plain) << int(InPlace);
    QTest::newRow("read-only folder and file")
        << false << 0444 << int(Player) << int(Plain) << int(NotSaved);
    QTest::newRow("another user's file, open to all")
        << true << 0666 << int(OtherUser) << int(Plain) << int(InPlace);
    QTest::newRow("the player's file in another group")
        << true << 0664 << int(OtherGroup) << int(Plain) << int(InPlace);
    QTest::newRow("link to a file in a read-only folder")
        << true << 0644 << int(Player) << int(SymLinkElsewhere) << int(InPlace);
    QTest::newRow("link to a file in a folder that takes new files")
        << true << 0640 << int(Player) << int(SymLinkToOpenFolder) << int(InPlace);
    QTest::newRow("a second name in another folder")
        << true << 0644 << int(Player) << int(HardLinkElsewhere) << int(InPlace);
    QTest::newRow("an attribute of the user's")
        << true << 0644 << int(Player) << int(WithAttribute) << int(InPlace);
}

// A player's run, from the start to the close, over a file of the given kind: the save writes
// the statistics wherever the file can be written, and leaves its owner, group, mode, links
// and extended attributes as they were.
void TestStatsFile::saveKeepsTheFile()
{
    QFETCH(bool, folderWritable);
    QFETCH(int, fileMode);
    QFETCH(int, owner);
    QFETCH(int, kind);
    QFETCH(int, save);
    if (owner != Player && !CanActAsOthers())
        QSKIP("Only the superuser can give a file to another user or group");
    TGameDriver game(false);
    QTemporaryDir elsewhere;
    const QString path = StatsFileOf(game);
    const bool linked = kind == SymLinkElsewhere || kind == SymLinkToOpenFolder;
    const QString file = linked ? elsewhere.filePath("statistiche.dat") : path;
    const QString second = elsewhere.filePath("second.dat");
    const TStats earlier = RecordOf({{0, 3}, {1, 4}, {9, 4}, {42, 3}});
    if (fileMode >= 0) {
        WriteFile(file, StatsToBytes(earlier));
        const QByteArray name = QFile::encodeName(file);
        QCOMPARE(::chown(name.constData(), owner == OtherUser ? OtherId : PlayerUid(),
                         owner == Player ? PlayerGid() : OtherId),
                 0);
        QCOMPARE(::chmod(name.constData(), mode_t(fileMode)), 0);
    }
    if (linked)
        QVERIFY(QFile::link(file, path));
    if (kind == HardLinkElsewhere)
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
                 0);
    if (kind == WithAttribute &&
        ::setxattr(QFile::encodeName(file).constData(), Attribute, "kept", 4, 0) != 0)
        QSKIP("The file system keeps no attributes of the user's");
    const TFolderMode startFolder(game.Folder(), folderWritable ? 0755 : 0555);
    const TFolderMode otherFolder(elsewhere.path(), kind == SymLinkToOpenFolder ? 0755 : 0555);
    const struct stat before = StatOf(file);
    TErrorLog errors;
    {
        const TAsPlayer player;
        game.Start();
        game.Deal(1);
        game.Key(Qt::Key_Escape);
    }
    QVERIFY(!game.Form().isVisible());
    QVERIFY(errors.Messages().isEmpty());

    const TStats loaded = fileMode >= 0 ? earlier : TStats{};
    const QByteArray expected = StatsToBytes(save != NotSaved ? PlusLost(loaded, 0) : loaded);
    QCOMPARE(ReadFile(path).toHex(' '), expected.toHex(' '));
    const struct stat after = StatOf(file);
    QCOMPARE(after.st_mode & 07777, fileMode >= 0 ? mode_t(fileMode) : NewFileMode());
    QCOMPARE(after.st_uid, fileMode >= 0 ? before.st_uid : PlayerUid());
    QCOMPARE(after.st_gid, fileMode >= 0 ? before.st_gid : PlayerGid());
    if (fileMode >= 0 && save != NotSaved)
        QCOMPARE(after.st_ino == before.st_ino, save == InPlace);
    QCOMPARE(QFileInfo(path).isSymLink(), linked);
    if (kind == HardLinkElsewhere) {
        QCOMPARE(after.st_nlink, nlink_t(2));
        QCOMPARE(ReadFile(second).toHex(' '), expected.toHex(' '));
    }
    if (kind == WithAttribute) {
        char value[8] = {};
        QCOMPARE(::getxattr(QFile::encodeName(file).constData(), Attribute, value, sizeof value),
                 ssize_t(4));
        QCOMPARE(QByteArray(value), QByteArray("kept"));
    }
    QCOMPARE(FolderEntries(game.Folder()), QStringList{QStringLiteral("statistiche.dat")});
}

// The file goes to the folder that was current at start, not to the one current at the close.
void TestStatsFile::startFolderOutlivesChdir()
{
    TGameDriver game(false);
    QTemporaryDir later;
    const QString current = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(current); });
    QVERIFY(QDir::setCurrent(game.Folder()));
    RecordStartDir();
    game.Start();
    PlayTo(game, 2);
    QVERIFY(QDir::setCurrent(later.path()));
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
    QCOMPARE(ReadFile(StatsFileOf(game)).toHex(' '), StatsToBytes(PlusLost({}, 2)).toHex(' '));
    QVERIFY(FolderEntries(later.path()).isEmpty());
}

void TestStatsFile::anotherCopysGamesKept_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("both copies play on") << false;
    QTest::newRow("this copy resets the statistics first") << true;
}

// Another copy of the game, started before this one, counts a game and closes while this one
// plays: this one's close keeps the other's game. A reset here clears what was counted before
// it, and the games counted after it stay.
void TestStatsFile::anotherCopysGamesKept()
{
    QFETCH(bool, reset);
    TGameDriver game(false);
    const QString path = StatsFileOf(game);
    const TStats earlier = RecordOf({{0, 3}, {1, 4}, {9, 4}, {42, 3}});
    WriteFile(path, StatsToBytes(earlier));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), PlayerUid(), PlayerGid()), 0);
    const TFolderMode folder(game.Folder(), 0755);
    int go[2];
    QCOMPARE(::pipe2(go, O_CLOEXEC), 0);
    const pid_t other = StartSave(game.Folder(), {"--wait", "--lost", "5"}, go[0]);
    ::close(go[0]);
    game.Start();
    if (reset) {
        Seams::Confirm = [](const QString&, const QString&) { return true; };
        game.Key(Qt::Key_F4);
    }
    PlayTo(game, 2);
    ::close(go[1]); // the other copy closes
    int status = 0;
    QCOMPARE(::waitpid(other, &status, 0), other);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());

    const TStats both = PlusLost(PlusLost(reset ? TStats{} : earlier, 5), 2);
    QCOMPARE(ReadFile(path).toHex(' '), StatsToBytes(both).toHex(' '));
    QCOMPARE(FolderEntries(game.Folder()), QStringList{QStringLiteral("statistiche.dat")});
}

// /dev/full refuses every write with "no space left": the write reports a full disk.
void TestStatsFile::writeToAFullDevice()
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        QSKIP("This system has no /dev/full");
    const int error = WriteStart(fd, StatsToBytes(RecordOf({{0, 1}})));
    ::close(fd);
    QCOMPARE(error, ENOSPC);
    QCOMPARE(IoErrorText(error), QStringLiteral("Disk full"));
}

ADD_TEST_CLASS(TestStatsFile);

#include "test_stats_file.moc"
