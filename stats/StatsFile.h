// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics file on disk: reading the start of an existing file, and rewriting a file
// whole, by a rename where that leaves the file as others know it and in place elsewhere,
// never through an empty or partial file, with the system's error codes kept for the error
// texts.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

enum class TOpenResult { Opened, Missing, Failed };

struct TFileRead
{
    TOpenResult Open = TOpenResult::Missing;
    QByteArray Bytes; // what was read, at most the size asked for
    int Error = 0;    // the system's error code of a failed read, or 0
};

// Opens an existing regular file for reading and writing, as the statistics have always
// been opened, and reads up to `size` bytes from its start.
TFileRead ReadFileStart(const QString& path, int size);

enum class TReplaceResult { Replaced, NotCreated, WriteFailed };

struct TFileWrite
{
    TReplaceResult Result = TReplaceResult::Replaced;
    int Error = 0; // the system's error code when the write failed
};

// Puts `bytes` in place of the contents of the file at `path`, so that a kill at any moment
// leaves the old contents or the new ones. Where a new file can take the file's place unnoticed
// (the file is ours, has one name, and the new file gets its group, mode and extended
// attributes), they are written to a new file that gets a name only when whole, and renamed
// into place; a link keeps leading to its file, which is replaced beside itself the same way,
// or made whole before it takes its name when it is not there yet. Anywhere else (a second
// name, another user's file, a folder that takes no new file, a disk with no room for a second
// copy) an existing file is written in place, keeping its name, owner, mode and links: the new
// bytes over the old ones, then shortened to them if it was longer. An existing file is never
// opened to be created. New files that an earlier save left behind, and only those, are
// removed first. NotCreated when the file cannot be written at all (not a regular file, its
// permissions forbid the write, no folder); WriteFailed, with the error, when a write fails
// or the system refuses a write that the file's permissions allow. A write beyond the
// process's file size limit fails rather than ending the process.
TFileWrite ReplaceFile(const QString& path, QByteArrayView bytes);

// Replaces the file with what `update` makes of its current start (up to `size` bytes, read
// as ReadFileStart reads it), holding a lock on its folder from the reading to the rename, so
// that saves of other copies of the game wait for each other and each reads what the last
// one wrote.
TFileWrite UpdateFile(const QString& path, int size,
                      const std::function<QByteArray(const TFileRead& current)>& update);

// Deletes the file, holding the same lock as UpdateFile. A link stays, and the file it leads
// to gets `cleared` instead; so does a file that cannot be deleted, that a later update may
// not bring its old contents back. Nothing is reported.
void ClearFile(const QString& path, QByteArrayView cleared);

// Whether a save may make its new file without a name where the file system allows it; the
// tests turn it off to follow the named way of file systems that do not.
extern bool UnnamedNewFiles;

// Writes all of `bytes` to an open file; 0, or the system's error code. A write that takes
// nothing without naming an error means the disk is full. `written` counts the bytes written.
int WriteAll(int fd, QByteArrayView bytes, qsizetype* written = nullptr);
