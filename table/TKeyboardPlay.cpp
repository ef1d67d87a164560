// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TKeyboardPlay.h"

#include "CardAccessible.h"
#include "Cards.h"
#include "GameState.h"
#include "Layout.h"
#include "Nearest.h"
#include "TBevelPanel.h"
#include "TFormTable.h"
#include "TNarrator.h"
#include "TSpeedButton.h"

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

// T says the whole table, C its counters.
bool IsReadingKey(int key)
{
    return key == Qt::Key_T || key == Qt::Key_C;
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

// A press that starts a drag or a double-click of a card in play.
bool IsMousePressOnCard(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* card = qobject_cast<TImageVesk*>(watched);
    return card && card->OnMouseDown && !Dealing && CanActOn(card);
}

} // namespace

TKeyboardPlay::TKeyboardPlay(TFormTable* table, TNarrator* narrator)
    : QObject(table), m_table(table), m_narrator(narrator)
{
    // Before the first game the focus rests on the table itself, named by the hint, so that a
    // screen reader says it as the window opens and has a place to leave when the deal moves
    // the focus to the stock.
    RestOnTable(TNarrator::NoGameHint());
    table->installEventFilter(this);
    table->PanelGioco->installEventFilter(this); // to watch each control that comes onto it
    for (QObject* control : table->PanelGioco->children())
        control->installEventFilter(this);
    connect(table, &TFormTable::FocusLeftTable, this, &TKeyboardPlay::FocusLeft);
}

TImageVesk* TKeyboardPlay::Picked() const
{
    return CanActOn(m_picked) ? m_picked.data() : nullptr;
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
            EndPick(true); // the mouse takes over
        return false;
    }
}

// The focused place went from the table (eliminated, released with the old table, "Turn!"
// hidden). The focus stays with it until the move is over, whose plan places it; a release
// that no move reports (a Re's, as its timer takes it) is placed once the event loop is back.
// A deal gives the focus to its new stock.
void TKeyboardPlay::FocusLeft()
{
    if (Dealing)
        return;
    const bool placed = !m_left;
    m_left = QApplication::focusWidget()->geometry().center();
    if (placed)
        QMetaObject::invokeMethod(this, &TKeyboardPlay::Refocus, Qt::QueuedConnection);
}

void TKeyboardPlay::Refocus()
{
    if (!m_left || Dealing)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus->isVisible() || !m_table->PanelGioco->isAncestorOf(focus)))
        return m_left.reset(); // the focus found a place meanwhile
    Land(Plan({.Uncovered = m_uncovered}));
}

