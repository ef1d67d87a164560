// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics file's primitives on Linux. A new file has no name until it is whole where
// the file system allows (O_TMPFILE, named through /proc/self/fd), a name of the save's form
// elsewhere; it is synced before it takes the record's name, and the folder after, so that the
// rename is on the disk too.

#include "StatsFileSystem.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

bool UnnamedNewFiles = true;

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// The folder of a name as the system finds it, never cleaned of "..".
QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

int Fd(TFileHandle file)
{
    return int(file);
}

// While it lives, a write beyond the process's file size limit fails with "file too large"
// instead of killing the program half way through the save.
class TFileSizeSignalIgnored
{
public:
    TFileSizeSignalIgnored()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &m_old);
    }
    ~TFileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &m_old, nullptr); }
    TFileSizeSignalIgnored(const TFileSizeSignalIgnored&) = delete;
    TFileSizeSignalIgnored& operator=(const TFileSizeSignalIgnored&) = delete;

private:
    struct sigaction m_old = {};
};

bool CanOpenForWriting(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A file that attributes of its own (access lists, security labels, the user's) would part
// from a new file: it is written in place.
bool HasAttributes(const QByteArray& path)
{
    const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    return size != 0 && !(size < 0 && errno == ENOTSUP);
}

// Gives a new file the group and mode of the record it replaces; false when the system leaves
// its owner, group or mode different.
bool MakeLike(int fd, const struct stat& existing)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return false;
    if (info.st_gid != existing.st_gid && ::fchown(fd, uid_t(-1), existing.st_gid) != 0)
        return false;
    if (::fchmod(fd, existing.st_mode & 07777) != 0 || ::fstat(fd, &info) != 0)
        return false;
    return info.st_uid == existing.st_uid && info.st_gid == existing.st_gid &&
           (info.st_mode & 07777) == (existing.st_mode & 07777);
}

// True while the name still leads to the open file: a clean-up running beside may have removed
// a named file between its making and its lock.
bool StillNamed(int fd, const QByteArray& name)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// A file with no name is named through the process's own view of its open files.
bool CanNameUnnamedFiles()
{
    return UnnamedNewFiles && ::access("/proc/self/fd", X_OK) == 0;
}

// Gives an open file a name, never in place of another; 0 or the system's error.
int LinkOpenFile(int fd, const QByteArray& name)
{
    const QByteArray open = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, open.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    return 0;
}

// Makes the file as a plain create would make it with `mode`: without a name where the file
// system can, under a name of the save's form elsewhere; locked while the save uses it, so that
// a save running beside never takes it for a leftover.
int MakeFile(const QByteArray& path, mode_t mode, TNewFile& made)
{
    if (CanNameUnnamedFiles()) {
        const int fd = ::open(FolderOf(path).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        // Only a file system without unnamed files sends the save to the named way.
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            made.File = fd;
            return 0;
        }
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = Native(NewFileName(QFile::decodeName(path)));
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return errno;
        if (fd < 0)
            continue;
        // Where the file system takes no such lock, the file is only not marked as in use.
        ::flock(fd, LOCK_EX);
        if (StillNamed(fd, name)) {
            made = {fd, QFile::decodeName(name)};
            return 0;
        }
        ::close(fd);
    }
    return EEXIST;
}

// Gives a whole new file with no name a name of the save's form; 0 or the system's error.
int NameNewFile(TNewFile& made, const QByteArray& path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = Native(NewFileName(QFile::decodeName(path)));
        const int error = LinkOpenFile(Fd(made.File), name);
        if (error == 0)
            made.Name = QFile::decodeName(name);
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

// Puts a named new file in place of nothing: a rename that cannot replace, or where the file
// system cannot rename so, a second name that cannot either, then the first one gone.
int PutWhereNothingIs(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

} // namespace

QString SystemPath(const QString& path)
{
    return path;
}

TRecordLook LookAtRecord(const QString& path)
{
    const QByteArray name = Native(path);
    struct stat named, followed;
    if (::lstat(name.constData(), &named) != 0)
        return {IsMissing(errno) ? TRecordKind::Missing : TRecordKind::NotAFile, 0, false, errno};
    const bool link = S_ISLNK(named.st_mode);
    if (link && ::stat(name.constData(), &followed) != 0)
        return {errno == ENOENT ? TRecordKind::Dangling : TRecordKind::NotAFile, 0, true, errno};
    const struct stat& file = link ? followed : named;
    if (!S_ISREG(file.st_mode))
        return {TRecordKind::NotAFile, 0, link, EISDIR};
    // A rename puts a new file in place of the old one: everyone else sees the same file only
    // when the name is the file's one and only name, the file is ours (a new file cannot be
    // given to someone else), has no attributes of its own, and could be written anyway.
    const bool alone = !link && named.st_nlink == 1 && named.st_uid == ::geteuid() &&
                       !HasAttributes(name) && CanOpenForWriting(name);
    return {alone ? TRecordKind::Replaceable : TRecordKind::Shared, qint64(file.st_size), link, 0};
}

// The chain of links is followed a link at a time, each target read as the system reads it and
// joined to its link's folder without being cleaned, so that ".." after a link is resolved by
// the system. The system followed the same chain when it said the file was missing (a link it
// would not follow gives another error), so the name reached is where it would make the file.
QString MissingTarget(const QString& path)
{
    QByteArray link = Native(path);
    for (int hop = 0; hop < 40; ++hop) { // the system's own limit on links in a row
        struct stat info;
        if (::lstat(link.constData(), &info) != 0)
            return errno == ENOENT ? QFile::decodeName(link) : QString();
        if (!S_ISLNK(info.st_mode))
            return {};
        QByteArray to(PATH_MAX, '\0');
        const ssize_t size = ::readlink(link.constData(), to.data(), size_t(to.size()));
        if (size <= 0 || size >= to.size())
            return {};
        to.truncate(size);
        link = to.startsWith('/') ? to : FolderOf(link) + '/' + to;
    }
    return {};
}

bool IsMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

bool NoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

int NameTakenError()
{
    return EEXIST;
}

TFileHandle OpenExisting(const QString& path, int& error)
{
    const QByteArray name = Native(path);
    // Not blocking: a pipe at the end of a link must not hang the start or the close. Where the
    // file cannot be read, it is opened to be written only, and a failed write then cannot put
    // back what it changed.
    int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return NoHandle;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = EISDIR;
        return NoHandle;
    }
    return fd;
}

int ReadStart(TFileHandle file, int size, QByteArray& bytes)
{
    bytes.resize(size);
    qsizetype done = 0;
    int error = 0;
    while (done < size) {
        const ssize_t n = ::pread(Fd(file), bytes.data() + done, size_t(size - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return error;
}

qint64 FileSize(TFileHandle file)
{
    struct stat info;
    return ::fstat(Fd(file), &info) == 0 ? qint64(info.st_size) : 0;
}

int WriteStart(TFileHandle file, QByteArrayView bytes, qsizetype* written)
{
    const TFileSizeSignalIgnored sizeLimitFails;
    qsizetype ignored = 0;
    qsizetype& done = written ? *written : ignored;
    done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(Fd(file), bytes.data() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC; // a write that takes nothing without naming an error
        done += n;
    }
    return 0;
}

int Truncate(TFileHandle file, qint64 size)
{
    return ::ftruncate(Fd(file), off_t(size)) == 0 ? 0 : errno;
}

int Flush(TFileHandle file)
{
    return ::fsync(Fd(file)) == 0 ? 0 : errno;
}

void CloseFile(TFileHandle file)
{
    ::close(Fd(file));
}

// The system's refusal of a file whose own permissions allow the write is a failed write; a
// read-only file, no access, a read-only file system, or a file gone, forbid it.
bool WriteForbidden(const QString& path, int error)
{
    const bool permitted = ::faccessat(AT_FDCWD, Native(path).constData(), W_OK, AT_EACCESS) == 0;
    return !(permitted && (error == EACCES || error == EPERM));
}

// A write that the process's file size limit would cut short fails before it begins: written
// in place, its first part would otherwise lie over the old record until it is put back.
int SizeLimitError(qint64 size)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return rlim_t(size) <= limit.rlim_cur ? 0 : EFBIG;
}

int MakeNewFile(const QString& path, const TRecordLook* like, TNewFile& made)
{
    const QByteArray name = Native(path);
    struct stat existing;
    if (like && ::stat(name.constData(), &existing) != 0)
        return errno;
    if (const int error = MakeFile(name, like ? 0600 : 0666, made); error != 0)
        return error;
    if (like && !MakeLike(Fd(made.File), existing)) {
        DiscardNewFile(made);
        return EPERM;
    }
    return 0;
}

int PutInPlace(TNewFile& made, const QString& path, bool replace)
{
    const QByteArray to = Native(path);
    if (!replace && made.Name.isEmpty())
        return LinkOpenFile(Fd(made.File), to);
    if (made.Name.isEmpty())
        if (const int error = NameNewFile(made, to); error != 0)
            return error;
    const QByteArray from = Native(made.Name);
    if (!replace)
        return PutWhereNothingIs(from, to);
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

void CloseNewFile(TNewFile& made, const QString& path)
{
    ::close(Fd(made.File));
    made = {};
    const int folder =
        ::open(FolderOf(Native(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

void DiscardNewFile(TNewFile& made)
{
    ::close(Fd(made.File));
    if (!made.Name.isEmpty())
        ::unlink(Native(made.Name).constData());
    made = {};
}

namespace {

// The record's name as the leftover's second one: a no-replace rename made of a link and an
// unlink, killed between the two.
bool AlsoTheRecord(const struct stat& held, const QString& path)
{
    struct stat record;
    return held.st_nlink == 2 && ::lstat(Native(path).constData(), &record) == 0 &&
           record.st_dev == held.st_dev && record.st_ino == held.st_ino;
}

} // namespace

void RemoveIfLeftover(const QString& candidate, const QString& path, qint64 size)
{
    const QByteArray leftover = Native(candidate);
    const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
        (held.st_nlink == 1 || AlsoTheRecord(held, path)) && held.st_size <= size &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(leftover.constData(), &named) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        ::unlink(leftover.constData());
    ::close(fd);
}

int RemoveRecord(const QString& path)
{
    return ::unlink(Native(path).constData()) == 0 ? 0 : errno;
}

// An open file description's own lock on the whole record, which a network file system
// passes on to its server; it needs the record open for writing, as a save does anyway.
TFileHandle LockRecord(const QString& path, int& error)
{
    const int fd = ::open(Native(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return NoHandle;
    }
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    int locked;
    while ((locked = ::fcntl(fd, F_OFD_SETLKW, &whole)) != 0 && errno == EINTR)
        ;
    if (locked != 0) {
        error = errno;
        ::close(fd);
        return NoHandle;
    }
    return fd;
}

void UnlockRecord(TFileHandle lock)
{
    ::close(Fd(lock));
}
