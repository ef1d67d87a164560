// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics file's primitives on Windows. Names reach the system in their long form
// (\\?\), so that a new file's longer name works beside a record near MAX_PATH. A new file is
// held open, shared with no one but for the rename, from its making until it is in place, so
// that no other program can open it in between and make the rename fail. Its bytes are flushed
// before the rename; the rename is then as durable as the file system's journal makes it: a
// cut of power leaves the old record or the new one, whole.

#include "StatsFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <aclapi.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

HANDLE Handle(TFileHandle file)
{
    return reinterpret_cast<HANDLE>(file);
}

TFileHandle FileOf(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? NoHandle : reinterpret_cast<TFileHandle>(handle);
}

std::wstring Native(const QString& path)
{
    QString full = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (full.startsWith(QLatin1String("\\\\?\\")))
        ;
    else if (full.startsWith(QLatin1String("\\\\")))
        full = QLatin1String("\\\\?\\UNC\\") + full.mid(2);
    else
        full = QLatin1String("\\\\?\\") + full;
    return full.toStdWString();
}

class THandle
{
public:
    explicit THandle(HANDLE handle) : m_handle(handle) {}
    ~THandle()
    {
        if (Valid())
            CloseHandle(m_handle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    HANDLE Get() const { return m_handle; }
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Attributes of a file that a new file would not have, or that a plain write cannot keep.
constexpr DWORD KeptInPlace = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM |
                              FILE_ATTRIBUTE_ENCRYPTED | FILE_ATTRIBUTE_COMPRESSED |
                              FILE_ATTRIBUTE_SPARSE_FILE | FILE_ATTRIBUTE_OFFLINE;
// Attributes a new file is made with, as the record has them.
constexpr DWORD CarriedOver =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// True unless the file has a stream beside its data; a file system that keeps no streams
// answers that it cannot tell.
bool OneStream(HANDLE file)
{
    alignas(FILE_STREAM_INFO) char buffer[1024];
    if (!GetFileInformationByHandleEx(file, FileStreamInfo, buffer, sizeof buffer))
        return GetLastError() != ERROR_MORE_DATA;
    return reinterpret_cast<const FILE_STREAM_INFO*>(buffer)->NextEntryOffset == 0;
}

// The owner and the access list, which a new file gets from its folder and the record may
// have been given otherwise (shared with another account, say).
struct TSecurity
{
    PSECURITY_DESCRIPTOR Descriptor = nullptr;
    PSID Owner = nullptr;
    PACL Access = nullptr;
    bool Read = false;

    explicit TSecurity(HANDLE file)
    {
        Read = GetSecurityInfo(file, SE_FILE_OBJECT,
                               OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &Owner,
                               nullptr, &Access, nullptr, &Descriptor) == ERROR_SUCCESS;
    }
    ~TSecurity() { LocalFree(Descriptor); }
    TSecurity(const TSecurity&) = delete;
    TSecurity& operator=(const TSecurity&) = delete;
};

bool SameSecurity(const TSecurity& a, const TSecurity& b)
{
    if (!a.Read || !b.Read || !a.Owner || !b.Owner || !EqualSid(a.Owner, b.Owner))
        return false;
    if (!a.Access || !b.Access)
        return a.Access == b.Access;
    return a.Access->AclSize == b.Access->AclSize &&
           std::memcmp(a.Access, b.Access, a.Access->AclSize) == 0;
}

bool SecuredAlike(const QString& record, HANDLE made)
{
    const THandle file(CreateFileW(Native(record).c_str(), READ_CONTROL, ShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.Valid() && SameSecurity(TSecurity(file.Get()), TSecurity(made));
}

int SeekToStart(HANDLE file, qint64 offset = 0)
{
    LARGE_INTEGER to;
    to.QuadPart = offset;
    return SetFilePointerEx(file, to, nullptr, FILE_BEGIN) ? 0 : int(GetLastError());
}

} // namespace

TRecordLook LookAtRecord(const QString& path)
{
    const std::wstring name = Native(path);
    const DWORD attributes = GetFileAttributesW(name.c_str()); // of the name, a link's own
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int error = int(GetLastError());
        return {IsMissing(error) ? TRecordKind::Missing : TRecordKind::NotAFile, 0, false, error};
    }
    const bool link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    const THandle file(CreateFileW(name.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.Valid() || !GetFileInformationByHandle(file.Get(), &info)) {
        const int error = int(GetLastError());
        const bool dangling = link && IsMissing(error);
        return {dangling ? TRecordKind::Dangling : TRecordKind::NotAFile, 0, link, error};
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        GetFileType(file.Get()) != FILE_TYPE_DISK)
        return {TRecordKind::NotAFile, 0, link, ERROR_ACCESS_DENIED};
    const qint64 size = qint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    const bool alone = !link && info.nNumberOfLinks == 1 &&
                       !(info.dwFileAttributes & KeptInPlace) && OneStream(file.Get());
    return {alone ? TRecordKind::Replaceable : TRecordKind::Shared, size, link, 0};
}

QString MissingTarget(const QString&)
{
    return {}; // a link the system cannot follow is not made to lead somewhere
}

bool IsMissing(int error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool NoRoom(int error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

int NameTakenError()
{
    return ERROR_ALREADY_EXISTS;
}

TFileHandle OpenExisting(const QString& path, int& error)
{
    HANDLE file = CreateFileW(Native(path).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = int(GetLastError());
        return NoHandle;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        error = ERROR_ACCESS_DENIED;
        return NoHandle;
    }
    return FileOf(file);
}

int ReadStart(TFileHandle file, int size, QByteArray& bytes)
{
    bytes.resize(size);
    DWORD done = 0;
    int error = SeekToStart(Handle(file));
    while (error == 0 && done < DWORD(size)) {
        DWORD got = 0;
        if (!ReadFile(Handle(file), bytes.data() + done, DWORD(size) - done, &got, nullptr))
            error = int(GetLastError());
        else if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return error;
}

qint64 FileSize(TFileHandle file)
{
    LARGE_INTEGER size;
    return GetFileSizeEx(Handle(file), &size) ? qint64(size.QuadPart) : 0;
}

int WriteStart(TFileHandle file, QByteArrayView bytes, qsizetype* written)
{
    qsizetype ignored = 0;
    qsizetype& done = written ? *written : ignored;
    done = 0;
    if (const int error = SeekToStart(Handle(file)); error != 0)
        return error;
    while (done < bytes.size()) {
        DWORD put = 0;
        if (!WriteFile(Handle(file), bytes.data() + done, DWORD(bytes.size() - done), &put,
                       nullptr))
            return int(GetLastError());
        if (put == 0)
            return ERROR_DISK_FULL; // a write that takes nothing without naming an error
        done += put;
    }
    return 0;
}

int Truncate(TFileHandle file, qint64 size)
{
    if (const int error = SeekToStart(Handle(file), size); error != 0)
        return error;
    return SetEndOfFile(Handle(file)) ? 0 : int(GetLastError());
}

int Flush(TFileHandle file)
{
    return FlushFileBuffers(Handle(file)) ? 0 : int(GetLastError());
}

void CloseFile(TFileHandle file)
{
    CloseHandle(Handle(file));
}

bool WriteForbidden(const QString&, int error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || IsMissing(error);
}

int SizeLimitError(qint64)
{
    return 0;
}

int MakeNewFile(const QString& path, const TRecordLook* like, TNewFile& made)
{
    const DWORD recordAttributes = like ? GetFileAttributesW(Native(path).c_str()) : 0;
    const DWORD attributes =
        recordAttributes == INVALID_FILE_ATTRIBUTES ? 0 : recordAttributes & CarriedOver;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = NewFileName(path);
        // Shared only for the rename's own opening of it.
        const HANDLE file =
            CreateFileW(Native(name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL,
                        FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                        attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
            continue;
        if (file == INVALID_HANDLE_VALUE)
            return int(GetLastError());
        made = {FileOf(file), name};
        if (like && !SecuredAlike(path, file)) {
            DiscardNewFile(made);
            return ERROR_ACCESS_DENIED;
        }
        return 0;
    }
    return ERROR_FILE_EXISTS;
}

int PutInPlace(TNewFile& made, const QString& path, bool replace)
{
    if (MoveFileExW(Native(made.Name).c_str(), Native(path).c_str(),
                    replace ? MOVEFILE_REPLACE_EXISTING : 0))
        return 0;
    const int error = int(GetLastError());
    return error == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : error;
}

void CloseNewFile(TNewFile& made, const QString&)
{
    CloseHandle(Handle(made.File));
    made = {};
}

void DiscardNewFile(TNewFile& made)
{
    FILE_DISPOSITION_INFO remove = {TRUE};
    SetFileInformationByHandle(Handle(made.File), FileDispositionInfo, &remove, sizeof remove);
    CloseHandle(Handle(made.File));
    made = {};
}

// A save running now holds its new file for writing and shares only its removal: opening it
// without sharing the write fails, and it stays.
void RemoveIfLeftover(const QString& candidate, const QString&, qint64 size)
{
    const std::wstring name = Native(candidate);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return;
    const THandle file(CreateFileW(name.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.Valid() || !GetFileInformationByHandle(file.Get(), &info))
        return;
    const qint64 length = qint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    if (length > size || info.nNumberOfLinks != 1)
        return;
    FILE_DISPOSITION_INFO remove = {TRUE};
    SetFileInformationByHandle(file.Get(), FileDispositionInfo, &remove, sizeof remove);
}

int RemoveRecord(const QString& path)
{
    return DeleteFileW(Native(path).c_str()) ? 0 : int(GetLastError());
}

// A lock of one byte far beyond the record's end, where no read or write of the record goes.
TFileHandle LockRecord(const QString& path, int& error)
{
    HANDLE file = CreateFileW(Native(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    OVERLAPPED beyond = {};
    beyond.Offset = 0xFFFFFFFE;
    beyond.OffsetHigh = 0x7FFFFFFF;
    if (file != INVALID_HANDLE_VALUE && LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &beyond))
        return FileOf(file);
    error = int(GetLastError());
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return NoHandle;
}

void UnlockRecord(TFileHandle lock)
{
    CloseHandle(Handle(lock));
}

// Qt's lock file takes a name as it is given: the long form only where the name needs it.
QString SystemPath(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    return full.size() < MAX_PATH ? path : QString::fromStdWString(Native(path));
}
