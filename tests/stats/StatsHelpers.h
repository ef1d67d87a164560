// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers of the statistics tests: records and files of given contents, the error box and
// the next modal window as a test sees them, and games with a given number of eliminated
// cards played through the real window.
#pragma once

#include "Stats.h"

#include <QByteArray>
#include <QMetaType>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QTimer;
class QWidget;
class TGameDriver;

Q_DECLARE_METATYPE(TStats)

// A record with the given entries set and every other entry zero.
TStats RecordOf(std::initializer_list<std::pair<int, std::int32_t>> entries);
// The record with one more game lost with k cards eliminated (small values only).
TStats PlusLost(TStats record, int k);
// Bytes 1, 2, 3, ... (wrapping at 256): every entry of a file made of them differs.
QByteArray Pattern(int size);

QString StatsFileOf(const TGameDriver& game);
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
// Names in the folder other than "." and "..", hidden ones included.
QStringList FolderEntries(const QString& folder);

// Records what the error box is asked to show, from now until the driver restores the seams.
class TErrorLog
{
public:
    TErrorLog();
    QStringList Messages() const { return *m_messages; }

private:
    std::shared_ptr<QStringList> m_messages = std::make_shared<QStringList>();
};

// While it lives, runs `check` on the next modal window once that is up and active, then
// closes the window if the check has not.
class TModalAnswer
{
public:
    explicit TModalAnswer(std::function<void(QWidget* modal)> check);
    ~TModalAnswer();
    TModalAnswer(const TModalAnswer&) = delete;
    TModalAnswer& operator=(const TModalAnswer&) = delete;

private:
    std::unique_ptr<QTimer> m_timer;
};

// Deals a game whose row 7 shows a Re and gives the Re's column.
int DealWithReInRow7(TGameDriver& game);
// Deals and plays until `eliminated` cards are gone: the last one by a double-click on a Re
// (so the 40th ends the game as a real victory); the ones before are set as already gone.
void PlayTo(TGameDriver& game, int eliminated);
