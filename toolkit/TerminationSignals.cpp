// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TerminationSignals.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPipe[2] = {-1, -1};
QPointer<QWidget> Target;
QPointer<QWidget> Terminated; // the window the session has asked to close

// Only an async-signal-safe write happens in the handler; the close waits for the event loop.
void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[0], &byte, 1);
}

// Closes the window at the session's end. A dialog that no one may answer would keep the
// program running after its window has closed: dialogs close first, as Esc closes them.
void CloseForSession(QWidget* window)
{
    Terminated = window;
    for (int dialogs = 0; dialogs < 8; ++dialogs) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->close())
            break;
    }
    window->close();
}

void CloseTarget()
{
    char byte;
    [[maybe_unused]] const ssize_t got = read(SignalPipe[1], &byte, 1);
    if (Target)
        CloseForSession(Target);
}

} // namespace

void CloseOnTermination(QWidget* window)
{
    Target = window;
#if QT_CONFIG(sessionmanager)
    // The desktop's session manager asks a program to save its data before log-off.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, window,
                     [window](QSessionManager&) { CloseForSession(window); });
#endif
    if (SignalPipe[0] >= 0)
        return;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, CloseTarget);
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool TerminationRequested(const QWidget* window)
{
    return window && Terminated == window;
}
