// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TKeyboardPlay.h"

#include "CardAccessible.h"
#include "Cards.h"
#include "GameState.h"
#include "Layout.h"
#include "Move.h"
#include "Nearest.h"
#include "Rules.h"
#include "TAnnouncer.h"
#include "TBevelPanel.h"
#include "TFormTable.h"
#include "TShadowLabel.h"
#include "TSpeedButton.h"
#include "TStatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <utility>

namespace {

bool IsNavigationKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

TDirection DirectionOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TDirection::Left;
    case Qt::Key_Right:
        return TDirection::Right;
    case Qt::Key_Up:
        return TDirection::Up;
    default:
        return TDirection::Down;
    }
}

std::vector<QPoint> CentresOf(const std::vector<QWidget*>& places)
{
    std::vector<QPoint> centres;
    for (const QWidget* place : places)
        centres.push_back(place->geometry().center());
    return centres;
}

QString NameOf(QWidget* place)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(place);
    return face ? face->text(QAccessible::Name) : QString();
}

QString DirectionName(int key)
{
    switch (DirectionOf(key)) {
    case TDirection::Left:
        return QStringLiteral("left");
    case TDirection::Right:
        return QStringLiteral("right");
    case TDirection::Up:
        return QStringLiteral("up");
    case TDirection::Down:
        break;
    }
    return QStringLiteral("down");
}

QString EliminatedNews(const TMove& move)
{
    QStringList cards;
    for (int n : move.Gone)
        cards << CardAccessibleName(n);
    return QStringLiteral("Eliminated ") + cards.join(QStringLiteral(" and ")) +
           QStringLiteral(", %1 of %2").arg(EliminatedCount).arg(CardCount);
}

bool Gone(const TImageVesk* card)
{
    return !card || card->IsReleased() || WaitsForRelease(card);
}

// The pyramid cards above the bottom row that nothing covers any more, slot by slot.
TUncovered UncoveredNow()
{
    TPyramid pyramid = PyramidSnapshot();
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (Gone(Slots[r][c])) // a card on its way out covers nothing
                pyramid[r][c] = NoCard;
    TUncovered uncovered{};
    for (int r = 1; r < Rows; ++r)
        for (int c = 1; c <= r; ++c)
            uncovered[r][c] = pyramid[r][c] != NoCard && !IsCovered(pyramid, {r, c});
    return uncovered;
}

// The cards a move has uncovered, by where they lie: "row 6, card 5 and row 6, card 6".
QString UncoveredText(const TUncovered& before, const TUncovered& after)
{
    QStringList places;
    for (int r = 1; r < Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (after[r][c] && !before[r][c])
                places << (Slots[r][c]->FaceTag == FaceDownTag
                               ? QStringLiteral("row %1, card %2").arg(r).arg(c)
                               : CardPlaceText(Slots[r][c]));
    return places.join(QStringLiteral(" and "));
}

// A press that starts a drag or a double-click of a card in play.
bool IsMousePressOnCard(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* card = qobject_cast<TImageVesk*>(watched);
    return card && card->OnMouseDown && !Dealing && CanActOn(card);
}

// Whether a card is still in the game: in the stock or the waste, or in the pyramid and not
// on its way out.
bool InPlay(int card)
{
    if (StockList.contains(card))
        return true;
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (Slots[r][c] && Slots[r][c]->CardNumber == card && !WaitsForRelease(Slots[r][c]))
                return true;
    return false;
}

const QString NoGameHint = QStringLiteral("No game yet: F2 deals a new game");
const QString WonHint = QStringLiteral("Game won: F2 deals a new game");

} // namespace

TKeyboardPlay::TKeyboardPlay(TFormTable* table)
    : QObject(table), m_table(table), m_news(new TAnnouncer(table->StatusBar))
{
    InstallCardAccessible();
    // Before the first game the focus rests on the table itself, named by the hint, so that a
    // screen reader says it as the window opens and has a place to leave when the deal moves
    // the focus to the stock.
    RestOnTable(NoGameHint);
    table->installEventFilter(this);
    table->PanelGioco->installEventFilter(this); // to watch each control that comes onto it
    for (QObject* control : table->PanelGioco->children())
        control->installEventFilter(this);
    connect(table, &TFormTable::StatusUpdated, this, &TKeyboardPlay::EndPickOutOfPlay);
    connect(table, &TFormTable::Dealt, this, &TKeyboardPlay::GameDealt);
}

TImageVesk* TKeyboardPlay::Picked() const
{
    return CanActOn(m_picked) ? m_picked.data() : nullptr;
}

QString TKeyboardPlay::News() const
{
    return m_news->Text();
}

