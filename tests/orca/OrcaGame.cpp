// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// orca-game: the game as a player starts it, for the screen-reader test that drives it by
// keys beside a real Orca. The one difference: the random generator is seeded from the
// command line, so the first deal is the same in every run (the deck tests' DeckOf(seed)).
//   orca-game SEED
#include "GameCatalogues.h"
#include "Random.h"
#include "ShellHelpers.h"
#include "TForm1.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    RecordStartDir();
    QApplication application(argc, argv);
    bool isNumber = false;
    const uint seed = argc == 2 ? QString::fromLocal8Bit(argv[1]).toUInt(&isNumber) : 0;
    if (!isNumber) {
        std::fputs("usage: orca-game SEED\n", stderr);
        return 2;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tavrek.OmbrisaRivodozo"));
    InstallGameTranslations(QLocale::system());
    TForm1 Form1;
    // The window seeds the generator from the clock as it is made; the seed replaces that.
    RandSeed(seed);
    Form1.FollowSessionEnd();
    Form1.show();
    return application.exec();
}
