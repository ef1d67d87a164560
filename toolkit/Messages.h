// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Pausing the thread and letting the toolkit handle what is waiting, from inside a handler.
#pragma once

void ProcessMessages();
void PauseThenProcess(int milliseconds);
