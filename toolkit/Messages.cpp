// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Messages.h"

#include "Seams.h"

#include <QCoreApplication>

// Two passes: what the first pass handles may post events of its own (a control that is
// shown asks for its repaint that way), and those are pending too.
void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PauseThenProcess(int milliseconds)
{
    Seams::Sleep(milliseconds);
    ProcessMessages();
}
