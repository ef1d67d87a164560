// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// bench-dealt: the game as a player has it a moment after pressing F2 at start: the window
// is shown and a game is dealt at once, then the clock runs.
#include "BenchWindow.h"
#include "TForm1.h"

int main(int argc, char* argv[])
{
    return RunMainWindow(argc, argv, [](TForm1& form) { form.Nuovapartita1Click(); });
}
