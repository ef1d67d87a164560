// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IoError.h"

#include <QCoreApplication>

#include "Seams.h"

QString ReadBeyondEndText()
{
    // Looked up at each call, so it follows the translators installed then; without a match it
    // stays English.
    return QCoreApplication::translate("IoError", "Read beyond end of file");
}

void ShowIoError(const QString& text)
{
    Seams::ErrorBox(text + QLatin1Char('.'));
}