bool TKeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == m_table->PanelGioco)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return false;
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && Picked()) {
            event->accept(); // Esc puts the card down instead of closing the window
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return KeyPress(static_cast<QKeyEvent*>(event));
    default:
        if (IsMousePressOnCard(watched, event) && Picked())
            PutDown(); // the mouse takes over
        return false;
    }
}

// The focused place went from the table (eliminated, released with the old table, "Turn!"
// hidden). The focus stays with it until the move that took it is over, so that a listener
// hears neither the place that goes nor a card leaving with it; then it moves to the nearest
// place. A key's own action places the focus itself, and a deal gives it to the new stock.
bool TKeyboardPlay::FocusLeft()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->isVisible() || !m_table->PanelGioco->isAncestorOf(focus))
        return false;
    if (m_keyAction || Dealing)
        return true;
    m_left = focus->geometry().center();
    if (!m_refocusing) {
        m_refocusing = true;
        QMetaObject::invokeMethod(this, &TKeyboardPlay::Refocus, Qt::QueuedConnection);
    }
    return true;
}

void TKeyboardPlay::Refocus()
{
    if (!std::exchange(m_refocusing, false) || Dealing)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus->isVisible() || !m_table->PanelGioco->isAncestorOf(focus)))
        return; // the focus found a place meanwhile
    FocusNear(m_left);
}

