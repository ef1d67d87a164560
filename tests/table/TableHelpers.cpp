#include "TableHelpers.h"

#include "Cards.h"
#include "GameState.h"
#include "Random.h"
#include "Seams.h"
#include "TBevelPanel.h"

#include <QApplication>

TDeck DeckOf(unsigned seed)
{
    RandSeed(seed);
    return ShuffledDeck(RandomBelow);
}

unsigned SeedWhere(const std::function<bool(const TDeck&)>& test)
{
    for (unsigned seed = 1;; ++seed)
        if (test(DeckOf(seed)))
            return seed;
}

int ValueOf(int n)
{
    return CardValue(n);
}

int Row7Column(const TDeck& deck, const std::function<bool(int)>& test)
{
    for (int c = 1; c <= 7; ++c)
        if (test(deck[11 + c]))
            return c;
    return 0;
}

int CountImages(const QString& prefix)
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (TImageVesk* image : top->findChildren<TImageVesk*>())
            if (!image->IsReleased() && image->objectName().startsWith(prefix))
                ++count;
    return count;
}
