// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The session manager's request to save, which Qt passes on, asks whether the program may
// end; SIGTERM and SIGHUP, as at log-off or shut-down, end the session for the program.

#include "TerminationSignals.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPipe[2] = {-1, -1};
void (*Handler)() = nullptr;

// Only an async-signal-safe write happens in the handler; the close waits for the event loop.
void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[0], &byte, 1);
}

void TakeSignal()
{
    char byte;
    [[maybe_unused]] const ssize_t got = read(SignalPipe[1], &byte, 1);
    Handler();
}

} // namespace

void OnSessionEnd(void (*query)(), void (*end)())
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
#if QT_CONFIG(sessionmanager)
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                     [query](QSessionManager&) { query(); });
#else
    Q_UNUSED(query);
#endif
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0)
        return;
    Handler = end;
    auto* notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, TakeSignal);
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
