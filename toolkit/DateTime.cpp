#include "DateTime.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace {
constexpr qint64 MsPerDay = 86'400'000;
}

double ToDateTime(const QDateTime& moment)
{
    static const QDate epoch(1899, 12, 30);
    return double(epoch.daysTo(moment.date())) +
           moment.time().msecsSinceStartOfDay() / double(MsPerDay);
}

double CurrentDateTime()
{
    return ToDateTime(QDateTime::currentDateTime());
}

QString LongTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // A clock of elapsed time has no zone: drop "t" tokens and the blanks around them.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

QString ElapsedText(double days, const QLocale& locale)
{
    const qint64 ms = std::llabs(std::llround(days * double(MsPerDay))) % MsPerDay;
    const int seconds = int(ms / 1000);
    const QTime time(seconds / 3600, seconds / 60 % 60, seconds % 60);
    return locale.toString(time, LongTimeFormat(locale));
}
