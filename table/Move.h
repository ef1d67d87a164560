// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TMove: what a handler of the table did, reported once by the table whatever the input
// (mouse, keys or menu) and returned to the handler's caller. A handler that did nothing
// reports a move of kind None.
#pragma once

#include "Rules.h"

#include <QList>

enum class TMoveKind {
    None,
    Dealt,       // a new game on the table
    Drawn,       // a card from the stock onto the waste
    StockTurned, // "Turn!": the waste back into the stock
    CardTurned,  // a face-down pyramid card turned face up
    Eliminated,  // one card or a pair taken off the table
};

struct TMove
{
    TMoveKind Kind = TMoveKind::None;
    QList<int> Gone = {};        // Eliminated: the cards that left, the one played first
    int Card = NoCard;           // Drawn, CardTurned: the card that came face up
    int Beneath = NoCard;        // Drawn: the waste card it lies on
    int Stock = 0;               // Drawn, StockTurned: the cards left in the stock
    int EliminatedSoFar = 0;     // Eliminated: the game's eliminated cards with these
    QList<TSlot> Uncovered = {}; // Eliminated: the pyramid slots nothing covers any more
    bool LostCounted = false;    // Dealt: the game it replaced was unfinished, counted as lost
    bool Won = false;            // Eliminated: the last card went, and the game is won

    bool Done() const { return Kind != TMoveKind::None; }
    bool Eliminated() const { return Kind == TMoveKind::Eliminated; }
};
