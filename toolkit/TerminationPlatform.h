// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// How the system tells a program that the session is ending: first the question whether it
// may end (which another program can still call off), then the end itself. On Linux the
// session manager's request to save that Qt passes on, then SIGTERM or SIGHUP; on Windows
// WM_QUERYENDSESSION, then WM_ENDSESSION. One file per system implements it.
#pragma once

// Calls `query` from the event loop each time the session asks whether the program may end,
// and `end` each time it ends; installed once, later calls change nothing.
void OnSessionEnd(void (*query)(), void (*end)());
