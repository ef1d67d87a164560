// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's counters, the game clock, and the victory display with its celebration.
#include "TFormTable.h"

#include "Cards.h"
#include "DateTime.h"
#include "GameState.h"
#include "Layout.h"
#include "Seams.h"
#include "StatusText.h"
#include "TShadowLabel.h"
#include "TStatusBar.h"
#include "WindowLook.h"

#include <QPainter>
#include <QTimer>

void TFormTable::UpdateStatus()
{
    StatusBar->SetPanelText(EliminatedPanel, EliminatedText(EliminatedCount));
    StatusBar->SetPanelText(RemainsPanel, RemainsText(HiddenCount));
    StatusBar->SetPanelText(InPackPanel, InPackText(int(StockList.size()) - WasteCount));
    StatusBar->SetPanelText(TurnsPanel, TurnsText(TurnCount));
}

// The clock is computed from StartTime at every tick, so a late tick never makes it drift.
void TFormTable::TimerTempoTimer()
{
    StatusBar->SetPanelText(ClockPanel,
                            TimeText(ElapsedText(Seams::Now() - StartTime, QLocale::system())));
}

void TFormTable::ShowVictory()
{
    CountWonGame();
    TimerTempo->stop();
    const QSize surface = ImageVinto->size();
    if (ImageVinto->Picture().isNull()) {
        const qreal ratio = ImageVinto->devicePixelRatioF();
        QPixmap picture(surface * ratio);
        picture.setDevicePixelRatio(ratio);
        ImageVinto->SetPicture(picture);
    }
    ImageVinto->Fill(TableGreen);
    ImageVinto->show();
    ImageVinto->raise();
    LbVinto->show();
    LbVinto->raise();
    TimerVinto->start();
    Won = true;
}

// Each tick scatters one more card face at random over the surface, under the caption.
void TFormTable::TimerVintoTimer()
{
    // Any of the faces, never the back, wholly inside the surface.
    const int p = Seams::Random(CardCount);
    const int x = Seams::Random(ImageVinto->width() - CardWidth + 1);
    const int y = Seams::Random(ImageVinto->height() - CardHeight + 1);
    const QPixmap& face = ImageList.Picture(p);
    const QRect area(QPoint(x, y), ImageList.Size());
    ImageVinto->Draw([&](QPainter& painter) { painter.drawPixmap(area.topLeft(), face); }, area);
}
