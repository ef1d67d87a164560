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
#include <sys/types.h>
#include <utility>

class QProcess;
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

// Who plays in the tests of file ownership: the superuser stands in for an ordinary player
// by taking the ids of the user nobody; anyone else plays as themselves. Only the superuser
// can give files to other users (OtherId).
bool CanActAsOthers();
uid_t PlayerUid();
gid_t PlayerGid();
inline constexpr unsigned OtherId = 1234;

// While it lives, the process makes and changes files with the player's ids, so that the
// permission bits hold as they do for a player.
class TAsPlayer
{
public:
    TAsPlayer();
    ~TAsPlayer();
    TAsPlayer(const TAsPlayer&) = delete;
    TAsPlayer& operator=(const TAsPlayer&) = delete;
};

// A folder given to the player with a mode, for the time this lives; the owner's full access
// comes back afterwards, so that the folder can be removed.
class TFolderMode
{
public:
    TFolderMode(const QString& folder, mode_t mode);
    ~TFolderMode();
    TFolderMode(const TFolderMode&) = delete;
    TFolderMode& operator=(const TFolderMode&) = delete;

private:
    QByteArray m_folder;
};

// An extended attribute of the user's namespace, as file managers and browsers set them.
inline constexpr char Attribute[] = "user.ombrisa.test";

// Starts a run of the statistics alone in a process of its own (save_child) for the record in
// `folder`, as the player, with `options`; `input` becomes its standard input. Its pid.
pid_t StartSave(const QString& folder, QStringList options, int input = -1);

// A copy of a small system program running from `path`: while it runs the system refuses to
// open the file for writing, even for the superuser.
std::unique_ptr<QProcess> RunProgramFrom(const QString& path);
