// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableHelpers.h"

#include "TImageVesk.h"

#include <QAccessible>
#include <QApplication>

// Looks the table's state up in live widgets: one helper counts images not yet released by name
// prefix, across top-level windows, the other asks Qt for an accessible name, empty without an
// interface.
int CountImages(const QString& prefix)
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (TImageVesk* image : top->findChildren<TImageVesk*>())
            if (!image->IsReleased() && image->objectName().startsWith(prefix))
                ++count;
    return count;
}

QString HeardName(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}
