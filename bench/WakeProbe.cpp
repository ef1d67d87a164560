// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// bench-wake [SECONDS]: what waking up costs on this machine, with no framework at all. It
// sleeps in poll() for one second at a time and prints the CPU it used, per 10 s.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>

namespace {

double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double before = ProcessCpuMilliseconds();
    for (int i = 0; i < seconds; ++i)
        poll(nullptr, 0, 1000);
    std::printf("wake_cpu_ms_per_10s=%.3f\n", (ProcessCpuMilliseconds() - before) * 10 / seconds);
    return 0;
}
