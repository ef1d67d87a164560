// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics file on Windows. A save writes a new file beside the record, flushes it to the
// disk, and renames it over the record in one step (MoveFileExW with MOVEFILE_REPLACE_EXISTING
// and MOVEFILE_WRITE_THROUGH), so that a kill leaves the old record or the new one. A record
// that a rename would change as others see it (a second name, a link), or that a full disk
// leaves no room to copy, is written in place instead, its old bytes put back on any failure.

#include "StatsFile.h"

#include "StatsFileWindows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <io.h>
#include <optional>

bool UnnamedNewFiles = true; // Windows files always have a name: nothing to turn off
void (*SaveStepHook)() = nullptr;

namespace {

// Each step of a save that changes a file on the disk begins here, so that a test can stop the
// process between any two of them.
void Step()
{
    if (SaveStepHook)
        SaveStepHook();
}

const wchar_t* Wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

class THandle
{
public:
    explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~THandle() { Close(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    HANDLE Get() const { return m_handle; }
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    void Close() { Reset(INVALID_HANDLE_VALUE); }
    void Reset(HANDLE handle)
    {
        if (Valid())
            CloseHandle(m_handle);
        m_handle = handle;
    }

private:
    HANDLE m_handle;
};

int ReadUpTo(HANDLE file, QByteArray& bytes, int size)
{
    bytes.resize(size);
    DWORD done = 0;
    while (done < DWORD(size)) {
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + done, DWORD(size) - done, &got, nullptr)) {
            bytes.resize(done);
            return int(GetLastError());
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return 0;
}

// Writes all of `bytes` at the file's current position; 0, or the system's error code. A write
// that takes nothing without naming an error means the disk is full.
int WriteAllTo(HANDLE file, QByteArrayView bytes, qsizetype* written = nullptr)
{
    qsizetype ignored = 0;
    qsizetype& done = written ? *written : ignored;
    done = 0;
    while (done < bytes.size()) {
        DWORD put = 0;
        Step();
        if (!WriteFile(file, bytes.data() + done, DWORD(bytes.size() - done), &put, nullptr))
            return int(GetLastError());
        if (put == 0)
            return ERROR_DISK_FULL;
        done += put;
    }
    return 0;
}

bool NoRoom(int error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

// ---- The save's new files
//
// A dot, the record's name, the tag below and eight letters or digits. No one else names a file
// so, and a save that is killed before its rename can leave one behind; the next save removes
// it.

constexpr char NewFileTag[] = ".ombrisarivodozo-save-";
constexpr int NewFileTailSize = 8;

QString NewFilePrefix(const QFileInfo& info)
{
    return QLatin1Char('.') + info.fileName() + QLatin1String(NewFileTag);
}

bool IsNewFileName(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix, Qt::CaseInsensitive) ||
        name.size() != prefix.size() + NewFileTailSize)
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

QString NewFileName(const QString& path)
{
    static constexpr char Letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const QFileInfo info(path);
    QString name = info.absolutePath() + QLatin1Char('/') + NewFilePrefix(info);
    for (int i = 0; i < NewFileTailSize; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::system()->bounded(36)]);
    return NativePath(name);
}

// Removes the new files of saves that never got to their rename: only names of the save's own
// form, plain files (no links) no larger than a save writes. A save running now holds its new
// file open without sharing its deletion, so the system refuses to remove that one.
void RemoveLeftovers(const QString& path, qsizetype size)
{
    const QFileInfo info(path);
    const QString prefix = NewFilePrefix(info);
    const QString pattern = NativePath(info.absolutePath() + QLatin1Char('/') + prefix) + u'*';
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Wide(pattern), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        const quint64 length = quint64(found.nFileSizeHigh) << 32 | found.nFileSizeLow;
        if (!IsNewFileName(name, prefix) || length > quint64(size) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        Step();
        DeleteFileW(Wide(NativePath(info.absolutePath() + QLatin1Char('/') + name)));
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// What a save needs to know of the record that is there.
struct TExisting
{
    DWORD Attributes = 0;
    DWORD Links = 1;
    quint64 Size = 0;
};

std::optional<TExisting> ExistingRecord(const QString& native)
{
    THandle file(CreateFileW(Wide(native), 0,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.Valid())
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file.Get(), &info))
        return std::nullopt;
    TExisting existing;
    existing.Attributes = GetFileAttributesW(Wide(native)); // of the name, a link included
    existing.Links = info.nNumberOfLinks;
    existing.Size = quint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    return existing;
}

// ---- Writing in place

// Writes the file where it is, keeping its name, attributes and links: the new bytes over the
// old ones from the start, then shortened to them if it was longer. Whatever fails once the
// writing has begun, the old bytes are put back.
TFileWrite WriteInPlace(const QString& native, QByteArrayView bytes)
{
    THandle file(CreateFileW(Wide(native), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED || error == ERROR_FILE_NOT_FOUND ||
            error == ERROR_PATH_NOT_FOUND || error == ERROR_WRITE_PROTECT)
            return {TReplaceResult::NotCreated};
        return {TReplaceResult::WriteFailed, int(error)};
    }
    LARGE_INTEGER size;
    if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size))
        return {TReplaceResult::NotCreated};
    QByteArray old;
    ReadUpTo(file.Get(), old, int(std::min<qsizetype>(bytes.size(), size.QuadPart)));
    qsizetype written = 0;
    LARGE_INTEGER start{};
    int error = SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN)
                    ? WriteAllTo(file.Get(), bytes, &written)
                    : int(GetLastError());
    if (error == 0 && size.QuadPart > bytes.size()) {
        Step();
        if (!SetEndOfFile(file.Get()))
            error = int(GetLastError());
    }
    if (error == 0) {
        Step();
        if (!FlushFileBuffers(file.Get()))
            error = int(GetLastError());
    }
    if (error != 0 && written > 0) {
        SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN);
        WriteAllTo(file.Get(), old);
        FlushFileBuffers(file.Get());
    }
    if (error != 0)
        return {TReplaceResult::WriteFailed, error};
    return {TReplaceResult::Replaced};
}

