// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The error texts of Windows's error codes (GetLastError).

#include "IoError.h"

#include <QCoreApplication>
#include <windows.h>

QString IoErrorText(int systemError)
{
    switch (systemError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QCoreApplication::translate("IoError", "Disk full");
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return QCoreApplication::translate("IoError", "File access denied");
    default:
        //: %1 is the system's number for the error
        return QCoreApplication::translate("IoError", "I/O error %1").arg(systemError);
    }
}
