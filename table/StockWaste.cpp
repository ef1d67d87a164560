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

// True when a card was drawn.
bool TFormTable::MazzoClick(TImage* sender)
{
    // No draw while a deal runs, nor from a stock image that waits for its release.
    if (Dealing || sender != StockImage || !CanDraw(WasteCount, int(StockList.size())))
        return false;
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
    return true;
}

void TFormTable::BtnGiraMazzoClick()
{
    if (Dealing)
        return;
    BtnGiraMazzo->hide();
    ReleaseStockImage();
    StockImage = NewStockImage();
    ReleaseWasteImages();
    WasteCount = 0;
    ++TurnCount;
    HiddenCount += int(StockList.size());
    UpdateStatus();
}

void TFormTable::RemoveTopWasteEntry()
{
    StockList.removeAt(WasteCount - 1);
    if (StockList.isEmpty())
        BtnGiraMazzo->hide();
    --WasteCount;
}

// The end of every elimination: the count, the status bar, and the victory once the last
// card is gone; the move is reported on to the handler's caller.
TMove TFormTable::CardsEliminated(const TMove& move)
{
    EliminatedCount += int(move.Gone.size());
    UpdateStatus();
    if (GameWon(EliminatedCount))
        ShowVictory();
    return move;
}
