// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

#include "Cards.h"

#include <algorithm>

// Holds the running game as globals shared by the table's handlers and works out which cards are
// still in play. CanActOn judges one image by its name and the pyramid snapshot; PyramidInPlay
// takes the same snapshot and blanks the cards on their way out. Image references are QPointers,
// so they turn null when the image is deleted.
std::array<std::array<TCardRef, Rows + 1>, Rows + 1> Slots;
TCardRef StockImage;
QList<int> StockList;
QList<int> PoolList;
int EliminatedCount = 0;
int HiddenCount = 0;
int WasteCount = 0;
int TurnCount = 0;
double StartTime = 0;
bool NoGame = false;
bool Won = false;
bool Dragging = false;
int DragX = 0;
int DragY = 0;
int SlideTargetX = 0;
int SlideTargetY = 0;
std::vector<TPendingRelease> PendingRelease;
bool Dealing = false;

void ClearTableRefs()
{
    for (auto& row : Slots)
        for (TCardRef& cell : row)
            cell.clear();
    StockImage.clear();
}

bool WaitsForRelease(const TImageVesk* card)
{
    return std::any_of(PendingRelease.begin(), PendingRelease.end(),
                       [card](const TPendingRelease& request) { return request.Image == card; });
}

bool CanActOn(const TImageVesk* card)
{
    // The null test must come first, since a null card would match a pending request whose image
    // is already deleted.
    if (!card || card->IsReleased() || WaitsForRelease(card))
        return false;
    const TPlace place = PlaceOfName(card->objectName());
    switch (place.Pile) {
    case TPile::Stock:
        return true;
    case TPile::Waste:
        return !IsBuriedWaste(place, WasteCount);
    case TPile::Pyramid:
        // A covering card still held in Slots blocks a turn even while it waits for release.
        return card->CardNumber > 0 || CanTurn(PyramidSnapshot(), {place.Row, place.Column});
    case TPile::None:
        break;
    }
    return false;
}

TPyramid PyramidSnapshot()
{
    // Empty slots stay 0, which is NoCard.
    TPyramid pyramid{};
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (const TImageVesk* card = Slots[r][c])
                pyramid[r][c] = card->FaceTag == FaceDownTag ? FaceDownCard : card->CardNumber;
    return pyramid;
}

TPyramid PyramidInPlay()
{
    TPyramid pyramid = PyramidSnapshot();
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (Slots[r][c] && (Slots[r][c]->IsReleased() || WaitsForRelease(Slots[r][c])))
                pyramid[r][c] = NoCard;
    return pyramid;
}
