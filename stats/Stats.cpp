// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stats.h"

#include "IoError.h"
#include "StatsFile.h"

#include <QCoreApplication>

TStats Stats{};

namespace {

// True when the file was there at start but could not be opened: its statistics were never
// read, so a save must not replace them with this run's.
bool KeepStatsFile = false;

// The record as this run last read it from the file or wrote it there (zeros after a reset):
// what Stats holds beyond it was counted by this run.
TStats LoadedStats{};

// What the file holds now, with what this run counted since it last read or wrote the file
// added: another copy of the game may have saved in between.
TStats Merged(const TStats& current, const TStats& record)
{
    TStats merged;
    for (std::size_t i = 0; i < merged.size(); ++i)
        merged[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(current[i]) +
                                              static_cast<std::uint32_t>(record[i]) -
                                              static_cast<std::uint32_t>(LoadedStats[i]));
    return merged;
}

// The system's reason for a failed read or write of the record, in a sentence that names the
// record wherever the language says so; English gives the reason alone.
QString ReadFailure(const QString& reason)
{
    //: the error box at start when the statistics could not be read; %1 is the system's
    //: reason, as in "Read beyond end of file". A language may say what failed and name the
    //: file, statistiche.dat, whose name is the same in every language
    return QCoreApplication::translate("StatsFile", "%1", "reading").arg(reason);
}

QString WriteFailure(const QString& reason)
{
    //: the error box when the statistics could not be saved; %1 is the system's reason, as in
    //: "Disk full". A language may say what failed and name the file, statistiche.dat
    return QCoreApplication::translate("StatsFile", "%1", "writing").arg(reason);
}

// The record to write over the file as it is now; a file that cannot be read is replaced
// with this run's record as it stands.
TStats RecordToWrite(const TFileRead& current, const TStats& record)
{
    switch (current.Open) {
    case TOpenResult::Opened:
        return current.Error == 0 ? Merged(StatsFromBytes(current.Bytes), record) : record;
    case TOpenResult::Missing:
        return Merged(TStats{}, record);
    case TOpenResult::Failed:
        break;
    }
    return record;
}

// One more, wrapping from the largest value to the smallest as the file's integers do,
// without a signed overflow.
void AddOne(std::int32_t& entry)
{
    entry = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry) + 1u);
}

void TakeOne(std::int32_t& entry)
{
    entry = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry) - 1u);
}

bool ValidCount(int eliminatedCount)
{
    return eliminatedCount >= 0 && eliminatedCount <= MaxEliminatedCount;
}

// Takes back what AddLostGame counted.
void RemoveLostGame(TStats& record, bool noGame, bool won, int eliminatedCount)
{
    if (noGame || won || !ValidCount(eliminatedCount))
        return;
    TakeOne(record[LostEntry]);
    TakeOne(record[EliminatedEntry(eliminatedCount)]);
}

} // namespace

QString StatsPath(const QString& startDir)
{
    return startDir + QStringLiteral("/statistiche.dat");
}

QByteArray StatsToBytes(const TStats& record)
{
    QByteArray bytes(StatsFileSize, '\0');
    for (int i = 0; i < StatsFileSize; ++i) {
        const auto entry = static_cast<std::uint32_t>(record[i / StatsEntrySize]);
        bytes[i] = static_cast<char>(entry >> (8 * (i % StatsEntrySize)) & 0xFF);
    }
    return bytes;
}

TStats StatsFromBytes(QByteArrayView bytes)
{
    std::array<std::uint32_t, StatsEntryCount> entries{};
    const qsizetype used = std::min<qsizetype>(bytes.size(), StatsFileSize);
    for (qsizetype i = 0; i < used; ++i)
        entries[i / StatsEntrySize] |= std::uint32_t(std::uint8_t(bytes[i]))
                                       << (8 * (i % StatsEntrySize));
    TStats record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::int32_t>(entries[i]);
    return record;
}

void AddLostGame(TStats& record, bool noGame, bool won, int eliminatedCount)
{
    if (noGame || won || !ValidCount(eliminatedCount))
        return;
    AddOne(record[LostEntry]);
    AddOne(record[EliminatedEntry(eliminatedCount)]);
}

void AddWonGame(TStats& record, int eliminatedCount)
{
    if (!ValidCount(eliminatedCount))
        return;
    AddOne(record[WonEntry]);
    AddOne(record[EliminatedEntry(eliminatedCount)]);
}

void LoadStats(const QString& startDir)
{
    Stats.fill(0);
    LoadedStats.fill(0);
    const TFileRead read = ReadFileStart(StatsPath(startDir), StatsFileSize);
    KeepStatsFile = read.Open == TOpenResult::Failed;
    if (read.Open != TOpenResult::Opened)
        return;
    Stats = LoadedStats = StatsFromBytes(read.Bytes);
    if (read.Error != 0)
        ShowIoError(ReadFailure(IoErrorText(read.Error)));
    else if (read.Bytes.size() < StatsFileSize)
        ShowIoError(ReadFailure(ReadBeyondEndText()));
}

TSaveResult SaveStats(const QString& startDir, TStats& record)
{
    if (KeepStatsFile)
        return {};
    TStats written = record;
    const TFileWrite write =
        UpdateFile(StatsPath(startDir), StatsFileSize, [&](const TFileRead& current) {
            written = RecordToWrite(current, record);
            return StatsToBytes(written);
        });
    switch (write.Result) {
    case TReplaceResult::Replaced:
        record = LoadedStats = written;
        return {};
    case TReplaceResult::WriteFailed:
        return {WriteFailure(IoErrorText(write.Error)), true};
    case TReplaceResult::NotCreated:
    case TReplaceResult::NameTaken:
        break;
    }
    return {WriteFailure(IoErrorText(write.Error)), false};
}

TSaveResult SaveStatsKeepingGame(const QString& startDir, bool noGame, bool won,
                                 int eliminatedCount)
{
    TStats record = Stats;
    AddLostGame(record, noGame, won, eliminatedCount);
    const TSaveResult result = SaveStats(startDir, record);
    if (result.Error.isEmpty()) {
        Stats = record; // what the file holds, with what other copies added
        RemoveLostGame(Stats, noGame, won, eliminatedCount);
    }
    return result;
}

void ResetStats(const QString& startDir)
{
    Stats.fill(0);
    LoadedStats.fill(0); // from now on: what another copy counted before stays cleared too
    ClearFile(StatsPath(startDir), StatsToBytes(Stats));
    KeepStatsFile = false; // the player chose to drop the earlier statistics
}
