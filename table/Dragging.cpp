// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging a free card, pairing it with the card it is dropped on, and sliding it back to
// its place when it finds no partner.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Messages.h"
#include "Rules.h"
#include "Seams.h"
#include "SlidePath.h"

#include <QPointer>
#include <QScopeGuard>

namespace {
TImageVesk* Card(TImage* sender)
{
    return static_cast<TImageVesk*>(sender);
}
} // namespace

void TFormTable::ImageMouseDown(TImage* sender, Qt::MouseButton, QPoint)
{
    // The press that ends a double-click which took its card away holds that card as any
    // press does, until the card's release clears Dragging; the card itself no longer moves.
    if (Dealing || !(CanActOn(Card(sender)) || WaitsForRelease(Card(sender))))
        return;
    Dragging = true;
    sender->raise();
    const QPoint cursor = Seams::CursorPos();
    DragX = cursor.x();
    DragY = cursor.y();
}

void TFormTable::ImageMouseMove(TImage* sender, QPoint)
{
    if (!Dragging || Dealing || !CanActOn(Card(sender)))
        return;
    const QPoint cursor = Seams::CursorPos();
    sender->move(sender->Left() + cursor.x() - DragX, sender->Top() + cursor.y() - DragY);
    const QPoint after = Seams::CursorPos();
    DragX = after.x();
    DragY = after.y();
}

void TFormTable::ImageMouseUp(TImage* sender, Qt::MouseButton, QPoint)
{
    Dragging = false;
    DropCard(Card(sender), sender->pos());
}

// A card dropped with its top-left corner at `at` pairs with a face-up pyramid card it lies
// on, else (a pyramid card only) with the top waste card; with neither it slides back.
TMove TFormTable::DropCard(TImageVesk* dropped, QPoint at)
{
    if (Dealing || !CanActOn(dropped))
        return {};
    const TPlace from = PlaceOfName(dropped->objectName());
    const int n = dropped->CardNumber;
    const TPyramid before = PyramidInPlay();

    if (const std::optional<TSlot> partner = PyramidPartner(PyramidSnapshot(), n, at)) {
        const TMove move{.Gone = {n, Slots[partner->Row][partner->Column]->CardNumber}};
        ReleasePyramidCard(*partner);
        RemoveEliminatedCard(dropped, from);
        return CardsEliminated(move, before);
    }
    TImageVesk* waste = TopWasteImage();
    if (waste && PairsWithWaste(from.Pile, n, at, waste->CardNumber, waste->pos())) {
        const TMove move{.Gone = {n, waste->CardNumber}};
        RemoveEliminatedCard(dropped, from);
        RemoveEliminatedCard(waste, PlaceOfName(waste->objectName()));
        return CardsEliminated(move, before);
    }
    SlideBack(dropped);
    return {};
}

// Between steps other handlers run and may take the card off the table (a new game,
// "Turn!", a pair made with another card): the slide then ends without touching it.
void TFormTable::SlideBack(TImageVesk* card)
{
    const QPoint target = HomeOf(PlaceOfName(card->objectName()));
    SlideTargetX = target.x();
    SlideTargetY = target.y();
    const QPoint start = card->pos();
    QPointer<TImageVesk> sliding(card);
    ++m_slides;
    const auto slideEnds = qScopeGuard([this] { --m_slides; });
    for (QPoint point = start; point != target;) {
        point = NextSlidePoint(point, start, target);
        sliding->move(point);
        PauseThenProcess(SlidePause);
        if (!sliding || sliding->IsReleased())
            return;
    }
}
