// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TerminationSignals.h"

#include "TerminationPlatform.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QWidget>

namespace {

QPointer<QWidget> Target;
QPointer<QWidget> Terminated; // the window the session has asked to close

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
    OnSessionEnd(CloseTarget);
}

bool TerminationRequested(const QWidget* window)
{
    return window && Terminated == window;
}
