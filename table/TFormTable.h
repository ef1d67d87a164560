// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TFormTable: the main window's game table: the green playing surface with its piles, the
// "Turn!" button, the victory display, the status bar, the three timers, the card pictures,
// and every handler of a game. The application's main window derives from it.
#pragma once

#include "Move.h"
#include "Rules.h"
#include "TImageList.h"
#include "TImageVesk.h"

#include <QMainWindow>
#include <QPointer>

class QTimer;
class TBevelPanel;
class TShadowLabel;
class TShape;
class TSpeedButton;
class TStatusBar;

class TFormTable : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormTable(QWidget* parent = nullptr);
    ~TFormTable() override;

    TBevelPanel* PanelGioco;
    TShadowLabel* LbVinto;
    TImage* ImageVinto;
    TShape* ShapeCartaMazzo;
    TShape* ShapeMazzo;
    TSpeedButton* BtnGiraMazzo;
    TStatusBar* StatusBar;
    QTimer* Timer;      // the deferred release
    QTimer* TimerTempo; // the game clock
    QTimer* TimerVinto; // the victory celebration
    TImageList ImageList;

    // The deal.
    void Nuovapartita1Click();
    // The deferred release.
    void TimerTimer();
    // Progress display.
    void UpdateStatus();
    void TimerTempoTimer();
    void ShowVictory();
    void TimerVintoTimer();
    // Stock and waste. Each handler of a move reports what it did, to its caller and by Moved.
    TMove MazzoClick(TImage* sender);
    TMove BtnGiraMazzoClick();
    // Dragging and pairing.
    void ImageMouseDown(TImage* sender, Qt::MouseButton button, QPoint at);
    void ImageMouseMove(TImage* sender, QPoint at);
    void ImageMouseUp(TImage* sender, Qt::MouseButton button, QPoint at);
    void SlideBack(TImageVesk* card);
    TMove DropCard(TImageVesk* dropped, QPoint at);
    // Turning, tens and waste pairs.
    TMove ImageClick(TImage* sender);
    TMove ImageDblClick(TImage* sender);

    // The top waste card and the one beneath it, or none.
    TImageVesk* TopWasteImage() const;
    TImageVesk* WasteImageBeneath() const;
    // Input on the table waits while a deal or a slide-back runs or a card is held.
    bool InputWaits() const;

signals:
    // A handler has made a move: once per move, whatever the input.
    void Moved(const TMove& move);
    // The keyboard focus was on a place that has left the table (eliminated, released with the
    // old table, "Turn!" hidden) and stays there until someone gives it a new one.
    void FocusLeftTable();

protected:
    bool focusNextPrevChild(bool next) override;

    // Statistics: the main window counts the game on the table.
    virtual void CountLostGame() {}
    virtual void CountWonGame() {}
    // A close that arrives while a deal places its cards waits for the deal's next pause,
    // where the deal carries it out; true when the close was put off that way.
    bool PutOffCloseDuringDeal();
    // Reports a move to everyone who hears of the table's moves, and returns it.
    TMove Report(const TMove& move);

private:
    void CreateControls();
    TImageVesk* NewCardImage(const QString& name, QPoint at, int cardNumber);
    TImageVesk* NewStockImage();
    void ShowCard(TImageVesk* card, int cardNumber);
    void MakePlayable(TImageVesk* card);
    void RequestRelease(TImageVesk* card);
    void CarryOutPendingReleases();
    TImageVesk* FindWasteImage(int k) const;
    void ReleaseWasteImages();
    void ReleasePyramid();
    void ReleasePyramidCard(TSlot slot);
    void ReleaseStockImage();
    void RemoveEliminatedCard(TImageVesk* card, const TPlace& place);
    void RemoveTopWasteEntry();
    TMove CardsEliminated(TMove move, const TPyramid& before);
    void ClearDisplayForDeal();
    void ReleaseOldTable();
    bool DealPyramid();
    void StartGame();
    bool DealPauseClosed();
    bool ClosedDuringDeal(bool oldGameCounted);

    int m_slides = 0; // slide-backs running

    bool m_closeAfterDeal = false; // a close waits for the deal's next pause
    bool m_dealCloses = false;     // the deal is carrying out that close
};
