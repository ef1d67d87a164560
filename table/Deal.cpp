// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// "New game": count the game on the table, shuffle, clear the old table and deal the
// stock and the pyramid card by card.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Messages.h"
#include "Seams.h"
#include "Shuffle.h"
#include "StatusText.h"
#include "TBevelPanel.h"
#include "TShadowLabel.h"
#include "TSpeedButton.h"
#include "TStatusBar.h"

#include <QTimer>

namespace {
// Marks a deal as running for as long as the handler runs.
struct TDealGuard
{
    TDealGuard() { Dealing = true; }
    ~TDealGuard() { Dealing = false; }
};
} // namespace

void TFormTable::Nuovapartita1Click()
{
    if (Dealing)
        return; // a second deal would count the same game again and replace our images
    const TDealGuard guard;
    ClearDisplayForDeal();
    ProcessMessages();
    if (ClosedDuringDeal(false))
        return;
    const bool lostCounted = !NoGame && !Won; // what CountLostGame counts
    CountLostGame();
    const TDeck deck = ShuffledDeck(Seams::Random);
    StockList = QList<int>(deck.begin(), deck.begin() + StockCards);
    PoolList = QList<int>(deck.begin() + StockCards, deck.end());
    ReleaseOldTable();
    ImageList.SetDevicePixelRatio(PanelGioco->devicePixelRatioF());
    StockImage = NewStockImage();
    ReleasePyramid();
    if (DealPyramid()) {
        StartGame();
        Report({.Kind = TMoveKind::Dealt, .LostCounted = lostCounted});
    }
}

// The victory display, the clock, the status texts and "Turn!" go before the cards do.
void TFormTable::ClearDisplayForDeal()
{
    TimerVinto->stop();
    LbVinto->hide();
    LbVinto->lower();
    ImageVinto->hide();
    ImageVinto->lower();
    TimerTempo->stop();
    StatusBar->ClearPanels();
    BtnGiraMazzo->hide();
}

void TFormTable::ReleaseOldTable()
{
    CarryOutPendingReleases(); // whatever waits for the release timer belongs to the old table
    ReleaseWasteImages();
    ReleaseStockImage();
}

// Rows 1 to 6 face down, then row 7 face up from the pool, each card drawn before the next
// is placed; false when the window closed meanwhile.
bool TFormTable::DealPyramid()
{
    for (int r = 1; r < Rows; ++r)
        for (int c = 1; c <= r; ++c) {
            TImageVesk* card = NewCardImage(PyramidName(r, c), SlotPos[r][c], -1);
            Slots[r][c] = card;
            card->OnClick = [this](TImage* sender) { ImageClick(sender); };
            if (DealPauseClosed())
                return false;
        }
    for (int c = 1; c <= Rows; ++c) {
        TImageVesk* card =
            NewCardImage(PyramidName(Rows, c), SlotPos[Rows][c], PoolList.takeFirst());
        Slots[Rows][c] = card;
        MakePlayable(card);
        if (DealPauseClosed())
            return false;
    }
    return true;
}

// The counters of a fresh game, its status texts, and the clock from now.
void TFormTable::StartGame()
{
    WasteCount = 0;
    EliminatedCount = 0;
    TurnCount = 0;
    HiddenCount = FaceDownCards + StockCards;
    UpdateStatus();
    StatusBar->SetPanelText(ClockPanel, StartingTimeText());
    StartTime = Seams::Now();
    TimerTempo->start();
    NoGame = false;
    Won = false;
    Dragging = false; // a card held as the deal began went with the old table
}

bool TFormTable::DealPauseClosed()
{
    PauseThenProcess(DealPause);
    return ClosedDuringDeal(true);
}

bool TFormTable::PutOffCloseDuringDeal()
{
    if (!Dealing || m_dealCloses)
        return false;
    m_closeAfterDeal = true;
    return true;
}

// Carries out a close asked for during the deal; true when the window closed. Once the
// old game has been counted, the table holds no game that the close could count again. A
// refused close (the statistics could not be written) leaves the window open, and the deal
// goes on to lay out a whole new game.
bool TFormTable::ClosedDuringDeal(bool oldGameCounted)
{
    if (!m_closeAfterDeal)
        return false;
    m_closeAfterDeal = false;
    const bool noGame = NoGame;
    NoGame = noGame || oldGameCounted;
    m_dealCloses = true;
    const bool closed = close();
    m_dealCloses = false;
    if (!closed)
        NoGame = noGame;
    return closed;
}
