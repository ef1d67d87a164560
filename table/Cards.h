// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the cards that need no widget: values, face tags, names of the card images,
// the two pair tests and the drop window.
#pragma once

#include <QPoint>
#include <QString>

inline constexpr int CardCount = 40;
inline constexpr int StockCards = 12;    // dealt to the stock
inline constexpr int FaceDownCards = 21; // dealt face down to pyramid rows 1 to 6
inline constexpr int BackPicture = 40;   // image-list entry of the card back

inline constexpr int CardSuit(int n)
{
    return (n - 1) / 10;
}
inline constexpr int CardValue(int n)
{
    return (n - 1) % 10 + 1;
}
inline constexpr bool IsRe(int n)
{
    return n % 10 == 0;
}

// A dragged card and a face-up pyramid card pair when their values add up to ten.
inline constexpr bool PyramidPair(int dropped, int target)
{
    return dropped % 10 + target % 10 == 10;
}
// A pyramid card and the top waste card pair when their numbers add up to a multiple of ten:
// the same pairs, and also a Re on a Re.
inline constexpr bool WastePair(int dropped, int waste)
{
    return (dropped + waste) % 10 == 0;
}

// A released card lies on a target when it is less than 30 pixels off on both axes.
bool InDropWindow(QPoint card, QPoint target);

QString FaceTagOf(int n);          // "01" to "40"
QString CardAccessibleName(int n); // "7 of swords", "Re of coins": at the start of a label
QString CardNameInText(int n);     // the same inside a sentence: "Turned Re of coins"

inline const QString FaceDownTag = QStringLiteral("retro");
inline const QString StockTag = QStringLiteral("mazzo");
inline const QString StockName = QStringLiteral("mazzo");

QString PyramidName(int row, int column); // "img75"
QString WasteName(int k);                 // "cartamazzo3"

// The place a card image's name stands for.
enum class TPile { None, Pyramid, Waste, Stock };
struct TPlace
{
    TPile Pile = TPile::None;
    int Row = 0;    // pyramid: 1 to 7
    int Column = 0; // pyramid: 1 to Row
    int Index = 0;  // waste: 1 for the bottom card
    bool operator==(const TPlace&) const = default;
};
TPlace PlaceOfName(const QString& name);