bool TKeyboardPlay::KeyPress(QKeyEvent* key)
{
    const int k = key->key();
    const bool action = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    const bool putDown = k == Qt::Key_Escape && Picked();
    if (!(IsNavigationKey(k) || IsReadingKey(k) || action || putDown) ||
        (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    if (IsReadingKey(k)) {
        const std::vector<QWidget*> places = Places();
        if (places.empty())
            m_narrator->Say(Won ? TNarrator::WonHint() : TNarrator::NoGameHint());
        else
            m_narrator->Say(k == Qt::Key_T ? m_narrator->TableAtAGlance(places)
                                           : m_narrator->Counters());
        return true;
    }
    TImage::ShowFocusRings();
    // Like the mouse, keys do nothing during a deal, a slide-back and a drag: they are not kept.
    if (m_table->InputWaits())
        return true;
    Refocus(); // a key that comes before the focus found its new place starts from there
    const QScopedValueRollback byKey(m_byKey, true);
    if (putDown)
        EndPick(true);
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
        return m_narrator->Say(AccessibleName(place));
    place->setFocus(Qt::TabFocusReason);
}

// The table as the focus plan sees it: the places' centres, which of them the stock, the top
// waste card and the cards uncovered are, and what the focus is on.
TFocusFacts TKeyboardPlay::Facts(const std::vector<QWidget*>& places,
                                 const QList<TSlot>& uncovered) const
{
    TFocusFacts facts{.Places = CentresOf(places), .ByKey = m_byKey};
    const auto indexOf = [&](const QWidget* place) {
        const auto found = std::find(places.begin(), places.end(), place);
        return found == places.end() ? -1 : int(found - places.begin());
    };
    facts.Stock = indexOf(StockImage);
    facts.WasteTop = indexOf(m_table->TopWasteImage());
    for (const TSlot& slot : uncovered)
        if (const int place = indexOf(Slots[slot.Row][slot.Column]); place >= 0)
            facts.Freed.push_back(place);
    QWidget* focus = QApplication::focusWidget();
    auto* card = qobject_cast<TImageVesk*>(focus);
    if (m_left) {
        facts.Focus = TFocusOn::Left;
        facts.FocusCentre = *m_left;
    } else if (indexOf(focus) >= 0) {
        facts.Focus = TFocusOn::Place;
    } else if (card && card->isVisible() && m_table->PanelGioco->isAncestorOf(card)) {
        // On the table but out of play: buried under a card drawn, or on its way out.
        facts.Focus = WaitsForRelease(card) ? TFocusOn::WaitsForRelease : TFocusOn::Left;
        facts.FocusCentre = card->geometry().center();
    } else if (focus == m_table->PanelGioco) {
        facts.Focus = TFocusOn::Table;
    }
    return facts;
}

TFocusPlan TKeyboardPlay::Plan(const TMove& move) const
{
    const std::vector<QWidget*> places = Places();
    TFocusPlan plan = FocusAfter(move, Facts(places, move.Uncovered));
    if (plan.Landing == TLanding::Place)
        plan.Target = places[plan.Place];
    return plan;
}

// Every move sets what it uncovered, so a later refocus uses the last move's. A pick ends when
// its card goes out of play: eliminated (the move's own news says so), or buried under a card
// drawn, taken back by "Turn!" or gone with the old table (the listener hears it put down).
TFocusPlan TKeyboardPlay::PlanFocus(const TMove& move)
{
    m_uncovered = move.Uncovered;
    TFocusPlan plan = Plan(move);
    if (m_pickedCard && !CanActOn(m_picked) && !move.Gone.contains(m_pickedCard))
        plan.PutDown = m_pickedCard;
    return plan;
}

void TKeyboardPlay::Land(const TFocusPlan& plan)
{
    if (m_pickedCard && !CanActOn(m_picked))
        EndPick(false);
    m_left.reset();
    switch (plan.Landing) {
    case TLanding::Stays:
        return;
    case TLanding::Table:
        return RestOnTable(Won ? TNarrator::WonHint() : TNarrator::NoGameHint());
    case TLanding::Place:
        break;
    }
    if (m_table->PanelGioco->focusPolicy() != Qt::NoFocus) { // the table is a place no more
        m_table->PanelGioco->setFocusPolicy(Qt::NoFocus);
        m_table->PanelGioco->setAccessibleName(QString());
    }
    FocusPlace(plan.Target);
}

void TKeyboardPlay::MoveFocus(int key)
{
    const std::vector<QWidget*> places = Places();
    if (places.empty())
        return m_narrator->Say(Won ? TNarrator::WonHint() : TNarrator::NoGameHint());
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
        return m_narrator->Say(TNarrator::NothingFurther(DirectionOf(key)));
    FocusPlace(places[next]);
}

// What a click does there, or for a face-up card a double-click. The move's plan places the
// focus.
void TKeyboardPlay::EnterOn(QWidget* place)
{
    if (place == m_table->BtnGiraMazzo) {
        m_table->BtnGiraMazzoClick();
        return;
    }
    auto* card = static_cast<TImageVesk*>(place);
    if (card == StockImage) {
        m_table->MazzoClick(card);
        return;
    }
    if (card->FaceTag == FaceDownTag) {
        m_table->ImageClick(card); // a place face down can be turned
        return;
    }
    const int n = card->CardNumber;
    if (!m_table->ImageDblClick(card).Eliminated())
        m_narrator->Say(TNarrator::DoesNotGoAlone(n));
}

// Picks the card up, puts it down again, or puts it on its partner: the same drop as the
// mouse makes, with the card on the partner's place.
void TKeyboardPlay::SpaceOn(QWidget* place)
{
    auto* card = qobject_cast<TImageVesk*>(place);
    const bool faceUp = card && card->CardNumber > 0;
    TImageVesk* picked = Picked();
    if (!picked)
        return faceUp ? Pick(card) : m_narrator->Say(TNarrator::FaceUpOnly());
    if (!faceUp || picked == card)
        return EndPick(true);
    const int n = picked->CardNumber;
    EndPick(false);
    if (!m_table->DropCard(picked, HomeOf(PlaceOfName(card->objectName()))).Eliminated())
        m_narrator->Say(TNarrator::NotAPair(n));
}

void TKeyboardPlay::Pick(TImageVesk* card)
{
    m_picked = card;
    m_pickedCard = card->CardNumber;
    card->SetMarked(true);
    m_narrator->Say(TNarrator::PickedUp(card->CardNumber));
}

void TKeyboardPlay::EndPick(bool say)
{
    if (m_picked)
        m_picked->SetMarked(false);
    m_picked.clear();
    const int card = std::exchange(m_pickedCard, 0);
    if (say && card > 0)
        m_narrator->Say(TNarrator::PutDown(card));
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
