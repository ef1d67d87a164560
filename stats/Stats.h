// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The lifetime statistics: games won, games lost, and how many finished games ended with
// each number of eliminated cards; kept in a 172-byte file in the start folder.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

// The record's entries: games won, games lost, then for each number of eliminated cards from
// none to the whole deck, the finished games that ended with that many cards eliminated.
inline constexpr int WonEntry = 0;
inline constexpr int LostEntry = 1;
// The most cards a game can eliminate: the deck's 40.
inline constexpr int MaxEliminatedCount = 40;
constexpr int EliminatedEntry(int eliminatedCount)
{
    return LostEntry + 1 + eliminatedCount;
}
inline constexpr int StatsEntryCount = EliminatedEntry(MaxEliminatedCount) + 1;
using TStats = std::array<std::int32_t, StatsEntryCount>;

// In the file each entry takes 4 bytes, little-endian, in entry order.
inline constexpr int StatsEntrySize = 4;
inline constexpr int StatsFileSize = StatsEntryCount * StatsEntrySize;
static_assert(StatsFileSize == 172, "the file keeps its size");

extern TStats Stats;

QString StatsPath(const QString& startDir);
// The file's bytes.
QByteArray StatsToBytes(const TStats& record);
// The record that the bytes fill from its start, a partial last entry included; entries
// the bytes do not reach stay zero, and bytes beyond the record are not used.
TStats StatsFromBytes(QByteArrayView bytes);

// Counts the game on the table as lost in the record when there is an unfinished one, or
// as won.
void AddLostGame(TStats& record, bool noGame, bool won, int eliminatedCount);
void AddWonGame(TStats& record, int eliminatedCount);

// Fills Stats from the file, or with zeros when there is none or it cannot be opened; a
// file shorter than the record, or a failed read, is reported in the error box.
void LoadStats(const QString& startDir);

struct TSaveResult
{
    QString Error;      // the text of what failed, or nothing
    bool Retry = false; // the record could not be written this time: a later save may do better
};

// Replaces the file with the record, adding what another copy of the game saved since this
// run read the file: the file gets what it holds now plus what this run counted, and `record`
// becomes what was written. Gives the error text of a failed save: after a failed write the
// file still holds the earlier record, and a record that cannot be made at all (no folder, no
// access) is said as well. A file that was there at start but could not be opened is left
// alone without a message.
TSaveResult SaveStats(const QString& startDir, TStats& record = Stats);
// Saves the record with the game on the table counted as lost, as the close would, for a
// session that may end without a close; the game stays open: Stats does not count it, so that
// the game's real end, counted by a later save, takes the place of that count in the file.
TSaveResult SaveStatsKeepingGame(const QString& startDir, bool noGame, bool won,
                                 int eliminatedCount);
// Clears Stats and deletes the file; a link to the file stays, and the file it leads to is
// cleared instead. Later saves of this run count from the reset on.
void ResetStats(const QString& startDir);
