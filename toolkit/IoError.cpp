// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IoError.h"

#include "Seams.h"

#include <cerrno>

QString ReadBeyondEndText()
{
    return QStringLiteral("Read beyond end of file");
}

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

void ShowIoError(const QString& text)
{
    Seams::ErrorBox(text + QLatin1Char('.'));
}
