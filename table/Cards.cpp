// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cards.h"

#include "Layout.h"

#include <QCoreApplication>
#include <cstdlib>

// Turns card numbers into face tags and spoken names, and table places into image names and back.
// A spoken name is built by splitting the number into value and suit, translating each and joining
// them in a translated pattern. PyramidName and WasteName write the names that PlaceOfName reads
// back, so their formats must change together. The drop test is strict on both axes: 29 pixels off
// still counts, 30 does not.
bool InDropWindow(QPoint card, QPoint target)
{
    return std::abs(card.x() - target.x()) < 30 && std::abs(card.y() - target.y()) < 30;
}

QString FaceTagOf(int n)
{
    // Padded to two digits: 7 gives "07", 40 stays "40".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

namespace {

// A value's name at the start of a label. The values 2 to 7 are named by their numbers.
QString ValueName(int value)
{
    switch (value) {
    case 1:
        return QCoreApplication::translate("CardName", "Ace");
    case 8:
        return QCoreApplication::translate("CardName", "Fante");
    case 9:
        return QCoreApplication::translate("CardName", "Cavallo");
    case 10:
        return QCoreApplication::translate("CardName", "Re");
    }
    return QString::number(value);
}

QString SuitName(int suit)
{
    switch (suit) {
    case 0:
        return QCoreApplication::translate("CardName", "coins");
    case 1:
        return QCoreApplication::translate("CardName", "swords");
    case 2:
        return QCoreApplication::translate("CardName", "cups");
    }
    // Suit 3, cards 31 to 40; any other number would end here too.
    return QCoreApplication::translate("CardName", "clubs");
}

QString NameOf(const QString& value, int n)
{
    //: a card: its value, then its suit, as in "7 of swords" or "Re of coins"
    return QCoreApplication::translate("CardName", "%1 of %2").arg(value, SuitName(CardSuit(n)));
}

// Every card's name inside a sentence, whole, in card order: a language may give each its
// article and its own form, as in "Turned %1" or "Eliminated %1 and %2".
constexpr const char* NamesInText[CardCount] = {
    //: a card inside a sentence, as in "Turned %1"; give it the article and the form that the
    //: sentence needs, in lower case unless the language capitalises it there
    QT_TRANSLATE_NOOP("CardNameInText", "Ace of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "2 of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "3 of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "4 of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "5 of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "6 of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "7 of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "Fante of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "Cavallo of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "Re of coins"),
    QT_TRANSLATE_NOOP("CardNameInText", "Ace of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "2 of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "3 of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "4 of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "5 of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "6 of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "7 of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "Fante of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "Cavallo of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "Re of swords"),
    QT_TRANSLATE_NOOP("CardNameInText", "Ace of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "2 of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "3 of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "4 of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "5 of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "6 of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "7 of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "Fante of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "Cavallo of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "Re of cups"),
    QT_TRANSLATE_NOOP("CardNameInText", "Ace of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "2 of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "3 of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "4 of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "5 of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "6 of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "7 of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "Fante of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "Cavallo of clubs"),
    QT_TRANSLATE_NOOP("CardNameInText", "Re of clubs"),
};

} // namespace

QString CardAccessibleName(int n)
{
    // Card 17 has value 16 % 10 + 1 = 7 and suit 16 / 10 = 1: "7 of swords".
    return NameOf(ValueName(CardValue(n)), n);
}

QString CardNameInText(int n)
{
    return QCoreApplication::translate("CardNameInText", NamesInText[n - 1]);
}

QString PyramidName(int row, int column)
{
    // No separator, so row and column must each stay a single digit for PlaceOfName to split them.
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
    // Refusing a leading zero gives each number one spelling, and also refuses "0" itself.
    if (digits.isEmpty() || digits.size() > 2 || digits.startsWith(u'0'))
        return -1;
    int n = 0;
    for (QChar digit : digits) {
        // digitValue also accepts digits of other scripts, so the range is tested first.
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
        // digitValue gives -1 for a non-digit, which the range test refuses; "img34" fails too, as
        // row 3 has three cards.
        const int r = name[3].digitValue(), c = name[4].digitValue();
        if (r >= 1 && r <= Rows && c >= 1 && c <= r)
            place = {TPile::Pyramid, r, c, 0};
    }
    return place;
}
