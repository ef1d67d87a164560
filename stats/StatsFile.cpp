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
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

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

using TAttributes = std::map<QByteArray, QByteArray>;

// A file's extended attributes (access lists, security labels, the user's own) by name;
// nothing when they cannot all be read.
std::optional<TAttributes> AttributesOf(const QByteArray& path)
{
    TAttributes attributes;
    const ssize_t size = ::llistxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return size == 0 || errno == ENOTSUP ? std::optional(attributes) : std::nullopt;
    QByteArray names(size, '\0');
    if (::llistxattr(path.constData(), names.data(), size_t(size)) != size)
        return std::nullopt;
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::lgetxattr(path.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            return std::nullopt;
        QByteArray value(length, '\0');
        if (::lgetxattr(path.constData(), name.constData(), value.data(), size_t(length)) != length)
            return std::nullopt;
        attributes[name] = value;
    }
    return attributes;
}

// The names the save gives its new files beside `path`: a dot, the file's name, a dot and up
// to six letters or digits. A save that is killed before its rename leaves one behind.
QString TemporaryPrefix(const QFileInfo& info)
{
    return QLatin1Char('.') + info.fileName() + QLatin1Char('.');
}

bool IsTemporaryName(const QString& name, const QString& prefix)
{
    const qsizetype tail = name.size() - prefix.size();
    if (!name.startsWith(prefix) || tail < 1 || tail > 6)
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

// Removes the new files of saves that never got to their rename: only regular files of ours
// with one name, no larger than a save writes, and not held by a save that is running now.
void RemoveLeftovers(const QByteArray& path, qsizetype size)
{
    const QFileInfo info(QFile::decodeName(path));
    const QString prefix = TemporaryPrefix(info);
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QStringList{prefix + QLatin1Char('*')},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsTemporaryName(name, prefix))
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

// A new file beside `path` with a name no one uses, made as a plain create would make it with
// `mode`, and locked while the save uses it; -1 when the folder takes no new file.
int CreateBeside(const QByteArray& path, mode_t mode, QByteArray& name)
{
    static constexpr char Letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const QFileInfo info(QFile::decodeName(path));
    const QString stem = info.absolutePath() + QLatin1Char('/') + TemporaryPrefix(info);
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString tail;
        for (int i = 0; i < 6; ++i)
            tail += QLatin1Char(Letters[QRandomGenerator::system()->bounded(36)]);
        name = QFile::encodeName(stem + tail);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the new file the extended attributes of `existing` (access lists, the user's own, ...)
// and no others; false when they end up different.
bool CopyAttributes(const QByteArray& made, const QByteArray& existing)
{
    const auto wanted = AttributesOf(existing), present = AttributesOf(made);
    if (!wanted || !present)
        return false;
    for (const auto& [name, value] : *present)
        if (!wanted->contains(name))
            ::lremovexattr(made.constData(), name.constData());
    for (const auto& [name, value] : *wanted)
        if (!present->contains(name) || present->at(name) != value)
            ::lsetxattr(made.constData(), name.constData(), value.constData(), size_t(value.size()),
                        0);
    const auto copied = AttributesOf(made);
    return copied && *copied == *wanted;
}

// Gives the new file the group, mode and extended attributes of the one it replaces; false
// when the system leaves the owner, the group, the mode or an attribute different.
bool MakeLike(int fd, const QByteArray& made, const QByteArray& path, const struct stat& existing)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return false;
    if (info.st_gid != existing.st_gid && ::fchown(fd, uid_t(-1), existing.st_gid) != 0)
        return false;
    if (::fchmod(fd, existing.st_mode & 07777) != 0 || !CopyAttributes(made, path) ||
        ::fstat(fd, &info) != 0)
        return false;
    return info.st_uid == existing.st_uid && info.st_gid == existing.st_gid &&
           (info.st_mode & 07777) == (existing.st_mode & 07777);
}

// Flushes and closes a written file; 0 or the system's error code.
int SyncAndClose(int fd, int error)
{
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

void SyncFolder(const QByteArray& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Opens the file to be written in place, for reading too where the system allows it, so that
// a failed write can put back what it changed.
int OpenInPlace(const QByteArray& path)
{
    // Not blocking: a pipe at the end of a link must not hang the close.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
}

// Writes the file where it is, keeping its name, owner, mode and links. The new bytes go over
// the old ones from the start and the file is shortened only afterwards, when it was longer:
// at no moment is it empty or shorter than it was, so a kill or a full disk leaves a whole
// record at its start, the old one or the new one. A write that fails part way puts the old
// bytes back.
TFileWrite WriteInPlace(const QByteArray& path, QByteArrayView bytes)
{
    const int fd = OpenInPlace(path);
    if (fd < 0)
        return {TReplaceResult::NotCreated};
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {TReplaceResult::NotCreated};
    }
    QByteArray old;
    ReadUpTo(fd, old, int(bytes.size())); // nothing where the file cannot be read
    qsizetype written = 0;
    int error = ::lseek(fd, 0, SEEK_SET) == 0 ? WriteAll(fd, bytes, &written) : errno;
    if (error != 0 && written > 0) {
        ::pwrite(fd, old.constData(), size_t(std::min(written, old.size())), 0);
        if (written > info.st_size)
            ::ftruncate(fd, info.st_size);
    } else if (error == 0 && info.st_size > bytes.size() && ::ftruncate(fd, bytes.size()) != 0) {
        error = errno;
    }
    if (const int closing = SyncAndClose(fd, error); closing != 0)
        return {TReplaceResult::WriteFailed, closing};
    return {TReplaceResult::Replaced};
}

// Writes the new contents beside the file and renames them into place, so that the file is
// either as it was or whole. Where the new file cannot be made, or not made like the
// `existing` one (owner, group, mode, extended attributes), or not put in its place, the file
// is written in place instead.
TFileWrite ReplaceWhole(const QByteArray& path, QByteArrayView bytes, const struct stat* existing)
{
    QByteArray temporary;
    const int fd = CreateBeside(path, existing ? 0600 : 0666, temporary);
    if (fd < 0)
        return WriteInPlace(path, bytes);
    if (existing && !MakeLike(fd, temporary, path, *existing)) {
        ::close(fd);
        ::unlink(temporary.constData());
        return WriteInPlace(path, bytes);
    }
    if (const int error = SyncAndClose(fd, WriteAll(fd, bytes)); error != 0) {
        ::unlink(temporary.constData());
        return {TReplaceResult::WriteFailed, error};
    }
    if (::rename(temporary.constData(), path.constData()) != 0) {
        ::unlink(temporary.constData());
        return WriteInPlace(path, bytes);
    }
    SyncFolder(path);
    return {TReplaceResult::Replaced};
}

// A link keeps leading to the file: the file it leads to is replaced beside itself, where that
// leaves it as others know it, and written in place through the link elsewhere. The link is
// followed by the system first, so that its rules on following links hold here too.
TFileWrite ReplaceLinked(const QByteArray& link, QByteArrayView bytes)
{
    struct stat followed, target;
    char resolved[PATH_MAX];
    if (::stat(link.constData(), &followed) != 0 || !S_ISREG(followed.st_mode) ||
        !::realpath(link.constData(), resolved) || ::lstat(resolved, &target) != 0 ||
        target.st_dev != followed.st_dev || target.st_ino != followed.st_ino)
        return WriteInPlace(link, bytes);
    RemoveLeftovers(resolved, bytes.size());
    if (!CanReplaceWhole(resolved, target))
        return WriteInPlace(link, bytes);
    return ReplaceWhole(resolved, bytes, &target);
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
    const QByteArray name = QFile::encodeName(path);
    RemoveLeftovers(name, bytes.size());
    struct stat existing;
    if (::lstat(name.constData(), &existing) != 0)
        return ReplaceWhole(name, bytes, nullptr);
    if (S_ISLNK(existing.st_mode))
        return ReplaceLinked(name, bytes);
    if (!S_ISREG(existing.st_mode))
        return {TReplaceResult::NotCreated};
    if (!CanReplaceWhole(name, existing))
        return WriteInPlace(name, bytes);
    return ReplaceWhole(name, bytes, &existing);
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
