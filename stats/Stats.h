// The lifetime statistics: games won, games lost, and how many finished games ended with
// each number of eliminated cards; kept in a 172-byte file in the start folder.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

using TStats = std::array<std::int32_t, 43>;
extern TStats Stats;

QString StatsPath(const QString& startDir);
void LoadStats(const QString& startDir);
void CountLostGame(bool noGame, bool won, int eliminatedCount);
void CountWonGame(int eliminatedCount);
// Writes the record; false when a write failed after the file was opened (the error has
// been shown), in which case the window must stay open.
bool SaveStats(const QString& startDir);
void ResetStats(const QString& startDir);
