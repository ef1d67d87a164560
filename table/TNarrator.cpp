// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TNarrator.h"

#include "CardAccessible.h"
#include "Cards.h"
#include "Move.h"
#include "TAnnouncer.h"
#include "TFormTable.h"
#include "TStatusBar.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace {

QString CardsText(const QList<int>& cards)
{
    QStringList names;
    for (int n : cards)
        names << CardAccessibleName(n);
    return names.join(QStringLiteral(" and "));
}

// Uncovered cards lie face down: they are named by where they lie.
QString SlotsText(const QList<TSlot>& freed)
{
    QStringList places;
    for (const TSlot& slot : freed)
        places << QStringLiteral("row %1, card %2").arg(slot.Row).arg(slot.Column);
    return places.join(QStringLiteral(" and "));
}

QString NameOf(QWidget* place)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(place);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

TNarrator::TNarrator(TFormTable* table)
    : QObject(table), m_table(table), m_news(new TAnnouncer(table->StatusBar))
{
    InstallCardAccessible();
}

void TNarrator::Tell(const TMove& move)
{
    if (FocusTellsDraws && (move.Kind == TMoveKind::Drawn || move.Kind == TMoveKind::StockTurned))
        return;
    if (const QString news = MoveNews(move); !news.isEmpty())
        Say(news);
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
        return move.LostCounted ? QStringLiteral("Game counted as lost, new game dealt")
                                : QStringLiteral("New game dealt");
    case TMoveKind::Drawn:
        return WasteTopText(move.Card, move.Beneath);
    case TMoveKind::StockTurned:
        return StockText(move.Stock);
    case TMoveKind::CardTurned:
        return QStringLiteral("Turned ") + CardAccessibleName(move.Card);
    case TMoveKind::Eliminated: {
        QString news = QStringLiteral("Eliminated %1, %2 of %3")
                           .arg(CardsText(move.Gone))
                           .arg(move.EliminatedSoFar)
                           .arg(CardCount);
        // A face-down card that the move freed is worth knowing of before the focus moves on.
        if (!move.Uncovered.isEmpty())
            news += QStringLiteral(", uncovered ") + SlotsText(move.Uncovered);
        return news;
    }
    case TMoveKind::StatisticsReset:
        return QStringLiteral("Statistics reset");
    case TMoveKind::None:
        break;
    }
    return {};
}

QString TNarrator::PickedUp(int card)
{
    return CardAccessibleName(card) + QStringLiteral(" picked up");
}

QString TNarrator::PutDown(int card)
{
    return CardAccessibleName(card) + QStringLiteral(" put down");
}

QString TNarrator::NotAPair(int card)
{
    return QStringLiteral("Not a pair: ") + PutDown(card);
}

QString TNarrator::DoesNotGoAlone(int card)
{
    return CardAccessibleName(card) + QStringLiteral(" does not go alone");
}

QString TNarrator::FaceUpOnly()
{
    return QStringLiteral("Space picks up face-up cards only");
}

QString TNarrator::NothingFurther(TDirection direction)
{
    switch (direction) {
    case TDirection::Left:
        return QStringLiteral("Nothing further left");
    case TDirection::Right:
        return QStringLiteral("Nothing further right");
    case TDirection::Up:
        return QStringLiteral("Nothing further up");
    case TDirection::Down:
        break;
    }
    return QStringLiteral("Nothing further down");
}

QString TNarrator::NoGameHint()
{
    return QStringLiteral("No game yet: F2 deals a new game");
}

QString TNarrator::WonHint()
{
    return QStringLiteral("Game won: F2 deals a new game");
}

QString TNarrator::TableAtAGlance(const std::vector<QWidget*>& places) const
{
    QStringList parts;
    for (QWidget* place : places)
        parts << NameOf(place);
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
