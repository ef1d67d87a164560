// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// A run of the game's statistics alone on Windows, for the tests that end a save at each of its
// steps or run two at once: reads the record from the folder given, counts one lost game with K
// cards eliminated, and saves, as a start and a close do.
//   save_child FOLDER [--lost K] [--stop-at N] [--hold NAME] [--at-lock NAME] [--scanner]
// --stop-at: the process is ended, as by the task manager, as the save begins its Nth step.
// --hold: at its first write the save sets the event NAME-held and waits for NAME-go.
// --at-lock: the save sets the event NAME as it goes for its lock. --scanner: before the save
// puts its new file in place, another program opens it, as a virus scanner does.
// Exits 0 when the save ran whole, 1 when it failed (its message on the error output).
#include "Seams.h"
#include "Stats.h"
#include "StatsFileSystem.h"

#include <QDir>
#include <QFile>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int StopAt = 0;
int Steps = 0;
QString Hold, AtLock, Folder;
bool Scanner = false;

HANDLE Event(const QString& name)
{
    return CreateEventW(nullptr, TRUE, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
}

// Opens the save's new file for reading, sharing reading and writing, and keeps it open.
void OpenLikeAScanner()
{
    const QStringList names =
        QDir(Folder).entryList({QStringLiteral(".statistiche.dat.ombrisarivodozo-save-*")},
                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString path = QDir::toNativeSeparators(Folder + QLatin1Char('/') + name);
        const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()),
                                        GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        std::printf("scanner %s\n", file == INVALID_HANDLE_VALUE ? "refused" : "opened");
    }
}

int AtStep(TSaveStep step)
{
    if (++Steps == StopAt)
        TerminateProcess(GetCurrentProcess(), 9);
    if (step == TSaveStep::Lock && !AtLock.isEmpty())
        SetEvent(Event(AtLock));
    if (step == TSaveStep::Write && !Hold.isEmpty()) {
        SetEvent(Event(Hold + QStringLiteral("-held")));
        WaitForSingleObject(Event(Hold + QStringLiteral("-go")), INFINITE);
        Hold.clear();
    }
    if (step == TSaveStep::PutInPlace && Scanner)
        OpenLikeAScanner();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    int lost = 9;
    for (int i = 2; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--lost") == 0 && hasValue)
            lost = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--stop-at") == 0 && hasValue)
            StopAt = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--hold") == 0 && hasValue)
            Hold = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--at-lock") == 0 && hasValue)
            AtLock = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--scanner") == 0)
            Scanner = true;
        else
            return 2;
    }
    Seams::ErrorBox = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    Folder = QFile::decodeName(argv[1]);
    LoadStats(Folder);
    AddLostGame(Stats, false, false, lost);
    SaveStepHook = AtStep;
    const QString error = SaveStats(Folder).Error;
    std::fflush(stdout);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