// ---- Replacing whole

// Writes the new contents to a new file beside the record, flushes it, and renames it over the
// record. Nothing when the folder takes no new file or the disk has no room for a second copy
// of a whole record: an existing record is then written in place.
std::optional<TFileWrite> ReplaceWhole(const QString& native, QByteArrayView bytes,
                                       const std::optional<TExisting>& existing)
{
    // The new file gets the record's attributes, which the rename carries over.
    const DWORD attributes =
        existing ? existing->Attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE |
                                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED)
                 : 0;
    QString name;
    THandle file;
    for (int attempt = 0; attempt < 16 && !file.Valid(); ++attempt) {
        name = NewFileName(native);
        Step();
        file.Reset(CreateFileW(Wide(name), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid() && GetLastError() != ERROR_FILE_EXISTS)
            return std::nullopt;
    }
    if (!file.Valid())
        return std::nullopt;
    int error = WriteAllTo(file.Get(), bytes);
    if (error == 0) {
        Step();
        if (!FlushFileBuffers(file.Get()))
            error = int(GetLastError());
    }
    file.Close();
    if (error != 0) {
        DeleteFileW(Wide(name));
        if (NoRoom(error) && existing && existing->Size >= quint64(bytes.size()))
            return std::nullopt;
        return TFileWrite{TReplaceResult::WriteFailed, error};
    }
    // A first record never replaces a file that another copy of the game made meanwhile.
    Step();
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (existing ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(Wide(name), Wide(native), flags)) {
        const DWORD moveError = GetLastError();
        DeleteFileW(Wide(name));
        if (!existing && moveError == ERROR_ALREADY_EXISTS)
            return ReplaceWhole(native, bytes, ExistingRecord(native));
        return std::nullopt;
    }
    return TFileWrite{TReplaceResult::Replaced};
}

TFileWrite Replace(const QString& path, QByteArrayView bytes)
{
    const QString native = NativePath(path);
    const std::optional<TExisting> existing = ExistingRecord(native);
    if (existing) {
        if (existing->Attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE))
            return {TReplaceResult::NotCreated};
        // A link or a second name would part from the record by a rename.
        if (existing->Links > 1 || (existing->Attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return WriteInPlace(native, bytes);
    }
    if (const std::optional<TFileWrite> whole = ReplaceWhole(native, bytes, existing))
        return *whole;
    return existing ? WriteInPlace(native, bytes) : TFileWrite{TReplaceResult::NotCreated};
}

// A lock held by one save of a folder at a time, across every copy of the game of the session:
// a named mutex, which the system hands on when its holder ends, however it ends.
class TFolderLock
{
public:
    explicit TFolderLock(const QString& path)
    {
        const QByteArray folder = QFileInfo(path).absolutePath().toLower().toUtf8();
        const QString name =
            QStringLiteral("Local\\ombrisarivodozo-save-") +
            QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex());
        m_mutex = CreateMutexW(nullptr, FALSE, Wide(name));
        if (m_mutex)
            m_held = WaitForSingleObject(m_mutex, INFINITE) != WAIT_FAILED;
    }
    ~TFolderLock()
    {
        if (m_held)
            ReleaseMutex(m_mutex);
        if (m_mutex)
            CloseHandle(m_mutex);
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    HANDLE m_mutex = nullptr;
    bool m_held = false;
};

} // namespace

TFileRead ReadFileStart(const QString& path, int size)
{
    TFileRead read;
    THandle file(CreateFileW(Wide(NativePath(path)), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        read.Open = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                        ? TOpenResult::Missing
                        : TOpenResult::Failed;
        return read;
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
        read.Open = TOpenResult::Failed;
        return read;
    }
    read.Open = TOpenResult::Opened;
    read.Error = ReadUpTo(file.Get(), read.Bytes, size);
    return read;
}

TFileWrite ReplaceFile(const QString& path, QByteArrayView bytes)
{
    RemoveLeftovers(path, bytes.size());
    return Replace(path, bytes);
}

TFileWrite UpdateFile(const QString& path, int size,
                      const std::function<QByteArray(const TFileRead& current)>& update)
{
    const TFolderLock lock(path);
    return ReplaceFile(path, update(ReadFileStart(path, size)));
}

void ClearFile(const QString& path, QByteArrayView cleared)
{
    const TFolderLock lock(path);
    const QString native = NativePath(path);
    const DWORD attributes = GetFileAttributesW(Wide(native));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    // Removing a link would leave the file it leads to as it was: the link stays, and the file
    // it leads to is cleared, as is a file that cannot be deleted.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !DeleteFileW(Wide(native)))
        ReplaceFile(path, cleared);
}

int WriteAll(int fd, QByteArrayView bytes, qsizetype* written)
{
    qsizetype ignored = 0;
    qsizetype& done = written ? *written : ignored;
    done = 0;
    while (done < bytes.size()) {
        const int n = ::_write(fd, bytes.data() + done, unsigned(bytes.size() - done));
        if (n < 0)
            return errno == ENOSPC ? ERROR_DISK_FULL : int(_doserrno);
        if (n == 0)
            return ERROR_DISK_FULL;
        done += n;
    }
    return 0;
}
