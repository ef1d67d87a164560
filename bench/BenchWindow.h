// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The harness programs' main: the game's own start-up, then one more step right after the
// main window is shown, then the game's message loop.
#pragma once

#include <functional>

class TForm1;

int RunMainWindow(int argc, char* argv[], const std::function<void(TForm1&)>& afterShow);

// Deals a game with the real "New game" handler and then wins it on the spot, leaving the
// table as a won game does (every face shown once, every card gone, every pile empty): the
// count reaches 40 and the victory display starts, as when the last pair is eliminated.
void DealAndWin(TForm1& form);
