// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard play: the arrows and Tab move a focus among the places a player can act on,
// Enter does what a click or a double-click does there, and Space picks a card up and puts
// it on its partner as a drop would. A screen reader hears each place as the focus lands.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Rules.h"
#include "TBevelPanel.h"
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

bool IsLive(const TImageVesk* card)
{
    return card && !card->IsReleased() && !WaitsForRelease(card);
}

std::vector<QPoint> CentresOf(const std::vector<QWidget*>& places)
{
    std::vector<QPoint> centres;
    for (const QWidget* place : places)
        centres.push_back(place->geometry().center());
    return centres;
}

QString EliminatedNews(const QStringList& cards)
{
    return QStringLiteral("Eliminated ") + cards.join(QStringLiteral(" and ")) +
           QStringLiteral(", %1 of 40").arg(EliminatedCount);
}

} // namespace

TImageVesk* TFormTable::KeyboardPick() const
{
    return IsLive(m_picked) ? m_picked.data() : nullptr;
}

bool TFormTable::event(QEvent* event)
{
    // Keys that reach the window itself: no place has the focus yet.
    if (event->type() == QEvent::KeyPress && KeyboardPlay(static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::event(event);
}

bool TFormTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && KeyboardPick()) {
        event->accept(); // Esc puts the card down instead of closing the window
        return true;
    }
    if (event->type() == QEvent::KeyPress)
        return KeyboardPlay(static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

// The focused place went from the table (eliminated, released with the old table, "Turn!"
// hidden): the focus moves to the nearest place, unless a key's own action places it.
bool TFormTable::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->isVisible() || !PanelGioco->isAncestorOf(focus))
        return QMainWindow::focusNextPrevChild(next);
    // Moving the focus on, rather than clearing it, keeps the place that goes from being
    // announced once more.
    if (m_keyAction)
        return true;
    if (Dealing)
        setFocus(Qt::OtherFocusReason);
    else
        FocusNear(focus->geometry().center());
    return true;
}

