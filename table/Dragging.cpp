// Dragging a free card, pairing it with the card it is dropped on, and sliding it back to
// its place when it finds no partner.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Layout.h"
#include "Messages.h"
#include "Seams.h"
#include "SlidePath.h"

#include <QPointer>

namespace {
constexpr int SlidePause = 10;

TImageVesk* Card(TImage* sender)
{
    return static_cast<TImageVesk*>(sender);
}
} // namespace

void TFormTable::ImageMouseDown(TImage* sender, Qt::MouseButton, QPoint)
{
    if (Dealing || IsBuriedWasteCard(Card(sender)))
        return;
    Dragging = true;
    sender->raise();
    const QPoint cursor = Seams::CursorPos();
    DragX = cursor.x();
    DragY = cursor.y();
}

void TFormTable::ImageMouseMove(TImage* sender, QPoint)
{
    if (!Dragging || Dealing || IsBuriedWasteCard(Card(sender)))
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
    TImageVesk* dropped = Card(sender);
    if (!CanBePlayed(dropped))
        return;
    const QPoint at = dropped->pos();
    const bool fromWaste = IsWasteName(dropped->objectName());

    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c) {
            TImageVesk* target = Slots[r][c];
            if (!target || target->FaceTag == FaceDownTag || target->FaceTag == dropped->FaceTag)
                continue;
            if (!InDropWindow(at, SlotPos[r][c]) ||
                !PyramidPair(dropped->CardNumber, target->CardNumber))
                continue;
            target->Release();
            Slots[r][c].clear();
            if (fromWaste) {
                dropped->Release();
                RemoveTopWasteEntry();
            } else {
                Slots[NameRow(dropped->objectName())][NameColumn(dropped->objectName())].clear();
                dropped->Release();
            }
            return CardsEliminated(2);
        }

    if (!fromWaste && WasteCount > 0) {
        TImageVesk* waste = FindWasteImage(WasteCount);
        if (waste && InDropWindow(at, waste->pos()) &&
            WastePair(dropped->CardNumber, waste->CardNumber)) {
            Slots[NameRow(dropped->objectName())][NameColumn(dropped->objectName())].clear();
            dropped->Release();
            waste->Release();
            RemoveTopWasteEntry();
            return CardsEliminated(2);
        }
    }
    SlideBack(dropped);
}

// Between steps other handlers run and may take the card off the table (a new game,
// "Turn!", a pair made with another card): the slide then ends without touching it.
void TFormTable::SlideBack(TImageVesk* card)
{
    const QString name = card->objectName();
    const QPoint target = IsWasteName(name) ? WasteFramePos + QPoint(PileInset, PileInset)
                                            : SlotPos[NameRow(name)][NameColumn(name)];
    SlideTargetX = target.x();
    SlideTargetY = target.y();
    const QPoint start = card->pos();
    QPointer<TImageVesk> sliding(card);
    for (QPoint point = start; point != target;) {
        point = NextSlidePoint(point, start, target);
        sliding->move(point);
        PauseThenProcess(SlidePause);
        if (!sliding || sliding->IsReleased())
            return;
    }
}
