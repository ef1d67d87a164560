// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TKeyboardPlay: playing by keys. The arrows and Tab move a focus among the places a player
// can act on, Enter does what a click or a double-click does there, and Space picks a card up
// and puts it on its partner: each key calls the table's own handler, as the mouse does.
// Whatever made a move, its plan (FocusPlan.h) says where the focus lands; T says the whole
// table, C the counters.
#pragma once

#include "FocusPlan.h"
#include "Move.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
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
    // Where the focus goes after a move, and the picked card the move took out of play.
    TFocusPlan PlanFocus(const TMove& move);
    // Ends a pick the plan ends and moves the focus as it says.
    void Land(const TFocusPlan& plan);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QKeyEvent* key);
    std::vector<QWidget*> Places() const;
    QWidget* FocusedPlace() const;
    void FocusPlace(QWidget* place);
    TFocusFacts Facts(const std::vector<QWidget*>& places, const QList<TSlot>& uncovered) const;
    TFocusPlan Plan(const TMove& move) const;
    void FocusLeft();
    void Refocus();
    void MoveFocus(int key);
    void EnterOn(QWidget* place);
    void SpaceOn(QWidget* place);
    void Pick(TImageVesk* card);
    void EndPick(bool say);
    void RestOnTable(const QString& hint);

    TFormTable* m_table;
    TNarrator* m_narrator;
    QPointer<TImageVesk> m_picked;
    int m_pickedCard = 0;         // the picked card's number, while a pick lasts
    QList<TSlot> m_uncovered;     // what the last move uncovered
    bool m_byKey = false;         // a key's action is making a move
    std::optional<QPoint> m_left; // where the focused place was when it left the table
};
