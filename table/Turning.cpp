// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning an uncovered face-down pyramid card, and the double-click eliminations: a Re
// alone, and the two top waste cards when they add up to ten.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Rules.h"

void TFormTable::ImageClick(TImage* sender)
{
    if (Dealing)
        return;
    const TPlace place = PlaceOfName(sender->objectName());
    if (place.Pile != TPile::Pyramid)
        return;
    TImageVesk* card = Slots[place.Row][place.Column];
    if (card != sender || !CanTurn(PyramidSnapshot(), {place.Row, place.Column}) ||
        PoolList.isEmpty())
        return;
    MakePlayable(card);
    ShowCard(card, PoolList.takeFirst());
    --HiddenCount;
    UpdateStatus();
}

void TFormTable::ImageDblClick(TImage* sender)
{
    auto* card = static_cast<TImageVesk*>(sender);
    if (!CanBePlayed(card))
        return;
    const bool onWaste = PlaceOfName(card->objectName()).Pile == TPile::Waste;
    TImageVesk* beneath = onWaste && WasteCount >= 2 ? FindWasteImage(WasteCount - 1) : nullptr;

    switch (DoubleClickOutcome(card->CardNumber, onWaste, beneath ? beneath->CardNumber : NoCard)) {
    case TDoubleClick::EliminateRe:
        // The card goes once its own double-click is over.
        RequestRelease(card);
        if (onWaste)
            RemoveTopWasteEntry();
        return CardsEliminated(1);
    case TDoubleClick::EliminateWastePair:
        beneath->Release();
        RequestRelease(card);
        RemoveTopWasteEntry();
        RemoveTopWasteEntry();
        return CardsEliminated(2);
    case TDoubleClick::Nothing:
        return;
    }
}
