#include "StatsFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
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

// A symbolic link is kept: the new contents go beside the file it points to, also when that
// file is not there yet.
QByteArray TargetPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return QFile::encodeName(info.canonicalFilePath());
    return QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : path);
}

bool CanOpenForWriting(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    const QByteArray target = TargetPath(path);
    struct stat existing;
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || !CanOpenForWriting(target)))
        return {TReplaceResult::NotCreated};

    const QFileInfo info(QFile::decodeName(target));
    QByteArray temporary =
        QFile::encodeName(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return {TReplaceResult::NotCreated};
    ::fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode());

    int error = WriteAndClose(fd, bytes);
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return {TReplaceResult::WriteFailed, error};
    }
    SyncFolder(target);
    return {TReplaceResult::Replaced};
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
