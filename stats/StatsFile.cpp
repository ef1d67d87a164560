// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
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
    if (size < 0)
        return errno == ENOTSUP ? std::optional(attributes) : std::nullopt;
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

bool SameAttributes(const QByteArray& made, const QByteArray& existing)
{
    const auto ours = AttributesOf(made), theirs = AttributesOf(existing);
    return ours && theirs && *ours == *theirs;
}

// A new file beside `path` with a name no one uses, made as a plain create would make it with
// `mode`; -1 when the folder takes no new file.
int CreateBeside(const QByteArray& path, mode_t mode, QByteArray& name)
{
    const QFileInfo info(QFile::decodeName(path));
    const QString stem = info.absolutePath() + "/." + info.fileName() + ".";
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = QFile::encodeName(
            stem + QString::number(QRandomGenerator::system()->generate() & 0xFFFFFF, 36));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the new file the group and mode of the one it replaces; false when the system leaves
// the owner, the group or the mode different.
bool MatchOwnership(int fd, const struct stat& existing)
{
    struct stat made;
    if (::fstat(fd, &made) != 0)
        return false;
    if (made.st_gid != existing.st_gid && ::fchown(fd, uid_t(-1), existing.st_gid) != 0)
        return false;
    if (::fchmod(fd, existing.st_mode & 07777) != 0 || ::fstat(fd, &made) != 0)
        return false;
    return made.st_uid == existing.st_uid && made.st_gid == existing.st_gid &&
           (made.st_mode & 07777) == (existing.st_mode & 07777);
}

// Writes, flushes and closes the new file; 0 or the system's error code.
int WriteAndClose(int fd, QByteArrayView bytes)
{
    int error = WriteAll(fd, bytes);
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

// Creates the file or empties it, and writes it: the file's name, owner, mode and links stay
// as they are, while a failed write leaves at most the bytes written before it.
TFileWrite WriteInPlace(const QByteArray& path, QByteArrayView bytes)
{
    // Not blocking: a pipe at the end of a link must not hang the close.
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return {TReplaceResult::NotCreated};
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {TReplaceResult::NotCreated};
    }
    const int error = WriteAndClose(fd, bytes);
    if (error != 0)
        return {TReplaceResult::WriteFailed, error};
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
    if (existing && (!MatchOwnership(fd, *existing) || !SameAttributes(temporary, path))) {
        ::close(fd);
        ::unlink(temporary.constData());
        return WriteInPlace(path, bytes);
    }
    if (const int error = WriteAndClose(fd, bytes); error != 0) {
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
    struct stat existing;
    if (::lstat(name.constData(), &existing) != 0)
        return ReplaceWhole(name, bytes, nullptr);
    if (S_ISLNK(existing.st_mode))
        return WriteInPlace(name, bytes);
    if (!S_ISREG(existing.st_mode))
        return {TReplaceResult::NotCreated};
    if (!CanReplaceWhole(name, existing))
        return WriteInPlace(name, bytes);
    return ReplaceWhole(name, bytes, &existing);
}

int WriteAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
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
