#include "Messages.h"

#include "Seams.h"

#include <QCoreApplication>

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PauseThenProcess(int milliseconds)
{
    Seams::Sleep(milliseconds);
    ProcessMessages();
}
