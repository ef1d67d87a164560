// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TerminationSignals.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> Target;
std::function<void()> SaveNow;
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

void SaveForTarget()
{
    if (Target && SaveNow)
        SaveNow();
}

} // namespace

void CloseOnTermination(QWidget* window, std::function<void()> saveNow)
{
    Target = window;
    SaveNow = std::move(saveNow);
    OnSessionEnd(SaveForTarget, CloseTarget);
}

bool TerminationRequested(const QWidget* window)
{
    return window && Terminated == window;
}
