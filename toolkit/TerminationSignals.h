// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Following the session's end for a window: when the session asks whether the program may end
// (a log-off that another program may still call off), `saveNow` runs and the program plays
// on; when the session really ends (SIGTERM, SIGHUP, WM_ENDSESSION), the window closes like
// its close box, so that its close handling runs as for any other close.
#pragma once

#include <functional>

class QWidget;

void CloseOnTermination(QWidget* window, std::function<void()> saveNow);

// True once the session has asked the program to end by closing `window`: the close then ends
// it whatever the close handling meets, as no one may be there to answer.
bool TerminationRequested(const QWidget* window);

// How the system tells a program that the session is ending: first the question whether it
// may end (which another program can still call off), then the end itself. On Linux the
// session manager's request to save that Qt passes on, then SIGTERM or SIGHUP; on Windows
// WM_QUERYENDSESSION, then WM_ENDSESSION. TerminationLinux.cpp and TerminationWindows.cpp
// implement it: it calls `query` from the event loop each time the session asks whether the
// program may end, and `end` each time it ends; installed once, later calls change nothing.
void OnSessionEnd(void (*query)(), void (*end)());
