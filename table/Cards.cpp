// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cards.h"

#include "Layout.h"

#include <array>
#include <cstdlib>

bool InDropWindow(QPoint card, QPoint target)
{
    return std::abs(card.x() - target.x()) < 30 && std::abs(card.y() - target.y()) < 30;
}

QString FaceTagOf(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString CardAccessibleName(int n)
{
    static const std::array<const char*, 10> values = {"Ace", "2", "3",     "4",       "5",
                                                       "6",   "7", "Fante", "Cavallo", "Re"};
    static const std::array<const char*, 4> suits = {"coins", "swords", "cups", "clubs"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(values[CardValue(n) - 1]), QLatin1String(suits[CardSuit(n)]));
}

QString PyramidName(int row, int column)
{
    return QStringLiteral("img%1%2").arg(row).arg(column);
}

QString WasteName(int k)
{
    return QStringLiteral("cartamazzo%1").arg(k);
}

namespace {

// A number written in decimal without a leading zero, or -1.
int PlainNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 2 || digits.startsWith(u'0'))
        return -1;
    int n = 0;
    for (QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return -1;
        n = n * 10 + digit.digitValue();
    }
    return n;
}

} // namespace

TPlace PlaceOfName(const QString& name)
{
    static const QString waste = QStringLiteral("cartamazzo");
    static const QString pyramid = QStringLiteral("img");
    TPlace place;
    if (name.startsWith(waste)) {
        const int k = PlainNumber(QStringView(name).mid(waste.size()));
        if (k >= 1 && k <= StockCards)
            place = {TPile::Waste, 0, 0, k};
    } else if (name == StockName) {
        place.Pile = TPile::Stock;
    } else if (name.startsWith(pyramid) && name.size() == pyramid.size() + 2) {
        const int r = name[3].digitValue(), c = name[4].digitValue();
        if (r >= 1 && r <= Rows && c >= 1 && c <= r)
            place = {TPile::Pyramid, r, c, 0};
    }
    return place;
}
