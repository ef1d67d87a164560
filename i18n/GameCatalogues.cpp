// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCatalogues.h"

#include "Translations.h"

void InstallGameTranslations(const QLocale& locale)
{
    // The ":/" prefix makes Qt look in the program's built-in resources, not on disk.
    InstallTranslations(locale, QStringLiteral("ombrisarivodozo"), QStringLiteral(":/i18n"));
}
