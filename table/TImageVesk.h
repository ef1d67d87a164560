// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TImageVesk: the picture control of one card on the table, with what it shows.
#pragma once

#include "TImage.h"

class TImageVesk : public TImage
{
    Q_OBJECT
public:
    using TImage::TImage;

    QString FaceTag;     // "retro", "mazzo" or the card number in two digits
    int CardNumber = -1; // 1 to 40 for a face-up card, -1 otherwise
};
