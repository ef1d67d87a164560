#include "Cards.h"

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

bool IsWasteName(const QString& name)
{
    return name.contains(QLatin1String("cartamazzo"));
}

bool IsStockName(const QString& name)
{
    return name.contains(QLatin1String("mazzo"));
}

int NameRow(const QString& name)
{
    return name.size() > 3 ? name[3].digitValue() : 0;
}

int NameColumn(const QString& name)
{
    return name.size() > 4 ? name[4].digitValue() : 0;
}
