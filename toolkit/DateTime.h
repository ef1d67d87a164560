// Date-times as days since 30 December 1899 (the fraction is the time of day), and
// the time-to-text of the game clock in the user's long time format.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

double ToDateTime(const QDateTime& moment);
double CurrentDateTime();

// The locale's long time format without any time-zone part.
QString LongTimeFormat(const QLocale& locale);

// Hours, minutes and seconds of an elapsed time, whole days dropped and the sign ignored,
// written in the locale's long time format.
QString ElapsedText(double days, const QLocale& locale);
