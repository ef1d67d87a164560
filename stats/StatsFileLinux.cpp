// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

bool UnnamedNewFiles = true;

namespace {

// Reading stops at the end of the file or at the first error.
int ReadUpTo(int fd, QByteArray& bytes, int size)
{
    bytes.resize(size);
    qsizetype done = 0;
    int error = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(size - done));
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

QByteArray FolderOf(const QByteArray& path)
{
    return QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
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

// The lock that copies of the game take on the record's folder for the whole of a save, from
// reading the record again to the rename; none where the folder cannot be opened.
class TFolderLock
{
public:
    explicit TFolderLock(const QByteArray& path)
        : m_fd(::open(FolderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR)
            ;
    }
    ~TFolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int m_fd;
};

bool CanOpenForWriting(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A rename puts a new file in place of the old one. Everyone else sees the same file only when
// the name is the file's one and only name (no link to elsewhere, no second hard link), the
// file is ours (a new file cannot be given to someone else) and it could have been written in
// place anyway.
bool CanReplaceWhole(const QByteArray& path, const struct stat& existing)
{
    return existing.st_nlink == 1 && existing.st_uid == ::geteuid() && CanOpenForWriting(path);
}

// Where a whole record already lies, writing over it needs no room the disk lacks.
bool HoldsWholeRecord(const struct stat* existing, qsizetype size)
{
    return existing && existing->st_size >= size;
}

bool NoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// A write that the process's file size limit would cut short fails before it begins: written
// in place, its first part would otherwise lie over the old record until it is put back.
int CheckSizeLimit(qsizetype size)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return rlim_t(size) <= limit.rlim_cur ? 0 : EFBIG;
}

// ---- Extended attributes (access lists, security labels, the user's own)

using TAttributes = std::map<QByteArray, QByteArray>;

// A file's extended attributes by name, through `list` and `get` (the calls on a path or on
// an open file); nothing when they cannot all be read.
template <typename List, typename Get> std::optional<TAttributes> ReadAttributes(List list, Get get)
{
    TAttributes attributes;
    const ssize_t size = list(nullptr, 0);
    if (size <= 0)
        return size == 0 || errno == ENOTSUP ? std::optional(attributes) : std::nullopt;
    QByteArray names(size, '\0');
    if (list(names.data(), size_t(size)) != size)
        return std::nullopt;
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = get(name.constData(), nullptr, 0);
        if (length < 0)
            return std::nullopt;
        QByteArray value(length, '\0');
        if (get(name.constData(), value.data(), size_t(length)) != length)
            return std::nullopt;
        attributes[name] = value;
    }
    return attributes;
}

std::optional<TAttributes> AttributesOf(const QByteArray& path)
{
    const char* file = path.constData();
    return ReadAttributes(
        [file](char* names, size_t size) { return ::llistxattr(file, names, size); },
        [file](const char* name, void* value, size_t size) {
            return ::lgetxattr(file, name, value, size);
        });
}

std::optional<TAttributes> AttributesOf(int fd)
{
    return ReadAttributes([fd](char* names, size_t size) { return ::flistxattr(fd, names, size); },
                          [fd](const char* name, void* value, size_t size) {
                              return ::fgetxattr(fd, name, value, size);
                          });
}

// Gives the new file the extended attributes of `existing` and no others; false when they end
// up different.
bool CopyAttributes(int fd, const QByteArray& existing)
{
    const auto wanted = AttributesOf(existing), present = AttributesOf(fd);
    if (!wanted || !present)
        return false;
    for (const auto& [name, value] : *present)
        if (!wanted->contains(name))
            ::fremovexattr(fd, name.constData());
    for (const auto& [name, value] : *wanted)
        if (!present->contains(name) || present->at(name) != value)
            ::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0);
    const auto copied = AttributesOf(fd);
    return copied && *copied == *wanted;
}

// ---- The new file of a save
//
// It has no name until it is whole where the file system allows (O_TMPFILE), and then, or
// from the start elsewhere, a name of the save's own: a dot, the record's name, the tag below
// and eight letters or digits. No one else names a file so, and a save that is killed before
// its rename can leave one behind; the next save removes it.

constexpr char NewFileTag[] = ".ombrisarivodozo-save-";
constexpr int NewFileTailSize = 8;

QString NewFilePrefix(const QFileInfo& info)
{
    return QLatin1Char('.') + info.fileName() + QLatin1String(NewFileTag);
}

bool IsNewFileName(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix) || name.size() != prefix.size() + NewFileTailSize)
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

