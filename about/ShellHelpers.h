// Helpers of the About window and the start folder recorded before any window exists.
#pragma once

#include <QString>

extern QString StartDir;
void RecordStartDir();
