// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The error texts of Linux's error numbers (errno).

#include "IoError.h"

#include <cerrno>

QString IoErrorText(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("Disk full");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(systemError);
    }
}
