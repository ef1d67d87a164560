// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowLook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    // The hint steers Qt's choice only when none of the listed families is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// Size the window first: half its size is subtracted to get the top-left corner, so 400 wide on
// 1920 free pixels gives x = 959 - 199 = 760.
void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
