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
        if (m_closeAfterDeal)
            return FinishAbortedDeal(false);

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
                if (DealPauseAborted())
                    return FinishAbortedDeal(true);
            }
        for (int c = 1; c <= Rows; ++c) {
            const int n = PoolList.takeFirst();
            TImageVesk* card = NewCardImage(PyramidName(Rows, c), SlotPos[Rows][c], n);
            Slots[Rows][c] = card;
            MakePlayable(card);
            if (DealPauseAborted())
                return FinishAbortedDeal(true);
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

bool TFormTable::DealPauseAborted()
{
    PauseThenProcess(DealPause);
    return m_closeAfterDeal;
}

// The window was asked to close while the deal ran: it closes now. Once the old game has
// been counted, there is no game on the table that a close could count again.
void TFormTable::FinishAbortedDeal(bool oldGameCounted)
{
    if (oldGameCounted) {
        NoGame = true;
        Won = false;
    }
    Dealing = false;
    m_closeAfterDeal = false;
    close();
}
