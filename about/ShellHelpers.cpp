#include "ShellHelpers.h"

#include <QDir>

QString StartDir;

void RecordStartDir()
{
    StartDir = QDir::currentPath();
}
