// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics file on disk: reading the start of an existing file, and rewriting a file
// whole, never through an empty or partial file, under a lock that copies of the game share,
// with the system's error codes kept for the error texts. One policy for every system; the
// system's own calls are in StatsFileSystem.h.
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

enum class TReplaceResult { Replaced, NotCreated, WriteFailed, NameTaken };

struct TFileWrite
{
    TReplaceResult Result = TReplaceResult::Replaced;
    int Error = 0; // the system's error code when the file was not written, where it said
};

// Puts `bytes` in place of the contents of the file at `path`, so that a kill at any moment
// leaves the old contents or the new ones. A file that a new one can replace unnoticed (ours
// alone, with one name) is replaced by a new file that gets its name only when whole; one
// that others know as it is (a link, a second name, another owner, attributes of its own),
// or one that a full disk leaves no room to copy, is written in place, keeping its name,
// owner, mode and links: the new bytes over the old ones, then shortened to them if it was
// longer, the old bytes put back on any failure. A first file is made whole before it takes
// its name, and never in place of one that came meanwhile (NameTaken); a link that leads
// nowhere yet gets its file so where the system would make it. An existing file is never
// opened to be created. New files that an earlier save left behind, and only those, are
// removed first. NotCreated when the file cannot be written at all (not a regular file, its
// permissions forbid the write, no folder); WriteFailed when a write fails or the system
// refuses a write that the file's permissions allow.
TFileWrite ReplaceFile(const QString& path, QByteArrayView bytes);

// Replaces the file with what `update` makes of its current start (up to `size` bytes, read
// as ReadFileStart reads it), holding the save's lock from the reading to the end, so that
// saves of other copies of the game wait for each other and each reads what the last one
// wrote. The lock is a file of the save's own beside the record, gone after the save; where
// the folder takes no new file, the record itself is locked; where neither can be had, the
// save goes on and the log says why.
TFileWrite UpdateFile(const QString& path, int size,
                      const std::function<QByteArray(const TFileRead& current)>& update);

// Deletes the file, holding the same lock as UpdateFile. A link stays, and the file it leads
// to gets `cleared` instead; so does a file that cannot be deleted, that a later update may
// not bring its old contents back. Nothing is reported.
void ClearFile(const QString& path, QByteArrayView cleared);

// The name of the save's lock file for the record at `path`.
QString LockFileName(const QString& path);
