// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own catalogues, built into the program from the .ts files beside this one.
#pragma once

#include <QLocale>

// Installs the game's catalogue and Qt's for the first of the locale's languages that the game
// speaks, as InstallTranslations does; once, before any window is made.
void InstallGameTranslations(const QLocale& locale);
