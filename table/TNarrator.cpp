// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TNarrator.h"

#include "CardAccessible.h"
#include "Cards.h"
#include "Move.h"
#include "TAnnouncer.h"
#include "TFormTable.h"
#include "TStatusBar.h"

#include <QStringList>
#include <QWidget>

namespace {

QString CardsText(const QList<int>& cards)
{
    QStringList names;
    for (int n : cards)
        names << CardNameInText(n);
    //: joins the cards of a pair, or the places a move uncovered
    return names.join(TNarrator::tr(" and "));
}

// Uncovered cards lie face down: they are named by where they lie.
QString SlotsText(const QList<TSlot>& freed)
{
    QStringList places;
    for (const TSlot& slot : freed)
        places << TNarrator::tr("row %1, card %2").arg(slot.Row).arg(slot.Column);
    return places.join(TNarrator::tr(" and "));
}

} // namespace

TNarrator::TNarrator(TFormTable* table)
    : QObject(table), m_table(table), m_news(new TAnnouncer(table->StatusBar))
{
    InstallCardAccessible();
}

// In this order: a picked card the move took out of play, what the move did unless the place
// the focus lands on names it, and a win unless the table, where the focus then rests, says it.
void TNarrator::Tell(const TMove& move, const TFocusPlan& plan)
{
    if (plan.PutDown != NoCard)
        Say(PutDown(plan.PutDown));
    if (const QString news = MoveNews(move); !news.isEmpty() && !plan.SaysMove)
        Say(news);
    if (move.Won && plan.Landing != TLanding::Table)
        Say(WonHint());
}

void TNarrator::Say(const QString& news)
{
    m_news->Announce(news);
}

QString TNarrator::News() const
{
    return m_news->Text();
}

QString TNarrator::MoveNews(const TMove& move)
{
    switch (move.Kind) {
    case TMoveKind::Dealt:
        return move.LostCounted ? tr("Game counted as lost, new game dealt") : tr("New game dealt");
    case TMoveKind::Drawn:
        return WasteTopText(move.Card, move.Beneath);
    case TMoveKind::StockTurned:
        return StockText(move.Stock);
    case TMoveKind::CardTurned:
        //: a face-down card of the pyramid turned face up
        return tr("Turned %1").arg(CardNameInText(move.Card));
    case TMoveKind::Eliminated: {
        //: %1: the card or the two cards taken away (the count picks the form); %2 of %3: how
        //: many cards are out of play, of the whole deck
        QString news = tr("Eliminated %1, %2 of %3", nullptr, int(move.Gone.size()))
                           .arg(CardsText(move.Gone))
                           .arg(move.EliminatedSoFar)
                           .arg(CardCount);
        // A face-down card that the move freed is worth knowing of before the focus moves on.
        if (!move.Uncovered.isEmpty())
            //: the face-down cards a move freed, by their places (the count picks the form)
            news += tr(", uncovered %1", nullptr, int(move.Uncovered.size()))
                        .arg(SlotsText(move.Uncovered));
        return news;
    }
    case TMoveKind::None:
        break;
    }
    return {};
}

QString TNarrator::StatisticsReset()
{
    return tr("Statistics reset");
}

QString TNarrator::PickedUp(int card)
{
    //: a card picked up by Space, to be put on its partner; %1 is the card inside a sentence
    return tr("%1 picked up").arg(CardNameInText(card));
}

QString TNarrator::PutDown(int card)
{
    return tr("%1 put down").arg(CardNameInText(card));
}

QString TNarrator::NotAPair(int card)
{
    //: %1 is the news of the card put down, as in "7 of swords put down"
    return tr("Not a pair: %1").arg(PutDown(card));
}

QString TNarrator::DoesNotGoAlone(int card)
{
    //: Enter on a card that is not a Re: only a Re is eliminated alone; %1 is the card inside
    //: a sentence
    return tr("%1 does not go alone").arg(CardNameInText(card));
}

QString TNarrator::FaceUpOnly()
{
    return tr("Space picks up face-up cards only");
}

QString TNarrator::NothingFurther(TDirection direction)
{
    switch (direction) {
    case TDirection::Left:
        return tr("Nothing further left");
    case TDirection::Right:
        return tr("Nothing further right");
    case TDirection::Up:
        return tr("Nothing further up");
    case TDirection::Down:
        break;
    }
    return tr("Nothing further down");
}

QString TNarrator::NoGameHint()
{
    return tr("No game yet: F2 deals a new game");
}

QString TNarrator::WonHint()
{
    return tr("Game won: F2 deals a new game");
}

QString TNarrator::TableAtAGlance(const std::vector<QWidget*>& places) const
{
    QStringList parts;
    for (QWidget* place : places)
        parts << AccessibleName(place);
    parts << Counters();
    return parts.join(QStringLiteral("; "));
}

// The panels as the status bar shows them, each without its leading space.
QString TNarrator::Counters() const
{
    QStringList panels;
    for (int p = 0; p < m_table->StatusBar->PanelCount(); ++p)
        if (const QString text = m_table->StatusBar->PanelText(p).trimmed(); !text.isEmpty())
            panels << text;
    return panels.join(QStringLiteral(", "));
}
