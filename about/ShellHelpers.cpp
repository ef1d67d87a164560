// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShellHelpers.h"

#include "Links.h"
#include "Seams.h"
#include "VersionInfo.h"
#include "VersionSection.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstring>
#include <vector>

QString StartDir;

void RecordStartDir()
{
    StartDir = QDir::currentPath();
}

QString FormatFileVersion(std::uint32_t versionMS, std::uint32_t versionLS)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(versionMS >> 16)
        .arg(versionMS & 0xFFFF)
        .arg(versionLS >> 16)
        .arg(versionLS & 0xFFFF);
}

QString FileVersionText(const QString& FileName)
{
    std::uint32_t handle = 0;
    const std::uint32_t size = GetFileVersionInfoSizeA(FileName, &handle);
    if (size == 0)
        return QString();
    std::vector<unsigned char> buffer(size);
    const void* fixed = nullptr;
    std::uint32_t length = 0;
    if (!GetFileVersionInfoA(FileName, handle, size, buffer.data()) ||
        !VerQueryValueA(buffer.data(), QStringLiteral("\\"), &fixed, &length) ||
        length < sizeof(TFixedFileInfo))
        return QString();
    TFixedFileInfo info;
    std::memcpy(&info, fixed, sizeof info);
    return FormatFileVersion(info.FileVersionMS, info.FileVersionLS);
}

QString VersionLine(const QString& FileName)
{
    //: About's version line; %1 is the file's version, as in "1.0.0.1"
    return QCoreApplication::translate("TFormAbout", "Version %1 - 2007")
        .arg(FileVersionText(FileName));
}

// The desktop opens a document or web address with the player's default program. With
// parameters the document is a program, started with them as its arguments, never through a
// command interpreter. Programs start in the current folder: the directory is a Windows path for
// the callers ("C:\") and names no folder here. How a window appears is the desktop's business.
void OpenShell(const QString& Document, const QString& Parameters, const QString& Directory,
               int ShowCommand)
{
    Q_UNUSED(ShowCommand);
    if (Document.isEmpty() || Document.size() > ShellTextMax || Parameters.size() > ShellTextMax ||
        Directory.size() > ShellTextMax)
        return;
    if (Parameters.isEmpty()) {
        // A leading "-" would read as an option of the program that opens it.
        if (!Document.startsWith(QLatin1Char('-')))
            OpenDocument(Document);
        return;
    }
    Seams::Shell(Document, QProcess::splitCommand(Parameters));
}
