// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// A run of the game's statistics alone on Windows, for the test that ends a save at each of its
// steps: reads the record from the folder given, counts one lost game with K cards eliminated,
// and saves, as a start and a close do.
//   save_child FOLDER [--lost K] [--stop-at N]
// --stop-at: the process is ended, as by the task manager, as the save begins its Nth step.
// Exits 0 when the save ran whole, 1 when it failed (its message on the error output).
#include "Seams.h"
#include "Stats.h"
#include "StatsFileWindows.h"

#include <QFile>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int StopAt = 0;
int Steps = 0;

void CountStep()
{
    if (++Steps == StopAt)
        TerminateProcess(GetCurrentProcess(), 9);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    int lost = 9;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--lost") == 0)
            lost = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--stop-at") == 0)
            StopAt = std::atoi(argv[i + 1]);
        else
            return 2;
    }
    Seams::ErrorBox = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    const QString folder = QFile::decodeName(argv[1]);
    LoadStats(folder);
    AddLostGame(Stats, false, false, lost);
    SaveStepHook = CountStep;
    const QString error = SaveStats(folder).Error;
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
