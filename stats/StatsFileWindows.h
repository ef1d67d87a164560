// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows save shows a test: each step that changes a file on the disk calls
// SaveStepHook first, when it is set, so that a test can end the process between any two steps.
#pragma once

extern void (*SaveStepHook)();
