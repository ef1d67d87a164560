// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// bench-probe MODE [COUNT]: measures one operation of the game in its real main window.
// MODE is drag, rhythm, clock or celebration; COUNT is the number of moves or ticks.
#include "Probes.h"
#include "Seams.h"
#include "ShellHelpers.h"
#include "TForm1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const QByteArray mode = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 100;
    QApplication application(argc, argv);
    QTemporaryDir folder; // the statistics file, if any, goes nowhere
    StartDir = folder.path();
    if (mode != "rhythm")
        Seams::Sleep = [](int) {}; // the deal is only a way to get cards on the table here
    TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(200);
    if (mode == "drag")
        ProbeDrag(form, count);
    else if (mode == "rhythm")
        ProbeRhythm(form);
    else if (mode == "clock")
        ProbeClock(form, count);
    else if (mode == "celebration")
        ProbeCelebration(form, count);
    else {
        std::fprintf(stderr, "usage: bench-probe drag|rhythm|clock|celebration [count]\n");
        return 64;
    }
    return 0;
}
