// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The state of a game: plain variables shared by the table's handlers.
#pragma once

#include "Layout.h"
#include "Rules.h"
#include "TImageVesk.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

using TCardRef = QPointer<TImageVesk>;

// Slots[r][c] for r and c from 1 to 7 (c <= r): the image of that pyramid slot, or none.
extern std::array<std::array<TCardRef, Rows + 1>, Rows + 1> Slots;
extern TCardRef StockImage;

// The waste, bottom to top, followed by the stock; the next draw takes entry WasteCount.
extern QList<int> StockList;
// The cards the face-down pyramid cards will show, in the order they are turned.
extern QList<int> PoolList;

extern int EliminatedCount;
extern int HiddenCount; // face-down pyramid cards plus cards in the stock
extern int WasteCount;
extern int TurnCount;
extern double StartTime;
extern bool NoGame;
extern bool Won;
extern bool Dragging;
extern int DragX;
extern int DragY;
extern int SlideTargetX;
extern int SlideTargetY;

// A card image waiting for the release timer, with the name it had when it was handed over
// (a waste card gives its name up at once, so that the next draw may take it).
struct TPendingRelease
{
    TCardRef Image;
    QString Name;
};
extern std::vector<TPendingRelease> PendingRelease;
// A card counted as eliminated that waits for the release timer takes part in nothing more.
bool WaitsForRelease(const TImageVesk* card);
// Whether a player can act on a card image, by mouse or by keys: it is on the table (neither
// released nor waiting for its release) and it is the stock, the top waste card, a face-up
// pyramid card or an uncovered face-down one. A waste card beneath the top one, exposed while
// the top card is held or slides back, is out of play.
bool CanActOn(const TImageVesk* card);
// The pyramid's cards as the rules see them.
TPyramid PyramidSnapshot();
// The same without the cards on their way out (eliminated, waiting for the release timer).
TPyramid PyramidInPlay();

// True from the start of a deal to its end; input on the table waits for it.
extern bool Dealing;

// Empties Slots and StockImage (the images themselves belong to the table).
void ClearTableRefs();