bool TFormTable::KeyboardPlay(QKeyEvent* key)
{
    const int k = key->key();
    const bool action = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    const bool putDown = k == Qt::Key_Escape && KeyboardPick();
    if (!(IsNavigationKey(k) || action || putDown) ||
        (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    TImage::ShowFocusRings();
    // Like the mouse, keys wait for the deal, a slide-back and a drag.
    if (Dealing || m_slides > 0 || Dragging)
        return true;
    const QScopedValueRollback keyAction(m_keyAction, true);
    if (putDown) {
        PutDownKeyboardPick();
        if (QWidget* place = FocusedPlace())
            FocusPlace(place);
    } else if (IsNavigationKey(k) || !FocusedPlace())
        MoveKeyFocus(IsNavigationKey(k) ? k : Qt::Key_Tab);
    else if (k == Qt::Key_Space)
        SpaceOn(FocusedPlace());
    else
        EnterOn(FocusedPlace());
    return true;
}

// The places in reading order: the stock, "Turn!", the top waste card, then the pyramid's
// face-up cards and uncovered face-down cards, row by row.
std::vector<QWidget*> TFormTable::KeyPlaces() const
{
    const TPyramid pyramid = PyramidSnapshot();
    std::vector<QWidget*> places;
    if (IsKeyPlace(StockImage, pyramid))
        places.push_back(StockImage);
    if (BtnGiraMazzo->isVisible())
        places.push_back(BtnGiraMazzo);
    if (TImageVesk* top = WasteCount > 0 ? FindWasteImage(WasteCount) : nullptr;
        IsKeyPlace(top, pyramid))
        places.push_back(top);
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            if (IsKeyPlace(Slots[r][c], pyramid))
                places.push_back(Slots[r][c]);
    return places;
}

QWidget* TFormTable::FocusedPlace() const
{
    const std::vector<QWidget*> places = KeyPlaces();
    QWidget* focus = QApplication::focusWidget();
    return std::find(places.begin(), places.end(), focus) != places.end() ? focus : nullptr;
}

// Gives a place the focus, or tells it again when it has it already; `news` says what the
// key that led here did, for a screen reader to read with the place.
void TFormTable::FocusPlace(QWidget* place, const QString& news)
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

void TFormTable::FocusNear(QPoint point, const QString& news)
{
    const std::vector<QWidget*> places = KeyPlaces();
    if (const int nearest = NearestTo(CentresOf(places), point); nearest >= 0)
        FocusPlace(places[nearest], news);
    else if (Won)
        FocusPlace(LbVinto, news); // "You win !!!", with the last cards that went
    else
        FocusPlace(this, news);
}

void TFormTable::MoveKeyFocus(int key)
{
    const std::vector<QWidget*> places = KeyPlaces();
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
    else {
        next = NearestInDirection(CentresOf(places), current, DirectionOf(key));
    }
    if (next >= 0)
        FocusPlace(places[next]);
}

// What a click does there, or for a face-up card a double-click.
void TFormTable::EnterOn(QWidget* place)
{
    const QPoint where = place->geometry().center();
    if (place == BtnGiraMazzo) {
        BtnGiraMazzoClick();
        return FocusNear(where);
    }
    auto* card = static_cast<TImageVesk*>(place);
    const TPlace at = PlaceOfName(card->objectName());
    if (at.Pile == TPile::Stock) {
        MazzoClick(card);
        // The card drawn is where the next move is, and what a listener wants to hear.
        return FocusNear(WasteCardPos);
    }
    if (card->FaceTag == FaceDownTag) {
        ImageClick(card);
        return FocusPlace(card);
    }
    QStringList gone = {CardAccessibleName(card->CardNumber)};
    if (TImageVesk* beneath = at.Pile == TPile::Waste ? FindWasteImage(WasteCount - 1) : nullptr)
        gone.prepend(CardAccessibleName(beneath->CardNumber));
    const int before = EliminatedCount;
    ImageDblClick(card);
    if (EliminatedCount == before)
        return;
    if (EliminatedCount - before == 1)
        gone = gone.mid(gone.size() - 1);
    FocusNear(where, EliminatedNews(gone));
}

// Picks the card up, puts it down again, or puts it on its partner: the same drop as the
// mouse makes, with the card on the partner's place.
void TFormTable::SpaceOn(QWidget* place)
{
    auto* card = qobject_cast<TImageVesk*>(place);
    const bool faceUp = card && card->CardNumber > 0;
    TImageVesk* picked = KeyboardPick();
    if (!faceUp) {
        PutDownKeyboardPick();
        return FocusPlace(place);
    }
    if (!picked) {
        m_picked = card;
        card->SetMarked(true);
        AnnounceName(card);
        return FocusPlace(card);
    }
    const TPlace target = PlaceOfName(card->objectName());
    if (picked == card ||
        !KeyboardPairs(PyramidSnapshot(), picked->CardNumber, PlaceOfName(picked->objectName()),
                       target, card->CardNumber)) {
        PutDownKeyboardPick();
        return FocusPlace(card);
    }
    const QStringList gone = {CardAccessibleName(picked->CardNumber),
                              CardAccessibleName(card->CardNumber)};
    const QPoint where = card->geometry().center();
    PutDownKeyboardPick();
    DropCard(picked, HomeOf(target));
    FocusNear(where, EliminatedNews(gone));
}

void TFormTable::PutDownKeyboardPick()
{
    if (TImageVesk* picked = m_picked) {
        picked->SetMarked(false);
        AnnounceName(picked);
    }
    m_picked.clear();
}

// Tells a screen reader that a place's name changed: a card picked up or put down, the
// stock's count, a waste card that came to the top or went under.
void TFormTable::AnnounceName(QWidget* place)
{
    if (!place || !QAccessible::isActive())
        return;
    QAccessibleEvent changed(place, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The stock's count and the top of the waste, after a move that may have changed them.
void TFormTable::AnnouncePileNames()
{
    if (!QAccessible::isActive())
        return; // no screen reader: no lookups
    AnnounceName(StockImage);
    if (WasteCount > 0)
        AnnounceName(FindWasteImage(WasteCount));
    if (WasteCount > 1)
        AnnounceName(FindWasteImage(WasteCount - 1));
}
