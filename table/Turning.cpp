// Turning an uncovered face-down pyramid card, and the double-click eliminations: a Re
// alone, and the two top waste cards when they add up to ten.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "TSpeedButton.h"

void TFormTable::ImageClick(TImage* sender)
{
    if (Dealing)
        return;
    const int r = NameRow(sender->objectName());
    const int c = NameColumn(sender->objectName());
    TImageVesk* card = Slots[r][c];
    if (!card || card != sender || card->FaceTag != FaceDownTag)
        return;
    if (Slots[r + 1][c] || Slots[r + 1][c + 1])
        return; // still covered
    if (PoolList.isEmpty())
        return;
    const int n = PoolList.takeFirst();
    MakePlayable(card);
    ShowCard(card, n);
    --HiddenCount;
    UpdateStatus();
}

void TFormTable::ImageDblClick(TImage* sender)
{
    auto* card = static_cast<TImageVesk*>(sender);
    if (!CanBePlayed(card))
        return;
    const bool fromWaste = IsWasteName(card->objectName());

    if (IsRe(card->CardNumber)) {
        RequestRelease(card);
        if (fromWaste)
            RemoveTopWasteEntry();
        return CardsEliminated(1);
    }
    if (!fromWaste || WasteCount < 2)
        return;
    TImageVesk* beneath = FindWasteImage(WasteCount - 1);
    if (!beneath || !WastePair(beneath->CardNumber, card->CardNumber))
        return;
    beneath->Release();
    RequestRelease(card);
    WasteCount -= 2;
    StockList.removeAt(WasteCount);
    StockList.removeAt(WasteCount);
    if (StockList.isEmpty())
        BtnGiraMazzo->hide();
    CardsEliminated(2);
}
