// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Links.h"

#include "Seams.h"

#include <QProcess>

void StartProgram(const QString& program, const QStringList& arguments)
{
    QProcess::startDetached(program, arguments);
}

// xdg-open takes the document as its one argument.
void OpenDocument(const QString& document)
{
    Seams::Shell(QStringLiteral("xdg-open"), {document});
}
