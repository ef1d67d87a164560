// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Ombrisa Rivodozo: a pyramid patience with a 40-card Italian-suited deck.
#include "GameCatalogues.h"
#include "ShellHelpers.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    RecordStartDir();
    QApplication application(argc, argv);
    // Links the window to its menu entry and icon on desktops that go by the entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tavrek.OmbrisaRivodozo"));
    InstallGameTranslations(QLocale::system());
    TForm1 Form1;
    // Log-off and shut-down save the statistics, and close the window like its close box.
    Form1.FollowSessionEnd();
    Form1.show();
    return application.exec();
}
