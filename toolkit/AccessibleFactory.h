// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Gives every widget of one class an accessible interface of our own: what screen readers
// hear of it, in place of what Qt would make of its base class.
#pragma once

#include <QAccessible>

// Installs, once, a factory that answers for widgets of class TWidget (which has Q_OBJECT)
// with a TInterface made from the widget.
template <class TWidget, class TInterface> void InstallAccessibleFactory()
{
    static const bool installed =
        (QAccessible::installFactory(
             [](const QString& className, QObject* object) -> QAccessibleInterface* {
                 if (className == QLatin1String(TWidget::staticMetaObject.className()) && object &&
                     object->isWidgetType())
                     return new TInterface(static_cast<TWidget*>(object));
                 return nullptr;
             }),
         true);
    Q_UNUSED(installed);
}
