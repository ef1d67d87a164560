// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Links.h"

#include "Seams.h"

#include <windows.h>

#include <QRegularExpression>
#include <shellapi.h>

namespace {

// One argument as the C run-time's parser reads it back: quoted when it has spaces, tabs or
// quotes, a quote escaped by a backslash, and backslashes doubled before a quote.
QString QuotedArgument(const QString& argument)
{
    if (!argument.isEmpty() && !argument.contains(QRegularExpression(QStringLiteral("[ \t\"]"))))
        return argument;
    QString quoted = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        quoted += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted += QString(backslashes * 2, u'\\') + u'"';
    return quoted;
}

} // namespace

// The shell opens what it is given with the program registered for it: a program starts, a
// web address opens in the default browser, a mailto: address in the default mail program.
void StartProgram(const QString& program, const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted += QuotedArgument(argument);
    const QString parameters = quoted.join(u' ');
    ShellExecuteW(nullptr, nullptr, reinterpret_cast<const wchar_t*>(program.utf16()),
                  parameters.isEmpty() ? nullptr
                                       : reinterpret_cast<const wchar_t*>(parameters.utf16()),
                  nullptr, SW_SHOWNORMAL);
}

void OpenDocument(const QString& document)
{
    Seams::Shell(document, {});
}
