// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemFacts.h"

#include "TFileSizeLimit.h"

#include <QtGui/private/qguiapplication_p.h>

#include <cerrno>
#include <csignal>

// Gives the Linux side of the facts: errno values with their expected texts, signals raised in the
// test's own process, and a file size limit that makes saves fail. Errors without wording of their
// own show their number, so EIO, which is 5, reads "I/O error 5".
QList<TSystemError> SystemErrors()
{
    return {
        {"no space", ENOSPC, QStringLiteral("Disk full")},
        {"no access", EACCES, QStringLiteral("File access denied")},
        {"not permitted", EPERM, QStringLiteral("File access denied")},
        {"read-only file system", EROFS, QStringLiteral("File access denied")},
        {"device error", EIO, QStringLiteral("I/O error %1").arg(EIO)},
        {"file too large", EFBIG, QStringLiteral("I/O error %1").arg(EFBIG)},
    };
}

TShellCall DocumentOpening(const QString& document)
{
    return {QStringLiteral("xdg-open"), {document}};
}

QStringList SessionEndRequests()
{
    return {QStringLiteral("SIGTERM"), QStringLiteral("SIGHUP")};
}

void RequestSessionEnd(const QString& request)
{
    raise(request == QLatin1String("SIGTERM") ? SIGTERM : SIGHUP);
}

void AskSessionEnd()
{
    // Runs Qt's handling of a save request directly, so no session manager is needed.
    QGuiApplicationPrivate::instance()->commitData();
}

struct TFailingSaves::THeld
{
    TFileSizeLimit Limit{0};
};

// The folder goes unused because the limit holds for the whole process.
TFailingSaves::TFailingSaves(const QString&) : m_held(std::make_unique<THeld>()) {}

// Defined here, where THeld is complete, as unique_ptr needs to delete it.
TFailingSaves::~TFailingSaves() = default;

QString TFailingSaves::Text() const
{
    return QStringLiteral("I/O error %1").arg(EFBIG);
}

QStringList TFailingSaves::Leaves() const
{
    return {};
}
