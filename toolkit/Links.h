// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Handing documents and web addresses to the desktop, and starting programs: xdg-open and a
// plain start on Linux, the shell's ShellExecuteW on Windows. One file per system implements it.
#pragma once

#include <QString>
#include <QStringList>

// Starts `program` with `arguments`, never through a command interpreter. On Windows the
// program may also be a document or address, which the shell opens with its default program.
// The default of Seams::Shell.
void StartProgram(const QString& program, const QStringList& arguments);

// Asks the desktop to open a document or a web address (mailto: included) with the player's
// default program, through Seams::Shell.
void OpenDocument(const QString& document);
