// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Where things lie on the table: the pyramid slots, the pile frames and the slide step.
#pragma once

#include <QPoint>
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
