// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardAccessible.h"

#include "AccessibleFactory.h"
#include "Cards.h"
#include "GameState.h"
#include "TImageVesk.h"

#include <QAccessibleWidget>

namespace {

class TCardAccessible : public QAccessibleWidget
{
public:
    explicit TCardAccessible(TImageVesk* card) : QAccessibleWidget(card, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return CardPlaceText(static_cast<const TImageVesk*>(widget()));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = CanActOn(static_cast<const TImageVesk*>(widget()));
        return s;
    }
};

} // namespace

namespace {

QString CardText(const TImageVesk* card)
{
    if (card->FaceTag == FaceDownTag)
        return QStringLiteral("Face-down card");
    if (card->FaceTag == StockTag)
        return QStringLiteral("Stock");
    return card->CardNumber > 0 ? CardAccessibleName(card->CardNumber) : QString();
}

} // namespace

QString CardPlaceText(const TImageVesk* card)
{
    const TPlace place = PlaceOfName(card->objectName());
    QString text = CardText(card);
    switch (place.Pile) {
    case TPile::Pyramid:
        text += QStringLiteral(", row %1").arg(place.Row);
        // Face-down cards look alike: where each lies in its row tells them apart.
        if (card->FaceTag == FaceDownTag)
            text += QStringLiteral(", card %1").arg(place.Column);
        break;
    case TPile::Waste:
        text = place.Index == WasteCount ? QStringLiteral("Top of waste: ") + text
                                         : text + QStringLiteral(", in the waste");
        break;
    case TPile::Stock: {
        const int cards = int(StockList.size()) - WasteCount;
        text += cards == 1 ? QStringLiteral(", 1 card") : QStringLiteral(", %1 cards").arg(cards);
        break;
    }
    case TPile::None:
        break;
    }
    if (card->IsMarked())
        text += QStringLiteral(", picked up");
    return text;
}

void InstallCardAccessible()
{
    InstallAccessibleFactory<TImageVesk, TCardAccessible>();
}
