// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemFacts.h"

#include <QDir>
#include <windows.h>

QList<TSystemError> SystemErrors()
{
    return {
        {"disk full", ERROR_DISK_FULL, QStringLiteral("Disk full")},
        {"handle disk full", ERROR_HANDLE_DISK_FULL, QStringLiteral("Disk full")},
        {"access denied", ERROR_ACCESS_DENIED, QStringLiteral("File access denied")},
        {"write-protected", ERROR_WRITE_PROTECT, QStringLiteral("File access denied")},
        {"sharing violation", ERROR_SHARING_VIOLATION,
         QStringLiteral("I/O error %1").arg(ERROR_SHARING_VIOLATION)},
        {"device error", ERROR_CRC, QStringLiteral("I/O error %1").arg(ERROR_CRC)},
    };
}

// The shell opens a document or address given as the program, with no arguments.
TShellCall DocumentOpening(const QString& document)
{
    return {document, {}};
}

QStringList SessionEndRequests()
{
    return {QStringLiteral("WM_ENDSESSION")};
}

// The messages go to the thread's queue, where the event loop meets them as it would meet them
// on a window of the program.
void RequestSessionEnd(const QString&)
{
    PostThreadMessageW(GetCurrentThreadId(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
}

void AskSessionEnd()
{
    PostThreadMessageW(GetCurrentThreadId(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
}

struct TFailingSaves::THeld
{
    QString Path;
    HANDLE Record = INVALID_HANDLE_VALUE;
    bool Made = false; // the record was not there before: it goes again
};

// Neither a rename over the record nor a write in place can get past a handle that shares
// nothing: the save fails with a sharing violation.
TFailingSaves::TFailingSaves(const QString& folder) : m_held(std::make_unique<THeld>())
{
    m_held->Path = QDir::toNativeSeparators(folder + QStringLiteral("/statistiche.dat"));
    m_held->Record = CreateFileW(reinterpret_cast<const wchar_t*>(m_held->Path.utf16()),
                                 GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    m_held->Made = GetLastError() != ERROR_ALREADY_EXISTS;
}

TFailingSaves::~TFailingSaves()
{
    if (m_held->Record == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(m_held->Record);
    if (m_held->Made)
        DeleteFileW(reinterpret_cast<const wchar_t*>(m_held->Path.utf16()));
}

QString TFailingSaves::Text() const
{
    return QStringLiteral("I/O error %1").arg(ERROR_SHARING_VIOLATION);
}

QStringList TFailingSaves::Leaves() const
{
    return {QStringLiteral("statistiche.dat")};
}
