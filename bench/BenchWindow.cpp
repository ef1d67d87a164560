// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchWindow.h"

#include "Cards.h"
#include "GameState.h"
#include "ShellHelpers.h"
#include "TForm1.h"

#include <QApplication>
#include <QTimer>

// Runs the game's window with one extra step: afterShow is queued on a zero timer, so it runs from
// the event loop that exec starts, and an empty function queues nothing. DealAndWin is such a step
// and works on the table state the game itself uses.
int RunMainWindow(int argc, char* argv[], const std::function<void(TForm1&)>& afterShow)
{
    // Comes before the window is built, whose constructor loads the statistics from StartDir.
    RecordStartDir();
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.FollowSessionEnd();
    Form1.show();
    if (afterShow)
        QTimer::singleShot(0, &Form1, [&Form1, afterShow] { afterShow(Form1); });
    return application.exec();
}

void DealAndWin(TForm1& form)
{
    form.Nuovapartita1Click();
    // A won game has shown every face and taken every card off the table.
    for (int p = 0; p < CardCount; ++p)
        form.ImageList.Picture(p);
    for (auto& row : Slots)
        for (TCardRef& card : row)
            if (card) {
                card->Release();
                card.clear();
            }
    if (StockImage) {
        StockImage->Release();
        StockImage.clear();
    }
    StockList.clear();
    PoolList.clear();
    WasteCount = 0;
    HiddenCount = 0;
    EliminatedCount = 40;
    form.UpdateStatus();
    form.ShowVictory();
}
