// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// What the save of the statistics file asks of the system: looking at the record, making,
// writing and naming a new file, writing an existing file in place, removing the save's own
// leftovers, and locking the record itself. Every decision is the save's (StatsFile.cpp); one
// file per system carries these out. Errors are the system's codes (errno on Linux,
// GetLastError on Windows).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// What lies under the record's name, as the save sees it.
enum class TRecordKind {
    Missing,     // nothing, not even a link
    Dangling,    // a link that leads nowhere yet
    Replaceable, // a file a new one can take the place of unnoticed: ours alone, one name
    Shared,      // a file others know as it is (a link, a second name, another owner, ...)
    NotAFile,    // a folder, a device, or something the system will not say
};

struct TRecordLook
{
    TRecordKind Kind = TRecordKind::Missing;
    qint64 Size = 0;   // of a file
    bool Link = false; // the name is a link to the file
    int Error = 0;     // why it is NotAFile or Dangling, when the system said
};

TRecordLook LookAtRecord(const QString& path);
// Where a dangling link's file is to be made, as the system follows the link; empty where
// the system would not make it.
QString MissingTarget(const QString& path);
// Whether an error says that nothing is under the name, or that the disk is full.
bool IsMissing(int error);
bool NoRoom(int error);
// The error a no-replace rename gives when something has taken the name meanwhile.
int NameTakenError();

// The name as the system's own calls take it where Qt's calls would take it otherwise (the
// long form on Windows, for the save's lock file near the length limit).
QString SystemPath(const QString& path);
// A name of the save's form for a new file beside the record (the save's own rule).
QString NewFileName(const QString& path);

// An open file of the system's: a descriptor or a handle.
using TFileHandle = qintptr;
inline constexpr TFileHandle NoHandle = -1;

// Opens an existing file for reading and writing, never creating one; NoHandle with `error`.
TFileHandle OpenExisting(const QString& path, int& error);
// Reads up to `size` bytes from the file's start: 0 or the error.
int ReadStart(TFileHandle file, int size, QByteArray& bytes);
qint64 FileSize(TFileHandle file);
// Writes all of `bytes` at the file's start, counting what was written: 0 or the error. A
// write beyond the process's file size limit fails rather than ending the process.
int WriteStart(TFileHandle file, QByteArrayView bytes, qsizetype* written = nullptr);
int Truncate(TFileHandle file, qint64 size);
// Puts what was written on the disk itself.
int Flush(TFileHandle file);
void CloseFile(TFileHandle file);
// Whether the record's own permissions refuse the write that failed with `error` (rather than
// the system refusing one they allow).
bool WriteForbidden(const QString& path, int error);
// 0 where the process may write `size` bytes to a file, or the error a write would meet.
int SizeLimitError(qint64 size);

// The new file of a save, held open and shared with no one until it is in place: it has no
// name yet where the system allows that, else a name of the save's form.
struct TNewFile
{
    TFileHandle File = NoHandle;
    QString Name;
};
// Makes the new file beside `path`, as like the record `like` (when there is one) as the
// others who know it can tell: mode, group, security. 0 or the error; a new file that
// cannot be made like the record is discarded with an error.
int MakeNewFile(const QString& path, const TRecordLook* like, TNewFile& made);
// Puts the whole new file in place of `path`: over it where `replace`, else only where
// nothing has the name (NameTakenError then). 0 or the error.
int PutInPlace(TNewFile& made, const QString& path, bool replace);
// Closes a new file once in place, and puts its name on the disk itself.
void CloseNewFile(TNewFile& made, const QString& path);
// Closes a new file that is not in place, and removes it.
void DiscardNewFile(TNewFile& made);
// Removes `candidate`, a name of the save's form, when it is a save's leftover: a plain
// file of ours, no larger than a record and not held by a save running now, with one name,
// or two where a save killed half way through naming it as the record at `path` left both.
void RemoveIfLeftover(const QString& candidate, const QString& path, qint64 size);
// Removes the record's name: 0 or the error.
int RemoveRecord(const QString& path);

// A lock on the record itself, for folders that take no lock file: held until released,
// shared with no other lock of the record, never in the way of a write. NoHandle with `error`.
TFileHandle LockRecord(const QString& path, int& error);
void UnlockRecord(TFileHandle lock);

// Test hooks of the save, on both systems: each step that changes a file on the disk calls
// SaveStepHook first, when it is set; an error it gives is taken as the step's failure.
enum class TSaveStep {
    Lock,
    RemoveLeftover,
    MakeNewFile,
    Write,
    Truncate,
    Flush,
    PutInPlace,
    Restore,
    RemoveRecord,
    Unlock,
};
extern int (*SaveStepHook)(TSaveStep step);
#ifndef Q_OS_WIN
// Whether a save may make its new file without a name where the file system allows it; the
// tests turn it off to follow the named way of file systems that do not. Windows has no such
// files.
extern bool UnnamedNewFiles;
#endif
// How old a lock file must be before a save takes it for one left by a save killed before it
// wrote its maker's name into it (one whose maker is gone is taken at once); tests shorten it.
extern int SaveLockStaleMs;
// Calls the hook: 0 or the error it gives.
int SaveStep(TSaveStep step);