QByteArray NewFileName(const QByteArray& path)
{
    static constexpr char Letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const QFileInfo info(QFile::decodeName(path));
    QString name = info.absolutePath() + QLatin1Char('/') + NewFilePrefix(info);
    for (int i = 0; i < NewFileTailSize; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::system()->bounded(36)]);
    return QFile::encodeName(name);
}

// Removes the new files of saves that never got to their rename: only names of the save's
// own form, regular files of ours with one name, no larger than a save writes, and not held
// by a save that is running now.
void RemoveLeftovers(const QByteArray& path, qsizetype size)
{
    const QFileInfo info(QFile::decodeName(path));
    const QString prefix = NewFilePrefix(info);
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QStringList{prefix + QLatin1Char('*')},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsNewFileName(name, prefix))
            continue;
        const QByteArray leftover = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            held.st_nlink == 1 && held.st_size <= size && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(leftover.constData(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlink(leftover.constData());
        ::close(fd);
    }
}

struct TNewFile
{
    int Fd = -1;
    QByteArray Name; // empty while the file has none
};

// A file with no name is named through the process's own view of its open files.
bool CanNameUnnamedFiles()
{
    return UnnamedNewFiles && ::access("/proc/self/fd", X_OK) == 0;
}

// True while the name still leads to the open file: a clean-up running beside may have removed
// a named file between its making and its lock.
bool StillNamed(int fd, const QByteArray& name)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Makes the new file beside `path` as a plain create would make it with `mode`: without a
// name where the file system can, under a name of the save's form elsewhere. It is locked
// while the save uses it, so that a save running beside never takes it for a leftover. Fd is
// -1 when the folder takes no new file.
TNewFile MakeNewFile(const QByteArray& path, mode_t mode)
{
    TNewFile made;
    if (CanNameUnnamedFiles()) {
        made.Fd = ::open(FolderOf(path).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (made.Fd >= 0)
            ::flock(made.Fd, LOCK_EX);
        // Only a file system without unnamed files sends the save to the named way.
        if (made.Fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return made;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        made.Name = NewFileName(path);
        made.Fd = ::open(made.Name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (made.Fd < 0 && errno != EEXIST)
            return made;
        if (made.Fd >= 0 && ::flock(made.Fd, LOCK_EX) == 0 && StillNamed(made.Fd, made.Name))
            return made;
        if (made.Fd >= 0)
            ::close(made.Fd);
        made.Fd = -1;
    }
    return made;
}

// Gives an open file a name, never in place of another; 0 or the system's error.
int LinkOpenFile(int fd, const QByteArray& name)
{
    const QByteArray open = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, open.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    return 0;
}

// Gives a whole new file with no name a name of the save's form; 0 or the system's error.
int NameNewFile(TNewFile& made, const QByteArray& path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = NewFileName(path);
        const int error = LinkOpenFile(made.Fd, name);
        if (error == 0)
            made.Name = name;
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

// Puts the whole new file in the record's place: over the record where one is `replaced`,
// otherwise only where nothing has come to take the name meanwhile. 0 or the system's error.
int PutInPlace(TNewFile& made, const QByteArray& path, bool replaced)
{
    if (!replaced && made.Name.isEmpty())
        return LinkOpenFile(made.Fd, path);
    if (!replaced) {
        const int moved = ::renameat2(AT_FDCWD, made.Name.constData(), AT_FDCWD, path.constData(),
                                      RENAME_NOREPLACE);
        if (moved == 0 || errno != EINVAL) // EINVAL: a file system that cannot rename so
            return moved == 0 ? 0 : errno;
    }
    if (made.Name.isEmpty())
        if (const int error = NameNewFile(made, path); error != 0)
            return error;
    return ::rename(made.Name.constData(), path.constData()) == 0 ? 0 : errno;
}

void DiscardNewFile(const TNewFile& made)
{
    ::close(made.Fd);
    if (!made.Name.isEmpty())
        ::unlink(made.Name.constData());
}

// Gives the new file the group, mode and extended attributes of the one it replaces; false
// when the system leaves the owner, the group, the mode or an attribute different.
bool MakeLike(int fd, const QByteArray& path, const struct stat& existing)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return false;
    if (info.st_gid != existing.st_gid && ::fchown(fd, uid_t(-1), existing.st_gid) != 0)
        return false;
    if (::fchmod(fd, existing.st_mode & 07777) != 0 || !CopyAttributes(fd, path) ||
        ::fstat(fd, &info) != 0)
        return false;
    return info.st_uid == existing.st_uid && info.st_gid == existing.st_gid &&
           (info.st_mode & 07777) == (existing.st_mode & 07777);
}

// Writes all of `bytes` to the disk itself; 0 or the system's error code.
int WriteAndSync(int fd, QByteArrayView bytes)
{
    if (const int error = WriteAll(fd, bytes); error != 0)
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

void SyncFolder(const QByteArray& path)
{
    const int fd = ::open(FolderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// ---- Writing in place

// Opens an existing file to be written in place, never creating one, and for reading too
// where the system allows it, so that a failed write can put back what it changed.
int OpenExisting(const QByteArray& path)
{
    // Not blocking: a pipe at the end of a link must not hang the close.
    const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

// Why an existing file could not be opened for writing: NotCreated when its own permissions
// forbid it (a read-only file, no access, a read-only file system) or it is gone; the
// system's refusal of a file whose permissions allow the write is a failed write.
TFileWrite NotOpened(const QByteArray& path, int error)
{
    const bool permitted = ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
    if (permitted && (error == EACCES || error == EPERM))
        return {TReplaceResult::WriteFailed, error};
    return {TReplaceResult::NotCreated};
}

// Reads what the file holds, to put back after a failed write: no more than a record and
// what lies beyond it in a file somewhat longer; nothing where the file cannot be read.
QByteArray ReadForRestore(int fd, const struct stat& info, qsizetype size)
{
    QByteArray old;
    ReadUpTo(fd, old, int(std::max<qsizetype>(size, std::min<off_t>(info.st_size, 65536))));
    return old;
}

// Writes the file where it is, keeping its name, owner, mode and links. The new bytes go over
// the old ones from the start and the file is shortened only afterwards, when it was longer:
// at no moment is it empty or shorter than it was, so a kill or a full disk leaves a whole
// record at its start, the old one or the new one. Whatever fails once the writing has begun,
// the old bytes are put back, so that a failure leaves the old record.
TFileWrite WriteInPlace(const QByteArray& path, QByteArrayView bytes)
{
    const int fd = OpenExisting(path);
    if (fd < 0)
        return NotOpened(path, errno);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {TReplaceResult::NotCreated};
    }
    const QByteArray old = ReadForRestore(fd, info, bytes.size());
    qsizetype written = 0;
    int error = CheckSizeLimit(bytes.size());
    if (error == 0)
        error = ::lseek(fd, 0, SEEK_SET) == 0 ? WriteAll(fd, bytes, &written) : errno;
    if (error == 0 && info.st_size > bytes.size() && ::ftruncate(fd, bytes.size()) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error != 0 && written > 0) {
        ::pwrite(fd, old.constData(), size_t(old.size()), 0);
        ::ftruncate(fd, info.st_size);
        ::fsync(fd);
    }
    ::close(fd); // after a good fsync the bytes are on the disk, whatever the close says
    if (error != 0)
        return {TReplaceResult::WriteFailed, error};
    return {TReplaceResult::Replaced};
}

// ---- Replacing whole

// Writes the new contents to a new file beside the record and puts it in the record's place,
// so that the record is either as it was or whole, in four steps: make the new file, make it
// like the `existing` one (owner, group, mode, extended attributes), write it, put it in
// place. Nothing when the record cannot be replaced so (the folder takes no new file or no
// rename, the new file cannot be made like the old one, the disk has no room for a second
// copy of a whole record): an existing record is then written in place.
std::optional<TFileWrite> ReplaceWhole(const QByteArray& path, QByteArrayView bytes,
                                       const struct stat* existing)
{
    TNewFile made = MakeNewFile(path, existing ? 0600 : 0666);
    if (made.Fd < 0)
        return std::nullopt;
    if (existing && !MakeLike(made.Fd, path, *existing)) {
        DiscardNewFile(made);
        return std::nullopt;
    }
    if (const int error = WriteAndSync(made.Fd, bytes); error != 0) {
        DiscardNewFile(made);
        if (NoRoom(error) && HoldsWholeRecord(existing, bytes.size()))
            return std::nullopt;
        return TFileWrite{TReplaceResult::WriteFailed, error};
    }
    if (PutInPlace(made, path, existing != nullptr) != 0) {
        DiscardNewFile(made);
        return std::nullopt;
    }
    ::close(made.Fd);
    SyncFolder(path);
    return TFileWrite{TReplaceResult::Replaced};
}

// Replaces the record whole where that can be done, and writes an existing one in place
// elsewhere.
TFileWrite Replace(const QByteArray& path, QByteArrayView bytes, const struct stat* existing)
{
    if (const std::optional<TFileWrite> whole = ReplaceWhole(path, bytes, existing))
        return *whole;
    return existing ? WriteInPlace(path, bytes) : TFileWrite{TReplaceResult::NotCreated};
}

// ---- Links

// The system's rule on links in shared folders (fs.protected_symlinks): a link in a sticky
// folder that everyone may write to is followed only for its owner or the folder's.
bool SystemFollows(const QByteArray& link, const struct stat& info)
{
    struct stat folder;
    if (::stat(FolderOf(link).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    if (!shared || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid)
        return true;
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    return setting.open(QIODevice::ReadOnly) && setting.read(1) == "0";
}

// The name that a link, or a chain of links, leads to where nothing is there yet, followed as
// the system follows links; empty when there is a file after all, or the system would not
// follow the chain.
QByteArray MissingTarget(QByteArray link)
{
    for (int hop = 0; hop < 40; ++hop) { // the system's own limit on links in a row
        struct stat info;
        if (::lstat(link.constData(), &info) != 0)
            return errno == ENOENT ? link : QByteArray();
        if (!S_ISLNK(info.st_mode) || !SystemFollows(link, info))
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

// A link keeps leading to the file: the file it leads to is replaced beside itself, where that
// leaves it as others know it, and written in place through the link elsewhere; a file that
// is not there yet is made whole before it takes its name. The link is followed by the system
// first, so that its rules on following links hold here too.
TFileWrite ReplaceLinked(const QByteArray& link, QByteArrayView bytes)
{
    struct stat followed, target;
    char resolved[PATH_MAX];
    if (::stat(link.constData(), &followed) != 0) {
        const QByteArray missing = errno == ENOENT ? MissingTarget(link) : QByteArray();
        if (missing.isEmpty())
            return {TReplaceResult::NotCreated};
        RemoveLeftovers(missing, bytes.size());
        return Replace(missing, bytes, nullptr);
    }
    if (!S_ISREG(followed.st_mode) || !::realpath(link.constData(), resolved) ||
        ::lstat(resolved, &target) != 0 || target.st_dev != followed.st_dev ||
        target.st_ino != followed.st_ino)
        return WriteInPlace(link, bytes);
    RemoveLeftovers(resolved, bytes.size());
    if (!CanReplaceWhole(resolved, target))
        return WriteInPlace(link, bytes);
    return Replace(resolved, bytes, &target);
}

} // namespace

TFileRead ReadFileStart(const QString& path, int size)
{
    TFileRead read;
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a pipe or a device in place of the file must not hang the start.
    const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.Open =
            errno == ENOENT || errno == ENOTDIR ? TOpenResult::Missing : TOpenResult::Failed;
        return read;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        read.Open = TOpenResult::Failed;
        return read;
    }
    read.Open = TOpenResult::Opened;
    read.Error = ReadUpTo(fd, read.Bytes, size);
    ::close(fd);
    return read;
}

TFileWrite ReplaceFile(const QString& path, QByteArrayView bytes)
{
    const TFileSizeSignalIgnored sizeLimitFails;
    const QByteArray name = QFile::encodeName(path);
    RemoveLeftovers(name, bytes.size());
    struct stat existing;
    if (::lstat(name.constData(), &existing) != 0)
        return Replace(name, bytes, nullptr);
    if (S_ISLNK(existing.st_mode))
        return ReplaceLinked(name, bytes);
    if (!S_ISREG(existing.st_mode))
        return {TReplaceResult::NotCreated};
    if (!CanReplaceWhole(name, existing))
        return WriteInPlace(name, bytes);
    return Replace(name, bytes, &existing);
}

TFileWrite UpdateFile(const QString& path, int size,
                      const std::function<QByteArray(const TFileRead& current)>& update)
{
    const TFolderLock lock(QFile::encodeName(path));
    return ReplaceFile(path, update(ReadFileStart(path, size)));
}

void ClearFile(const QString& path, QByteArrayView cleared)
{
    const QByteArray name = QFile::encodeName(path);
    const TFolderLock lock(name);
    struct stat info, followed;
    if (::lstat(name.constData(), &info) != 0)
        return;
    // Removing a link would leave the file it leads to as it was, and the next save would
    // start a second file here: the link stays, and the file it leads to is cleared.
    if (S_ISLNK(info.st_mode) ? ::stat(name.constData(), &followed) == 0
                              : ::unlink(name.constData()) != 0)
        ReplaceFile(path, cleared);
}

int WriteAll(int fd, QByteArrayView bytes, qsizetype* written)
{
    qsizetype ignored = 0;
    qsizetype& done = written ? *written : ignored;
    done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}
