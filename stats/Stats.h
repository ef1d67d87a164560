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

// Entry 0: games won; 1: games lost; 2 + k: finished games that ended with k cards eliminated.
using TStats = std::array<std::int32_t, 43>;
inline constexpr int StatsFileSize = 172;

extern TStats Stats;

QString StatsPath(const QString& startDir);
// The file's bytes: the entries in index order, each 4 bytes little-endian.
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
// Replaces the file with the record. False when the write failed (the error has been
// shown): the file is then as it was, or, where it had to be written in place, holds at most
// the bytes written before the failure. A file that cannot be written, or one that was there
// at start but could not be opened, is left alone without a message.
bool SaveStats(const QString& startDir, const TStats& record = Stats);
// Clears Stats and deletes the file.
void ResetStats(const QString& startDir);
