// Placeholder until the statistics file lands.
#include "Stats.h"

TStats Stats{};

QString StatsPath(const QString& startDir)
{
    return startDir + QStringLiteral("/statistiche.dat");
}

void LoadStats(const QString&)
{
    Stats.fill(0);
}

void CountLostGame(bool noGame, bool won, int eliminatedCount)
{
    if (!noGame && !won) {
        ++Stats[1];
        ++Stats[2 + eliminatedCount];
    }
}

void CountWonGame(int eliminatedCount)
{
    ++Stats[0];
    ++Stats[2 + eliminatedCount];
}

bool SaveStats(const QString&)
{
    return true;
}

void ResetStats(const QString&)
{
    Stats.fill(0);
}
