// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning an uncovered face-down pyramid card, and the double-click eliminations: a Re
// alone, and the two top waste cards when they add up to ten.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Rules.h"

TMove TFormTable::ImageClick(TImage* sender)
{
    if (Dealing)
        return {};
    const TPlace place = PlaceOfName(sender->objectName());
    if (place.Pile != TPile::Pyramid)
        return {};
    TImageVesk* card = Slots[place.Row][place.Column];
    if (card != sender || !CanTurn(PyramidSnapshot(), {place.Row, place.Column}) ||
        PoolList.isEmpty())
        return {};
    MakePlayable(card);
    ShowCard(card, PoolList.takeFirst());
    --HiddenCount;
    UpdateStatus();
    return Report({.Kind = TMoveKind::CardTurned, .Card = card->CardNumber});
}

TMove TFormTable::ImageDblClick(TImage* sender)
{
    auto* card = static_cast<TImageVesk*>(sender);
    if (Dealing || !CanActOn(card))
        return {};
    const bool onWaste = PlaceOfName(card->objectName()).Pile == TPile::Waste;
    TImageVesk* beneath = onWaste ? WasteImageBeneath() : nullptr;
    const TPyramid before = PyramidInPlay();

    switch (DoubleClickOutcome(card->CardNumber, onWaste, beneath ? beneath->CardNumber : NoCard)) {
    case TDoubleClick::EliminateRe:
        // The card goes once its own double-click is over.
        RequestRelease(card);
        if (onWaste)
            RemoveTopWasteEntry();
        return CardsEliminated({.Gone = {card->CardNumber}}, before);
    case TDoubleClick::EliminateWastePair: {
        const TMove move{.Gone = {beneath->CardNumber, card->CardNumber}};
        beneath->Release();
        RequestRelease(card);
        RemoveTopWasteEntry();
        RemoveTopWasteEntry();
        return CardsEliminated(move, before);
    }
    case TDoubleClick::Nothing:
        break;
    }
    return {};
}
