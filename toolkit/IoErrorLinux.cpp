// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The error texts of Linux's error numbers (errno).

#include "IoError.h"

#include <QCoreApplication>
#include <cerrno>

QString IoErrorText(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return QCoreApplication::translate("IoError", "Disk full");
    case EACCES:
    case EPERM:
    case EROFS:
        return QCoreApplication::translate("IoError", "File access denied");
    default:
        //: %1 is the system's number for the error
        return QCoreApplication::translate("IoError", "I/O error %1").arg(systemError);
    }
}
