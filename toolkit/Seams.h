// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Seams: the few things a test cannot control (clock, pause, cursor, random draws,
// the desktop shell, the help viewer, message boxes), each a function object with a
// real default that a test may replace.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

namespace Seams {

// The current local date and time, in days since 30 December 1899.
extern std::function<double()> Now;
// Blocks the thread for the given number of milliseconds.
extern std::function<void(int)> Sleep;
// The cursor's position in screen coordinates.
extern std::function<QPoint()> CursorPos;
// A uniformly distributed integer from 0 to n - 1.
extern std::function<int(int)> Random;
// Starts a program with an argument list, never through a shell.
extern std::function<void(const QString& program, const QStringList& arguments)> Shell;
// Asks the help viewer to show a help file with a command.
extern std::function<void(const QString& helpFile, int command, int data)> HelpViewer;
// A yes/no question; true for yes.
extern std::function<bool(const QString& caption, const QString& text)> Confirm;
// The standard error box: shows a message under the application's title.
extern std::function<void(const QString& message)> ErrorBox;

// Puts every seam back to its real default.
void RestoreDefaults();

} // namespace Seams
