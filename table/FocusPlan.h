// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes after a move: worked out from the move and from the table as
// the move left it, with no widget, so that what a listener hears next follows from the plan.
#pragma once

#include "Move.h"

#include <QPoint>
#include <vector>

class QWidget;

// What the focus was on when the move was over.
enum class TFocusOn {
    Place,           // a place a player can still act on
    Left,            // a place that went out of play: released, hidden, or buried under a draw
    WaitsForRelease, // a Re taken away, which lies there until the release timer takes it
    Table,           // the table itself, with no card to play
    Elsewhere,       // nothing of the table
};

struct TFocusFacts
{
    std::vector<QPoint> Places;  // the centres of the places, in reading order
    int Stock = -1;              // of them, the stock, or none
    int WasteTop = -1;           // and the top waste card, or none
    std::vector<int> Freed = {}; // the places the move uncovered
    TFocusOn Focus = TFocusOn::Elsewhere;
    QPoint FocusCentre = {}; // Left, WaitsForRelease: where the focused card lay
    bool ByKey = false;      // a key made the move, on the focused place
};

enum class TLanding {
    Stays, // the focus stays where it is
    Place, // on Places[Place]
    Table, // on the table itself: no card is left to play
};

struct TFocusPlan
{
    TLanding Landing = TLanding::Stays;
    int Place = -1;
    bool SaysMove = false;     // the place landed on names what the move's news would say
    int PutDown = NoCard;      // a card picked up that the move took out of play
    QWidget* Target = nullptr; // Place: the place itself, filled in by whoever has widgets
};

// A deal puts the focus on its stock, and Enter on the stock on the card drawn. A focused place
// that the move took out of play hands the focus to the card the move freed, of two the nearer
// one, else to the place nearest to where it was; a Re that frees cards keeps the focus until
// it goes. Any other focus stays.
TFocusPlan FocusAfter(const TMove& move, const TFocusFacts& table);
