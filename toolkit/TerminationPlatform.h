// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// How the system tells a program that the session is ending, beyond the session manager's
// request that Qt passes on: the termination signals on Linux, the end-of-session messages
// on Windows. One file per system implements it.
#pragma once

// Calls `handler` from the event loop each time the system asks the program to end; installed
// once, later calls change nothing.
void OnSessionEnd(void (*handler)());
