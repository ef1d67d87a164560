// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stats.h"

#include "IoError.h"
#include "StatsFile.h"

#include <QFile>
#include <QFileInfo>

TStats Stats{};

namespace {

// True when the file was there at start but could not be opened: its statistics were never
// read, so a save must not replace them with this run's.
bool KeepStatsFile = false;

// One more, wrapping from the largest value to the smallest as the file's integers do,
// without a signed overflow.
void AddOne(std::int32_t& entry)
{
    entry = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry) + 1u);
}

bool ValidCount(int eliminatedCount)
{
    return eliminatedCount >= 0 && eliminatedCount <= MaxEliminatedCount;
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
    const TFileRead read = ReadFileStart(StatsPath(startDir), StatsFileSize);
    KeepStatsFile = read.Open == TOpenResult::Failed;
    if (read.Open != TOpenResult::Opened)
        return;
    Stats = StatsFromBytes(read.Bytes);
    if (read.Error != 0)
        ShowIoError(IoErrorText(read.Error));
    else if (read.Bytes.size() < StatsFileSize)
        ShowIoError(ReadBeyondEndText());
}

bool SaveStats(const QString& startDir, const TStats& record)
{
    if (KeepStatsFile)
        return true;
    const TFileWrite write = ReplaceFile(StatsPath(startDir), StatsToBytes(record));
    if (write.Result != TReplaceResult::WriteFailed)
        return true;
    ShowIoError(IoErrorText(write.Error));
    return false;
}

void ResetStats(const QString& startDir)
{
    Stats.fill(0);
    const QFileInfo file(StatsPath(startDir));
    // Removing a link would leave the file it leads to with the old figures, and the next save
    // would start a second record here: the link stays, and its file holds the cleared record.
    if (!file.isSymLink())
        QFile::remove(file.filePath());
    else if (file.exists())
        ReplaceFile(file.filePath(), StatsToBytes(Stats));
    KeepStatsFile = false; // the player chose to drop the earlier statistics
}
