// Helpers of the table tests: decks of given seeds, and finding a seed whose deal
// puts the cards a test needs where it needs them.
#pragma once

#include "Shuffle.h"

#include <QPoint>
#include <functional>

class TImageVesk;

TDeck DeckOf(unsigned seed);
// The first seed from 1 up whose deck satisfies the test.
unsigned SeedWhere(const std::function<bool(const TDeck&)>& test);
// Card n's value, 1 to 10.
int ValueOf(int n);
// The row-7 column (1 to 7) of the first card of the deck's row 7 satisfying the test, or 0.
int Row7Column(const TDeck& deck, const std::function<bool(int card)>& test);
// Counts the live card images of the table whose names start with the prefix.
int CountImages(const QString& prefix);
