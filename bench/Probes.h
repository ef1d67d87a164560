// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Probes of single operations on the real, shown main window. Each prints its figures as
// "key=value" lines on standard output, for bench/run.sh to put in its table.
#pragma once

class TForm1;

// A held card moved over the table: allocations and repainted area per move.
void ProbeDrag(TForm1& form, int moves);
// The deal: when each pyramid card is placed and when it is first painted.
void ProbeRhythm(TForm1& form);
// The game clock: what a tick repaints.
void ProbeClock(TForm1& form, int ticks);
// The celebration: what a tick repaints, what a tick costs, and what its drawing alone costs.
void ProbeCelebration(TForm1& form, int ticks);
