// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TKeyboardPlay: playing by keys, and what a screen reader hears of it. The arrows and Tab
// move a focus among the places a player can act on, Enter does what a click or a
// double-click does there, and Space picks a card up and puts it on its partner. Each key
// calls the table's own handler, as the mouse does, and takes its news from what the handler
// reports: a listener hears what the key did, then where the focus landed.
#pragma once

#include "Layout.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <vector>

class QKeyEvent;
class TAnnouncer;
class TFormTable;
class TImageVesk;
struct TMove;

// For each pyramid slot, whether its card lies uncovered.
using TUncovered = std::array<std::array<bool, Rows + 1>, Rows + 1>;

class TKeyboardPlay : public QObject
{
    Q_OBJECT
public:
    // Watches the table's window and every control on its playing surface.
    explicit TKeyboardPlay(TFormTable* table);

    // The card picked up with Space, while it is still in play.
    TImageVesk* Picked() const;
    // The focused place has left the table: true when the focus is taken care of here.
    bool FocusLeft();
    // Gives a screen reader news of what was done; the last news given.
    void Announce(const QString& news);
    QString News() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QKeyEvent* key);
    std::vector<QWidget*> Places() const;
    QWidget* FocusedPlace() const;
    void FocusPlace(QWidget* place);
    void FocusNear(QPoint point);
    void Refocus();
    void MoveFocus(int key);
    void EnterOn(QWidget* place);
    void EnterOnCard(TImageVesk* card);
    void SpaceOn(QWidget* place);
    void Pick(TImageVesk* card);
    void PutDown();
    void EndPick(bool say);
    void EndPickOutOfPlay();
    void Eliminated(const TMove& move, QPoint where);
    void RestOnTable(const QString& hint);
    void GameDealt(bool lostCounted);

    TFormTable* m_table;
    TAnnouncer* m_news;
    QPointer<TImageVesk> m_picked;
    int m_pickedCard = 0;           // the picked card's number, while a pick lasts
    TUncovered m_uncoveredBefore{}; // what lay uncovered before the key's action
    bool m_keyAction = false;       // a key's action places the focus itself
    bool m_refocusing = false;      // the focus waits for the move that took its place away
    QPoint m_left;                  // where that place was
};
