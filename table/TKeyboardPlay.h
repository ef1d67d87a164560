// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TKeyboardPlay: playing by keys. The arrows and Tab move a focus among the places a player
// can act on, Enter does what a click or a double-click does there, and Space picks a card up
// and puts it on its partner: each key calls the table's own handler, as the mouse does. After
// a move the focus goes to the card it freed, else to the place nearest to where it was. The
// narrator says what the moves did; T says the whole table, C the counters.
#pragma once

#include "Move.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScopedValueRollback>
#include <optional>
#include <vector>

class QKeyEvent;
class TFormTable;
class TImageVesk;
class TNarrator;

class TKeyboardPlay : public QObject
{
    Q_OBJECT
public:
    // Watches the table's window and every control on its playing surface.
    TKeyboardPlay(TFormTable* table, TNarrator* narrator);

    // The card picked up with Space, while it is still in play.
    TImageVesk* Picked() const;
    // The table's moves, before the narrator tells them: a picked card that went out of play
    // is put down; and after: a deal puts the focus on the stock, and a focused card the mouse
    // took out of play hands it on.
    void BeforeNews(const TMove& move);
    void AfterNews(const TMove& move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QKeyEvent* key);
    std::vector<QWidget*> Places() const;
    QWidget* FocusedPlace() const;
    void FocusPlace(QWidget* place);
    void FocusNear(QPoint point);
    void FocusAfterMove(QPoint point);
    void FocusLeft();
    void Refocus();
    void MoveFocus(int key);
    void EnterOn(QWidget* place);
    void EnterOnCard(TImageVesk* card);
    void SpaceOn(QWidget* place);
    void Pick(TImageVesk* card);
    void EndPick(bool say);
    void RestOnTable(const QString& hint);
    TImageVesk* FocusedCardOutOfPlay() const;

    TFormTable* m_table;
    TNarrator* m_narrator;
    QPointer<TImageVesk> m_picked;
    int m_pickedCard = 0;      // the picked card's number, while a pick lasts
    QList<TSlot> m_freed;      // what the last move uncovered
    bool m_keyAction = false;  // a key's action places the focus itself
    bool m_refocusing = false; // the focus waits for the move that took its place away
    QPoint m_left;             // where that place was
    std::optional<QScopedValueRollback<bool>> m_focusTells; // while the narrator hears of a move
};
