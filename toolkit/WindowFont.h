// The typeface of the program's windows: "MS Sans Serif" at 11 pixels where the system has
// it, else Liberation Sans or Arial, whose letters are as narrow as the windows' layouts
// expect. Every window and control takes this one font, so they all look alike.
#pragma once

#include <QFont>

QFont WindowFont();
