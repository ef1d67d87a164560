// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// bench-celebrate: the game right after a win: dealt, then the victory display with its
// celebration running for as long as the program runs.
#include "BenchWindow.h"

int main(int argc, char* argv[])
{
    return RunMainWindow(argc, argv, DealAndWin);
}
