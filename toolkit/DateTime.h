// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Date-times as days since 30 December 1899 (the fraction is the time of day), and
// the time-to-text of the game clock in the user's long time format.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

double ToDateTime(const QDateTime& moment);
double CurrentDateTime();

// The locale's long time format reduced to what a clock of elapsed time shows: hours,
// minutes and seconds, the locale's separators and its morning or afternoon marker. Zones,
// o'clock words and the brackets or commas around them are left out.
QString LongTimeFormat(const QLocale& locale);

// Hours, minutes and seconds of an elapsed time, whole days dropped and the sign ignored,
// written in the locale's long time format.
QString ElapsedText(double days, const QLocale& locale);
