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
constexpr int DealPause = 50;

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
    {
        TDealGuard guard;
        TimerVinto->stop();
        LbVinto->hide();
        LbVinto->lower();
        ImageVinto->hide();
        ImageVinto->lower();
        TimerTempo->stop();
        StatusBar->ClearPanels();
        BtnGiraMazzo->hide();
        ProcessMessages();
        if (ClosedDuringDeal(false))
            return;

        CountLostGame();
        const TDeck deck = ShuffledDeck(Seams::Random);
        StockList = QList<int>(deck.begin(), deck.begin() + 12);
        PoolList = QList<int>(deck.begin() + 12, deck.end());

        // Whatever waits for the release timer belongs to the old table.
        CarryOutPendingReleases();
        ReleaseWasteImages();
        if (StockImage) {
            StockImage->Release();
            StockImage.clear();
        }
        ImageList.SetDevicePixelRatio(PanelGioco->devicePixelRatioF());
        StockImage = NewStockImage();
        ReleasePyramid();

        for (int r = 1; r < Rows; ++r)
            for (int c = 1; c <= r; ++c) {
                TImageVesk* card = NewCardImage(PyramidName(r, c), SlotPos[r][c], -1);
                Slots[r][c] = card;
                card->OnClick = [this](TImage* sender) { ImageClick(sender); };
                if (DealPauseClosed())
                    return;
            }
        for (int c = 1; c <= Rows; ++c) {
            const int n = PoolList.takeFirst();
            TImageVesk* card = NewCardImage(PyramidName(Rows, c), SlotPos[Rows][c], n);
            Slots[Rows][c] = card;
            MakePlayable(card);
            if (DealPauseClosed())
                return;
        }

        WasteCount = 0;
        EliminatedCount = 0;
        TurnCount = 0;
        HiddenCount = 33;
        StatusBar->SetPanelText(0, EliminatedText(0));
        StatusBar->SetPanelText(1, RemainsText(33));
        StatusBar->SetPanelText(2, InPackText(12));
        StatusBar->SetPanelText(3, TurnsText(0));
        StatusBar->SetPanelText(4, StartingTimeText);
        StartTime = Seams::Now();
        TimerTempo->start();
        NoGame = false;
        Won = false;
        Dragging = false; // a card held as the deal began went with the old table
    }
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
