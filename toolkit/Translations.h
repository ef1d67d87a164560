// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues of the player's language: the program's own, built in, and Qt's, for its
// standard buttons and dialogs.
#pragma once

#include <QLocale>
#include <QString>

// Installs the catalogues for the first of the locale's languages that the program speaks
// (`catalogue`_LANGUAGE.qm in `folder`), beneath them the English plural forms of the
// program's counted texts (`catalogue`_en.qm), and removes those of an earlier call. A
// catalogue that cannot be loaded is logged and the texts stay English.
void InstallTranslations(const QLocale& locale, const QString& catalogue, const QString& folder);

// The language of the program's catalogue in use, such as "it"; empty for English.
QString TranslationLanguage();
