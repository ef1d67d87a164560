// The statistics file on disk: reading the start of an existing file, and replacing a file
// whole by writing the new contents beside it and renaming them into place, with the
// system's error codes kept for the error texts.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

// Puts `bytes` in place of the file at `path` in one step: the file is either left as it was
// or holds all of them. NotCreated when the file cannot be written (not a regular file, no
// write access) or the new contents cannot be created beside it.
TFileWrite ReplaceFile(const QString& path, QByteArrayView bytes);

// Writes all of `bytes` to an open file; 0, or the system's error code. A write that takes
// nothing without naming an error means the disk is full.
int WriteAll(int fd, QByteArrayView bytes);
