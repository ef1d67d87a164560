// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers of the About window (the file version of an executable, opening a document with
// the desktop) and the start folder recorded before any window exists.
#pragma once

#include <QString>
#include <cstdint>

extern QString StartDir;
void RecordStartDir();

// Show commands of the platform, telling how an opened program's window is to appear.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
// The longest text OpenShell hands on.
constexpr int ShellTextMax = 79;

// The four parts of a file version, major.minor.release.build, each unsigned.
QString FormatFileVersion(std::uint32_t versionMS, std::uint32_t versionLS);
// The file version of an executable as "major.minor.release.build"; "" when it has none.
QString FileVersionText(const QString& FileName);
// The About window's version line for the executable.
QString VersionLine(const QString& FileName);

// Asks the desktop to open a document, a web address or, with parameters, a program. A text
// longer than ShellTextMax characters, or a document that would read as an option (a leading
// "-"), is refused and nothing is opened.
void OpenShell(const QString& Document, const QString& Parameters, const QString& Directory,
               int ShowCommand);
