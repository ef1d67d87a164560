// The rules of the cards that need no widget: values, face tags, names of the card images,
// the two pair tests and the drop window.
#pragma once

#include <QPoint>
#include <QString>

inline constexpr int CardCount = 40;
inline constexpr int BackPicture = 40; // image-list entry of the card back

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
QString CardAccessibleName(int n); // "7 of swords", "Re of coins"

inline const QString FaceDownTag = QStringLiteral("retro");
inline const QString StockTag = QStringLiteral("mazzo");
inline const QString StockName = QStringLiteral("mazzo");

QString PyramidName(int row, int column); // "img75"
QString WasteName(int k);                 // "cartamazzo3"
bool IsWasteName(const QString& name);
bool IsStockName(const QString& name); // only after IsWasteName said no
int NameRow(const QString& name);
int NameColumn(const QString& name);
