// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows ends a session with WM_QUERYENDSESSION, then WM_ENDSESSION. Qt turns the first into
// the session manager's request; both are also taken here, from any window of the program and
// from its thread's queue, so that the window closes (and saves) before the process goes.

#include "TerminationPlatform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace {

class TSessionEndFilter : public QAbstractNativeEventFilter
{
public:
    explicit TSessionEndFilter(void (*handler)()) : m_handler(handler) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // WM_ENDSESSION with wParam FALSE: the end was called off, nothing to do.
        if (msg->message == WM_QUERYENDSESSION || (msg->message == WM_ENDSESSION && msg->wParam))
            m_handler();
        return false; // Qt answers the message as it always does
    }

private:
    void (*m_handler)();
};

} // namespace

void OnSessionEnd(void (*handler)())
{
    static TSessionEndFilter* filter = nullptr;
    if (filter)
        return;
    filter = new TSessionEndFilter(handler);
    QCoreApplication::instance()->installNativeEventFilter(filter);
}
