// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows asks with WM_QUERYENDSESSION whether a session may end, and says with WM_ENDSESSION
// whether it does. Both are taken here, from any window of the program and from its thread's
// queue; the end is handled before the message returns, as the process may go right after.

#include "TerminationSignals.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace {

class TSessionEndFilter : public QAbstractNativeEventFilter
{
public:
    TSessionEndFilter(void (*query)(), void (*end)()) : m_query(query), m_end(end) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_QUERYENDSESSION)
            m_query();
        // WM_ENDSESSION with wParam FALSE: the end was called off, the game goes on.
        if (msg->message == WM_ENDSESSION && msg->wParam)
            m_end();
        return false; // Qt answers the message as it always does
    }

private:
    void (*m_query)();
    void (*m_end)();
};

} // namespace

void OnSessionEnd(void (*query)(), void (*end)())
{
    static TSessionEndFilter* filter = nullptr;
    if (filter)
        return;
    filter = new TSessionEndFilter(query, end);
    QCoreApplication::instance()->installNativeEventFilter(filter);
}
