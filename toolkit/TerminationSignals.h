// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing a window when the session ends the program (SIGTERM, SIGHUP, as at log-off or
// shut-down, or the session manager's request to save), so that its close handling runs as
// for any other close.
#pragma once

class QWidget;

void CloseOnTermination(QWidget* window);

// True once the session has asked the program to end by closing `window`: the close then ends
// it whatever the close handling meets, as no one may be there to answer.
bool TerminationRequested(const QWidget* window);
