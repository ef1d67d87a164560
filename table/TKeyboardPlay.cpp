// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TKeyboardPlay.h"

#include "Cards.h"
#include "GameState.h"
#include "Layout.h"
#include "Nearest.h"
#include "TBevelPanel.h"
#include "TFormTable.h"
#include "TShadowLabel.h"
#include "TSpeedButton.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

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

QString EliminatedNews(const TMove& move)
{
    QStringList cards;
    for (int n : move.Gone)
        cards << CardAccessibleName(n);
    return QStringLiteral("Eliminated ") + cards.join(QStringLiteral(" and ")) +
           QStringLiteral(", %1 of %2").arg(EliminatedCount).arg(CardCount);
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

TKeyboardPlay::TKeyboardPlay(TFormTable* table) : QObject(table), m_table(table)
{
    table->installEventFilter(this);
    table->PanelGioco->installEventFilter(this); // to watch each control that comes onto it
    for (QObject* control : table->PanelGioco->children())
        control->installEventFilter(this);
    connect(table, &TFormTable::StatusUpdated, this, &TKeyboardPlay::AnnouncePileNames);
}

TImageVesk* TKeyboardPlay::Picked() const
{
    return m_picked && !m_picked->IsReleased() && !WaitsForRelease(m_picked) ? m_picked.data()
                                                                             : nullptr;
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
        if (IsMousePressOnCard(watched, event))
            PutDown(); // the mouse takes over
        return false;
    }
}

// The focused place went from the table (eliminated, released with the old table, "Turn!"
// hidden): the focus moves to the nearest place, unless a key's own action places it.
bool TKeyboardPlay::FocusLeft()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->isVisible() || !m_table->PanelGioco->isAncestorOf(focus))
        return false;
    // Moving the focus on, rather than clearing it, keeps the place that goes from being
    // announced once more.
    if (m_keyAction)
        return true;
    if (Dealing)
        m_table->setFocus(Qt::OtherFocusReason);
    else
        FocusNear(focus->geometry().center());
    return true;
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
    const QScopedValueRollback keyAction(m_keyAction, true);
    if (putDown) {
        PutDown();
        if (QWidget* place = FocusedPlace())
            FocusPlace(place);
    } else if (IsNavigationKey(k) || !FocusedPlace())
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

// Gives a place the focus, or tells it again when it has it already; `news` says what the
// key that led here did, for a screen reader to read with the place.
void TKeyboardPlay::FocusPlace(QWidget* place, const QString& news)
{
    if (m_described && m_described != place)
        m_described->setAccessibleDescription(QString());
    m_described = place;
    place->setAccessibleDescription(news);
    if (!place->hasFocus()) {
        place->setFocus(Qt::TabFocusReason);
        return;
    }
    place->update();
    QAccessibleEvent focused(place, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

void TKeyboardPlay::FocusNear(QPoint point, const QString& news)
{
    const std::vector<QWidget*> places = Places();
    if (const int nearest = NearestTo(CentresOf(places), point); nearest >= 0)
        FocusPlace(places[nearest], news);
    else if (Won)
        FocusPlace(m_table->LbVinto, news); // "You win !!!", with the last cards that went
    else
        FocusPlace(m_table, news);
}

void TKeyboardPlay::MoveFocus(int key)
{
    const std::vector<QWidget*> places = Places();
    if (places.empty())
        return;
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
    if (next >= 0)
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
    if (card == StockImage) {
        m_table->MazzoClick(card);
        // The card drawn is where the next move is, and what a listener wants to hear.
        return FocusNear(WasteCardPos);
    }
    if (card->FaceTag == FaceDownTag) {
        m_table->ImageClick(card);
        return FocusPlace(card);
    }
    if (const TMove move = m_table->ImageDblClick(card); move.Eliminated())
        FocusNear(where, EliminatedNews(move));
}

// Picks the card up, puts it down again, or puts it on its partner: the same drop as the
// mouse makes, with the card on the partner's place.
void TKeyboardPlay::SpaceOn(QWidget* place)
{
    auto* card = qobject_cast<TImageVesk*>(place);
    TImageVesk* picked = Picked();
    if (!card || card->CardNumber <= 0) {
        PutDown();
        return FocusPlace(place);
    }
    if (!picked) {
        m_picked = card;
        card->SetMarked(true);
        AnnounceName(card);
        return FocusPlace(card);
    }
    const QPoint where = card->geometry().center();
    PutDown();
    if (const TMove move = m_table->DropCard(picked, HomeOf(PlaceOfName(card->objectName())));
        move.Eliminated())
        return FocusNear(where, EliminatedNews(move));
    FocusPlace(card);
}

void TKeyboardPlay::PutDown()
{
    if (TImageVesk* picked = m_picked) {
        picked->SetMarked(false);
        AnnounceName(picked);
    }
    m_picked.clear();
}

// Tells a screen reader that a place's name changed: a card picked up or put down, the
// stock's count, a waste card that came to the top or went under.
void TKeyboardPlay::AnnounceName(QWidget* place)
{
    if (!place || !QAccessible::isActive())
        return;
    QAccessibleEvent changed(place, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The stock's count and the top of the waste, after a move that may have changed them.
void TKeyboardPlay::AnnouncePileNames()
{
    if (!QAccessible::isActive())
        return; // no screen reader: no lookups
    AnnounceName(StockImage);
    AnnounceName(m_table->TopWasteImage());
    AnnounceName(m_table->WasteImageBeneath());
}
