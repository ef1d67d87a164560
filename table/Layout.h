// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Where things lie on the table: the playing surface, the pyramid slots, the pile frames, the
// "Turn!" button and the victory caption; and the rhythm of the table's timers and pauses.
#pragma once

#include "Cards.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

inline constexpr int Rows = 7;

// SlotPos[r][c] for r and c from 1 to 7 (c <= r): the top-left corner of the card of that
// slot; each row lies 40 pixels lower and 30 further left than the one above.
using TSlotTable = std::array<std::array<QPoint, Rows + 1>, Rows + 1>;
constexpr TSlotTable MakeSlotPos()
{
    TSlotTable table{};
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            table[r][c] = QPoint(230 - 30 * (r - 1) + 60 * (c - 1), 19 + 40 * (r - 1));
    return table;
}
inline constexpr TSlotTable SlotPos = MakeSlotPos();

inline constexpr int CardWidth = 57;
inline constexpr int CardHeight = 103;
inline constexpr QPoint StockFramePos{15, 16};
inline constexpr QPoint WasteFramePos{85, 16};
inline constexpr int PileInset = 3; // a card lies 3 pixels inside its frame
inline constexpr QPoint StockCardPos = StockFramePos + QPoint(PileInset, PileInset);
inline constexpr QPoint WasteCardPos = WasteFramePos + QPoint(PileInset, PileInset);
inline constexpr QSize PileFrameSize{CardWidth + 2 * PileInset, CardHeight + 2 * PileInset};

inline constexpr unsigned char SlideStep = 40;

// The green playing surface, the area inside its bevel where the victory shows, and the
// "Turn!" button below the stock.
inline constexpr QSize TableSize{515, 411};
inline constexpr QRect VictoryRect{2, 2, 511, 407};
inline constexpr QRect TurnButtonRect{29, 130, 34, 30};

// Where the card of a place lies when nothing moves it.
constexpr QPoint HomeOf(const TPlace& place)
{
    switch (place.Pile) {
    case TPile::Pyramid:
        return SlotPos[place.Row][place.Column];
    case TPile::Waste:
        return WasteCardPos;
    case TPile::Stock:
        return StockCardPos;
    case TPile::None:
        break;
    }
    return {};
}

// The table's timers and pauses, in milliseconds.
inline constexpr int ReleaseInterval = 10;     // a card handed over is freed on the next tick
inline constexpr int ClockInterval = 1000;     // the game clock
inline constexpr int CelebrationInterval = 50; // one more card face in the victory display
inline constexpr int DealPause = 50;           // between two cards of the deal
inline constexpr int SlidePause = 10;          // between two steps of a slide-back
