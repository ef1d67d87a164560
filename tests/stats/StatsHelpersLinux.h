// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers of the statistics tests that are about Linux itself: files of other users, folder
// modes, extended attributes, and saves in processes of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <sys/types.h>

class QProcess;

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