bool TKeyboardPlay::KeyPress(QKeyEvent* key)
{
    const int k = key->key();
    const bool action = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    const bool putDown = k == Qt::Key_Escape && Picked();
    if (!(IsNavigationKey(k) || action || putDown) ||
        (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    TImage::ShowFocusRings();
    // Like the mouse, keys wait for the deal, a slide-back and a drag.
    if (m_table->InputWaits())
        return true;
    Refocus(); // a key that comes before the focus found its new place starts from there
    const QScopedValueRollback keyAction(m_keyAction, true);
    m_uncoveredBefore = UncoveredNow();
    if (putDown)
        PutDown();
    else if (IsNavigationKey(k) || !FocusedPlace())
        MoveFocus(IsNavigationKey(k) ? k : Qt::Key_Tab);
    else if (k == Qt::Key_Space)
        SpaceOn(FocusedPlace());
    else
        EnterOn(FocusedPlace());
    return true;
}

// The places in reading order: the stock, "Turn!", the top waste card, then the pyramid's
// face-up cards and uncovered face-down cards, row by row.
std::vector<QWidget*> TKeyboardPlay::Places() const
{
    std::vector<QWidget*> places;
    if (CanActOn(StockImage))
        places.push_back(StockImage);
    if (m_table->BtnGiraMazzo->isVisible())
        places.push_back(m_table->BtnGiraMazzo);
    if (TImageVesk* top = m_table->TopWasteImage(); CanActOn(top))
        places.push_back(top);
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (CanActOn(Slots[r][c]))
                places.push_back(Slots[r][c]);
    return places;
}

QWidget* TKeyboardPlay::FocusedPlace() const
{
    const std::vector<QWidget*> places = Places();
    QWidget* focus = QApplication::focusWidget();
    return std::find(places.begin(), places.end(), focus) != places.end() ? focus : nullptr;
}

// A screen reader hears a place as the focus lands on it. It hears nothing when the focus is
// there already, so the place is then said as news.
void TKeyboardPlay::FocusPlace(QWidget* place)
{
    if (place->hasFocus())
        return Announce(NameOf(place));
    place->setFocus(Qt::TabFocusReason);
}

void TKeyboardPlay::FocusNear(QPoint point)
{
    const std::vector<QWidget*> places = Places();
    if (const int nearest = NearestTo(CentresOf(places), point); nearest >= 0)
        FocusPlace(places[nearest]);
    else if (Won)
        RestOnTable(WonHint);
    else
        FocusPlace(m_table);
}

void TKeyboardPlay::MoveFocus(int key)
{
    const std::vector<QWidget*> places = Places();
    if (places.empty())
        return Announce(Won ? WonHint : NoGameHint);
    const int count = int(places.size());
    const auto found = std::find(places.begin(), places.end(), FocusedPlace());
    const int current = found == places.end() ? -1 : int(found - places.begin());
    int next = 0;
    if (current < 0)
        next = key == Qt::Key_Backtab ? count - 1 : 0;
    else if (key == Qt::Key_Tab)
        next = (current + 1) % count;
    else if (key == Qt::Key_Backtab)
        next = (current + count - 1) % count;
    else
        next = NearestInDirection(CentresOf(places), current, DirectionOf(key));
    if (next < 0)
        return Announce(QStringLiteral("Nothing further ") + DirectionName(key));
    FocusPlace(places[next]);
}

// What a click does there, or for a face-up card a double-click.
void TKeyboardPlay::EnterOn(QWidget* place)
{
    const QPoint where = place->geometry().center();
    if (place == m_table->BtnGiraMazzo) {
        m_table->BtnGiraMazzoClick();
        return FocusNear(where);
    }
    auto* card = static_cast<TImageVesk*>(place);
    if (card != StockImage)
        return EnterOnCard(card);
    if (!m_table->MazzoClick(card))
        return Announce(QStringLiteral("Nothing to draw"));
    // The card drawn is where the next move is, and what a listener wants to hear.
    FocusNear(WasteCardPos);
}

void TKeyboardPlay::EnterOnCard(TImageVesk* card)
{
    if (card->FaceTag == FaceDownTag) {
        if (m_table->ImageClick(card))
            Announce(QStringLiteral("Turned ") + CardAccessibleName(card->CardNumber));
        else
            Announce(QStringLiteral("This card cannot be turned yet"));
        return;
    }
    const QPoint where = card->geometry().center();
    if (const TMove move = m_table->ImageDblClick(card); move.Eliminated())
        return Eliminated(move, where);
    Announce(CardAccessibleName(card->CardNumber) + QStringLiteral(" does not go alone"));
}

// Picks the card up, puts it down again, or puts it on its partner: the same drop as the
// mouse makes, with the card on the partner's place.
void TKeyboardPlay::SpaceOn(QWidget* place)
{
    auto* card = qobject_cast<TImageVesk*>(place);
    const bool faceUp = card && card->CardNumber > 0;
    TImageVesk* picked = Picked();
    if (!picked)
        return faceUp ? Pick(card) : Announce(QStringLiteral("Space picks up face-up cards only"));
    if (!faceUp || picked == card)
        return PutDown();
    const QPoint where = card->geometry().center();
    EndPick(false);
    if (const TMove move = m_table->DropCard(picked, HomeOf(PlaceOfName(card->objectName())));
        move.Eliminated())
        return Eliminated(move, where);
    Announce(QStringLiteral("Not a pair: ") + CardAccessibleName(picked->CardNumber) +
             QStringLiteral(" put down"));
}

void TKeyboardPlay::Pick(TImageVesk* card)
{
    m_picked = card;
    m_pickedCard = card->CardNumber;
    card->SetMarked(true);
    Announce(CardAccessibleName(card->CardNumber) + QStringLiteral(" picked up"));
}

void TKeyboardPlay::PutDown()
{
    EndPick(true);
}

void TKeyboardPlay::EndPick(bool say)
{
    if (m_picked)
        m_picked->SetMarked(false);
    m_picked.clear();
    const int card = std::exchange(m_pickedCard, 0);
    if (say && card > 0)
        Announce(CardAccessibleName(card) + QStringLiteral(" put down"));
}

// A pick ends when its card goes out of play: buried under a card drawn, taken back by
// "Turn!" or with the old table (the listener hears it put down), or eliminated (the move's
// own news says so).
void TKeyboardPlay::EndPickOutOfPlay()
{
    if (!m_pickedCard || CanActOn(m_picked))
        return;
    const bool eliminated =
        m_picked && (m_picked->IsReleased() || WaitsForRelease(m_picked)) && !InPlay(m_pickedCard);
    EndPick(!eliminated);
}

void TKeyboardPlay::Eliminated(const TMove& move, QPoint where)
{
    QString news = EliminatedNews(move);
    // A face-down card that the move freed is worth knowing of before the focus moves on.
    if (const QString uncovered = UncoveredText(m_uncoveredBefore, UncoveredNow());
        !uncovered.isEmpty())
        news += QStringLiteral(", uncovered ") + uncovered;
    Announce(news);
    FocusNear(where);
}

// With no card to play, before the first game and after a win, the focus rests on the table,
// named by what F2 does then.
void TKeyboardPlay::RestOnTable(const QString& hint)
{
    QWidget* table = m_table->PanelGioco;
    table->setAccessibleName(hint);
    table->setFocusPolicy(Qt::TabFocus);
    FocusPlace(table);
}

// After a deal the focus is on the new stock, where a game starts.
void TKeyboardPlay::GameDealt(bool lostCounted)
{
    if (m_table->PanelGioco->focusPolicy() != Qt::NoFocus) { // the table is a place no more
        m_table->PanelGioco->setFocusPolicy(Qt::NoFocus);
        m_table->PanelGioco->setAccessibleName(QString());
    }
    m_refocusing = false;
    EndPick(true); // a card picked on the old table
    Announce(lostCounted ? QStringLiteral("Game counted as lost, new game dealt")
                         : QStringLiteral("New game dealt"));
    FocusPlace(StockImage);
}

void TKeyboardPlay::Announce(const QString& news)
{
    m_news->Announce(news);
}
