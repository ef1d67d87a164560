// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationTitle.h"

namespace {
QString& StoredTitle()
{
    // Built on the first call, so even code running during static initialisation can set or read
    // it.
    static QString title;
    return title;
}
} // namespace

void SetApplicationTitle(const QString& title)
{
    StoredTitle() = title;
}

QString ApplicationTitle()
{
    return StoredTitle();
}
