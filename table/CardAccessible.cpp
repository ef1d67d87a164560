// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardAccessible.h"

#include "AccessibleFactory.h"
#include "Cards.h"
#include "GameState.h"
#include "Rules.h"
#include "TImageVesk.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

class TCardAccessible : public QAccessibleWidget
{
public:
    explicit TCardAccessible(TImageVesk* card) : QAccessibleWidget(card, QAccessible::Client) {}

    // A role word only where it tells something: the stock draws on Enter, as a button does; a
    // card is named by itself alone. A card keeps its role as it turns face up: screen readers
    // keep the role they first read of a place, and would go on calling a turned card a button.
    QAccessible::Role role() const override
    {
        const QString& face = static_cast<const TImageVesk*>(widget())->FaceTag;
        return face == StockTag ? QAccessible::Button : QAccessible::Client;
    }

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
        return QCoreApplication::translate("CardPlace", "Face-down card");
    if (card->FaceTag == StockTag)
        return QCoreApplication::translate("CardPlace", "Stock");
    return card->CardNumber > 0 ? CardAccessibleName(card->CardNumber) : QString();
}

// The waste card right beneath the top one, while it is there.
const TImageVesk* WasteCardBeneath(const TImageVesk* top)
{
    if (WasteCount < 2 || !top->parentWidget())
        return nullptr;
    const auto* beneath = top->parentWidget()->findChild<const TImageVesk*>(
        WasteName(WasteCount - 1), Qt::FindDirectChildrenOnly);
    return beneath && beneath->CardNumber > 0 && !beneath->IsReleased() ? beneath : nullptr;
}

} // namespace

QString CardPlaceText(const TImageVesk* card)
{
    const TPlace place = PlaceOfName(card->objectName());
    QString text = CardText(card);
    switch (place.Pile) {
    case TPile::Pyramid:
        // Where a card lies in its row tells which cards it covers and where an arrow goes.
        //: after a card's name: where it lies in the pyramid, row 1 at the top
        text += QCoreApplication::translate("CardPlace", ", row %1, card %2")
                    .arg(place.Row)
                    .arg(place.Column);
        break;
    case TPile::Waste:
        if (place.Index != WasteCount) {
            text += QCoreApplication::translate("CardPlace", ", in the waste");
            break;
        }
        if (card->CardNumber > 0) {
            const TImageVesk* beneath = WasteCardBeneath(card);
            text = WasteTopText(card->CardNumber, beneath ? beneath->CardNumber : NoCard);
        }
        break;
    case TPile::Stock:
        text = StockText(int(StockList.size()) - WasteCount);
        break;
    case TPile::None:
        break;
    }
    if (card->IsMarked())
        //: after a card's name: the card picked up by Space, to be put on its partner
        text += QCoreApplication::translate("CardPlace", ", picked up");
    return text;
}

// The card beneath pairs with the top one by a double-click.
QString WasteTopText(int top, int beneath)
{
    if (beneath <= 0)
        return QCoreApplication::translate("CardPlace", "Top of waste: %1")
            .arg(CardNameInText(top));
    //: the top card of the waste, then the card right beneath it
    return QCoreApplication::translate("CardPlace", "Top of waste: %1, on %2")
        .arg(CardNameInText(top), CardNameInText(beneath));
}

QString StockText(int cards)
{
    //: the stock and how many cards it holds
    return QCoreApplication::translate("CardPlace", "Stock, %n card(s)", nullptr, cards);
}

void InstallCardAccessible()
{
    InstallAccessibleFactory<TImageVesk, TCardAccessible>();
}

QString AccessibleName(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}
