// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TKeyboardPlay: playing by keys. The arrows and Tab move a focus among the places a player
// can act on, Enter does what a click or a double-click does there, and Space picks a card up
// and puts it on its partner. Each key calls the table's own handler, as the mouse does, and
// a screen reader hears where the focus lands and what the key did.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QKeyEvent;
class TFormTable;
class TImageVesk;

class TKeyboardPlay : public QObject
{
    Q_OBJECT
public:
    // Watches the table's window and every control on its playing surface.
    explicit TKeyboardPlay(TFormTable* table);

    // The card picked up with Space, if it is still in play.
    TImageVesk* Picked() const;
    // The focused place has left the table: true when the focus has been taken care of.
    bool FocusLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QKeyEvent* key);
    std::vector<QWidget*> Places() const;
    QWidget* FocusedPlace() const;
    void FocusPlace(QWidget* place, const QString& news = QString());
    void FocusNear(QPoint point, const QString& news = QString());
    void MoveFocus(int key);
    void EnterOn(QWidget* place);
    void SpaceOn(QWidget* place);
    void PutDown();
    void AnnounceName(QWidget* place);
    void AnnouncePileNames();

    TFormTable* m_table;
    QPointer<TImageVesk> m_picked;
    QPointer<QWidget> m_described; // carries the news of the last key
    bool m_keyAction = false;      // a key's action places the focus itself
};
