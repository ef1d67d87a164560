// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts the heap allocations the probe's own thread makes while counting is on. malloc,
// calloc, realloc and operator new are replaced in this program by counting forwarders to
// the C library's allocator, so every allocation of Qt and the game passes through them.
#pragma once

namespace AllocCounter {

void Start(); // from zero, on the calling thread
long Stop();  // the allocations since Start
long Count(); // so far, without stopping

} // namespace AllocCounter
