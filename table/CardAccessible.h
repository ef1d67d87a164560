// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of a card image: the card and where it stands ("7 of swords,
// row 7, card 3", "Face-down card, row 6, card 2", "Top of waste: Re of cups, on 3 of coins",
// "Stock, 9 cards"),
// and whether it can take the keyboard focus. The name is worked out when it is asked for,
// so a card that turns or moves sends no event of its own.
#pragma once

class QString;
class QWidget;
class TImageVesk;

QString CardPlaceText(const TImageVesk* card);
// The top of the waste, with the card beneath it when there is one (else NoCard).
QString WasteTopText(int top, int beneath);
QString StockText(int cards);
// Makes every card image answer screen readers with its place.
void InstallCardAccessible();
// The name a screen reader says for a control: for a card, its place.
QString AccessibleName(QWidget* control);
