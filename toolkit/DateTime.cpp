// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTime.h"

#include <QList>
#include <QTime>
#include <cmath>
#include <optional>

namespace {

constexpr qint64 MsPerDay = 86'400'000;

// One piece of a Qt time format: a field the clock uses, or the literal text between two.
struct TFormatPiece
{
    enum TKind { Literal, Hour, Minute, Second, Marker };
    TKind Kind;
    QString Text; // the field as written, or the literal text
};

// The literal text of a quoted section starting at `at` (a quote); moves `at` past it.
// Two quotes in a row stand for one quote.
QString QuotedText(const QString& format, qsizetype& at)
{
    QString text;
    ++at;
    while (at < format.size()) {
        if (format.at(at) != u'\'') {
            text += format.at(at++);
        } else if (at + 1 < format.size() && format.at(at + 1) == u'\'') {
            text += u'\'';
            at += 2;
        } else {
            ++at;
            break;
        }
    }
    return text;
}

// The field that a run of one format letter stands for. Letters a clock of elapsed time has
// no use for (the zone, and any letter this Qt does not know) give no field at all; "B" and
// "b" are day periods ("in the morning"), which Qt prints as they stand: the locale's
// morning and afternoon marker takes their place.
std::optional<TFormatPiece> FieldOf(QChar letter, const QString& run)
{
    switch (letter.unicode()) {
    case u'H':
    case u'h':
        return TFormatPiece{TFormatPiece::Hour, run.left(2)};
    case u'm':
        return TFormatPiece{TFormatPiece::Minute, QString()};
    case u's':
        return TFormatPiece{TFormatPiece::Second, QString()};
    case u'A':
    case u'B':
    case u'b':
        return TFormatPiece{TFormatPiece::Marker, QStringLiteral("AP")};
    case u'a':
        return TFormatPiece{TFormatPiece::Marker, QStringLiteral("ap")};
    default:
        return std::nullopt;
    }
}

QList<TFormatPiece> SplitFormat(const QString& format)
{
    QList<TFormatPiece> pieces;
    const auto addLiteral = [&pieces](const QString& text) {
        if (pieces.isEmpty() || pieces.last().Kind != TFormatPiece::Literal)
            pieces.append({TFormatPiece::Literal, QString()});
        pieces.last().Text += text;
    };
    for (qsizetype at = 0; at < format.size();) {
        const QChar c = format.at(at);
        if (c == u'\'') {
            addLiteral(QuotedText(format, at));
            continue;
        }
        if (!(c.isLetter() && c.unicode() < 128)) { // other scripts' letters are text
            addLiteral(c);
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < format.size() && format.at(end) == c)
            ++end;
        if ((c == u'A' || c == u'a') && end < format.size() &&
            format.at(end).toLower() == u'p') // "AP", "ap"
            ++end;
        if (const auto field = FieldOf(c, format.mid(at, end - at)))
            pieces.append(*field);
        at = end;
    }
    return pieces;
}

qsizetype IndexOf(const QList<TFormatPiece>& pieces, TFormatPiece::TKind kind)
{
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (pieces[i].Kind == kind)
            return i;
    return -1;
}

// The locale's text between two fields when it is one punctuation mark (":" or "."), else
// ":". Words between the numbers ("h", "min", a unit in the locale's script) are units of a
// wall clock; the clock of elapsed time joins its numbers as the locale's short times do.
QString Separator(const QList<TFormatPiece>& pieces, qsizetype from, qsizetype to)
{
    if (from >= 0 && to == from + 2 && pieces[from + 1].Kind == TFormatPiece::Literal) {
        const QString& text = pieces[from + 1].Text;
        if (text.size() == 1 && text.at(0).isPunct() && text.at(0) != u'\'')
            return text;
    }
    return QStringLiteral(":");
}

// The blank between the marker and the time, as the locale writes it, or none.
QString MarkerBlank(const QList<TFormatPiece>& pieces, qsizetype literal)
{
    if (literal < 0 || literal >= pieces.size() || pieces[literal].Kind != TFormatPiece::Literal)
        return QString();
    for (QChar c : pieces[literal].Text)
        if (c.isSpace())
            return QString(c);
    return QString();
}

// Hours as the locale writes them (leading zero or not, 12 or 24 hours), then minutes and
// seconds with two digits each, joined by the locale's separators; the marker before or
// after the time as the locale puts it.
QString ClockFormat(const QString& timeFormat)
{
    const QList<TFormatPiece> pieces = SplitFormat(timeFormat);
    const qsizetype hour = IndexOf(pieces, TFormatPiece::Hour);
    const qsizetype minute = IndexOf(pieces, TFormatPiece::Minute);
    const qsizetype second = IndexOf(pieces, TFormatPiece::Second);
    const qsizetype marker = IndexOf(pieces, TFormatPiece::Marker);
    QString format = (hour >= 0 ? pieces[hour].Text : QStringLiteral("HH")) +
                     Separator(pieces, hour, minute) + QStringLiteral("mm") +
                     Separator(pieces, minute, second) + QStringLiteral("ss");
    if (marker >= 0 && marker < hour)
        format.prepend(pieces[marker].Text + MarkerBlank(pieces, marker + 1));
    else if (marker >= 0)
        format += MarkerBlank(pieces, marker - 1) + pieces[marker].Text;
    return format;
}

} // namespace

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
    return ClockFormat(locale.timeFormat(QLocale::LongFormat));
}

QString ElapsedText(double days, const QLocale& locale)
{
    // The clock asks every second; the locale's format is read again each time (the player
    // may change it while a game runs) but taken apart only when it has changed.
    thread_local QString source, format;
    const QString now = locale.timeFormat(QLocale::LongFormat);
    if (now != source || format.isEmpty()) {
        format = ClockFormat(now);
        source = now;
    }
    const qint64 ms = std::llabs(std::llround(days * double(MsPerDay))) % MsPerDay;
    const int seconds = int(ms / 1000);
    const QTime time(seconds / 3600, seconds / 60 % 60, seconds % 60);
    return locale.toString(time, format);
}
