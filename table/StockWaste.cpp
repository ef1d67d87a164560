// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The stock and the waste: drawing a card, turning the waste back, and taking the top
// waste card out of the records when it is eliminated.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Layout.h"
#include "Rules.h"
#include "TSpeedButton.h"

TMove TFormTable::MazzoClick(TImage* sender)
{
    // No draw while a deal runs, nor from a stock image that waits for its release.
    if (Dealing || sender != StockImage || !CanDraw(WasteCount, int(StockList.size())))
        return {};
    ++WasteCount;
    const int n = StockList[WasteCount - 1];
    TImageVesk* waste = NewCardImage(WasteName(WasteCount), WasteCardPos, n);
    MakePlayable(waste);
    if (StockUsedUp(WasteCount, int(StockList.size()))) {
        RequestRelease(StockImage);
        BtnGiraMazzo->show();
    }
    --HiddenCount;
    UpdateStatus();
    TMove move{.Kind = TMoveKind::Drawn, .Card = n};
    if (WasteCount > 1)
        move.Beneath = StockList[WasteCount - 2];
    move.Stock = int(StockList.size()) - WasteCount;
    return Report(move);
}

TMove TFormTable::BtnGiraMazzoClick()
{
    if (Dealing)
        return {};
    BtnGiraMazzo->hide();
    ReleaseStockImage();
    StockImage = NewStockImage();
    ReleaseWasteImages();
    WasteCount = 0;
    ++TurnCount;
    HiddenCount += int(StockList.size());
    UpdateStatus();
    return Report({.Kind = TMoveKind::StockTurned, .Stock = int(StockList.size())});
}

void TFormTable::RemoveTopWasteEntry()
{
    StockList.removeAt(WasteCount - 1);
    if (StockList.isEmpty())
        BtnGiraMazzo->hide();
    --WasteCount;
}

// The end of every elimination: the count, the status bar, and the victory once the last
// card is gone; `before` is the pyramid before the move, to tell what it uncovered.
TMove TFormTable::CardsEliminated(TMove move, const TPyramid& before)
{
    move.Kind = TMoveKind::Eliminated;
    EliminatedCount += int(move.Gone.size());
    move.EliminatedSoFar = EliminatedCount;
    move.Uncovered = Uncovered(before, PyramidInPlay());
    UpdateStatus();
    move.Won = GameWon(EliminatedCount);
    if (move.Won)
        ShowVictory();
    return Report(move);
}
