// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's controls and the helpers its handlers share: creating card images, giving
// them pictures and handlers, and releasing them.
#include "TFormTable.h"

#include "Cards.h"
#include "GameState.h"
#include "Layout.h"
#include "StatusText.h"
#include "TBevelPanel.h"
#include "TShadowLabel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TStatusBar.h"
#include "WindowLook.h"

#include <QApplication>
#include <QTimer>

namespace {

const QColor FrameGreen(0, 100, 0);

QStringList CardSources()
{
    QStringList sources;
    for (int n = 1; n <= CardCount; ++n)
        sources << QStringLiteral(":/cards/card%1.svg").arg(n, 2, 10, QLatin1Char('0'));
    sources << QStringLiteral(":/cards/back.svg");
    return sources;
}

QTimer* NewTimer(int interval, QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(interval);
    return timer;
}

} // namespace

TFormTable::TFormTable(QWidget* parent)
    : QMainWindow(parent), ImageList(QSize(CardWidth, CardHeight), CardSources())
{
    CreateControls();
    Timer = NewTimer(ReleaseInterval, this);
    TimerTempo = NewTimer(ClockInterval, this);
    TimerVinto = NewTimer(CelebrationInterval, this);
    connect(Timer, &QTimer::timeout, this, &TFormTable::TimerTimer);
    connect(TimerTempo, &QTimer::timeout, this, &TFormTable::TimerTempoTimer);
    connect(TimerVinto, &QTimer::timeout, this, &TFormTable::TimerVintoTimer);
}

TFormTable::~TFormTable()
{
    PendingRelease.clear();
    ClearTableRefs();
}

void TFormTable::CreateControls()
{
    PanelGioco = new TBevelPanel(TableGreen, GoldenBevel, 2, this);
    PanelGioco->setObjectName(QStringLiteral("PanelGioco"));
    PanelGioco->setFixedSize(TableSize);
    setCentralWidget(PanelGioco);

    LbVinto = new TShadowLabel(tr("You win !!!"), QColor(0, 64, 0), 2, PanelGioco);
    LbVinto->setObjectName(QStringLiteral("LbVinto"));
    LbVinto->setGeometry(VictoryRect);
    QFont caption(QStringLiteral("Arial"));
    caption.setBold(true);
    caption.setPixelSize(48);
    LbVinto->setFont(caption);
    QPalette orange = LbVinto->palette();
    orange.setColor(QPalette::WindowText, MarkOrange);
    LbVinto->setPalette(orange);
    LbVinto->hide();

    ImageVinto = new TImage(PanelGioco);
    ImageVinto->setObjectName(QStringLiteral("ImageVinto"));
    ImageVinto->setGeometry(VictoryRect);
    //: what a screen reader calls the picture shown after a win
    ImageVinto->setAccessibleName(tr("Victory"));
    ImageVinto->SetTransparent(false);
    ImageVinto->hide();

    ShapeCartaMazzo = new TShape(TableGreen, FrameGreen, 2, PanelGioco);
    ShapeCartaMazzo->setObjectName(QStringLiteral("ShapeCartaMazzo"));
    ShapeCartaMazzo->setGeometry(QRect(WasteFramePos, PileFrameSize));
    ShapeMazzo = new TShape(TableGreen, FrameGreen, 2, PanelGioco);
    ShapeMazzo->setObjectName(QStringLiteral("ShapeMazzo"));
    ShapeMazzo->setGeometry(QRect(StockFramePos, PileFrameSize));

    //: the button that puts the waste back on the stock, face down
    BtnGiraMazzo = new TSpeedButton(tr("Turn!"), PanelGioco);
    BtnGiraMazzo->setObjectName(QStringLiteral("BtnGiraMazzo"));
    BtnGiraMazzo->setGeometry(TurnButtonRect);
    BtnGiraMazzo->hide();
    connect(BtnGiraMazzo, &TSpeedButton::clicked, this, &TFormTable::BtnGiraMazzoClick);

    StatusBar = new TStatusBar(StatusPanels, StatusPanelWidth, this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    setStatusBar(StatusBar);
}

// A card image on the table: transparent, sized to its picture, above every image before it.
TImageVesk* TFormTable::NewCardImage(const QString& name, QPoint at, int cardNumber)
{
    auto* card = new TImageVesk(PanelGioco);
    card->setObjectName(name);
    card->SetTransparent(true);
    card->SetAutoSize(true);
    card->move(at);
    ShowCard(card, cardNumber);
    card->show();
    return card;
}

TImageVesk* TFormTable::NewStockImage()
{
    TImageVesk* stock = NewCardImage(StockName, StockCardPos, -1);
    stock->FaceTag = StockTag;
    stock->OnClick = [this](TImage* sender) { MazzoClick(sender); };
    return stock;
}

// Shows card n face up, or the back for -1 (a face-down pyramid card until told otherwise).
void TFormTable::ShowCard(TImageVesk* card, int cardNumber)
{
    card->CardNumber = cardNumber;
    card->FaceTag = cardNumber > 0 ? FaceTagOf(cardNumber) : FaceDownTag;
    card->SetPicture(ImageList.Picture(cardNumber > 0 ? cardNumber - 1 : BackPicture));
}

void TFormTable::MakePlayable(TImageVesk* card)
{
    card->OnClick = nullptr;
    card->OnMouseDown = [this](TImage* s, Qt::MouseButton b, QPoint p) { ImageMouseDown(s, b, p); };
    card->OnMouseMove = [this](TImage* s, QPoint p) { ImageMouseMove(s, p); };
    card->OnMouseUp = [this](TImage* s, Qt::MouseButton b, QPoint p) { ImageMouseUp(s, b, p); };
    card->OnDblClick = [this](TImage* s) { ImageDblClick(s); };
}

TImageVesk* TFormTable::FindWasteImage(int k) const
{
    return PanelGioco->findChild<TImageVesk*>(WasteName(k), Qt::FindDirectChildrenOnly);
}

TImageVesk* TFormTable::TopWasteImage() const
{
    return WasteCount > 0 ? FindWasteImage(WasteCount) : nullptr;
}

TImageVesk* TFormTable::WasteImageBeneath() const
{
    return WasteCount > 1 ? FindWasteImage(WasteCount - 1) : nullptr;
}

void TFormTable::ReleaseWasteImages()
{
    for (int k = 1; k <= WasteCount; ++k)
        if (TImageVesk* waste = FindWasteImage(k))
            waste->Release();
}

void TFormTable::ReleasePyramid()
{
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c)
            ReleasePyramidCard({r, c});
}

void TFormTable::ReleasePyramidCard(TSlot slot)
{
    TCardRef& cell = Slots[slot.Row][slot.Column];
    if (cell)
        cell->Release();
    cell.clear();
}

void TFormTable::ReleaseStockImage()
{
    if (StockImage)
        StockImage->Release();
    StockImage.clear();
}

// An eliminated card leaves at once: a pyramid card with its slot, the top waste card with
// its entry.
void TFormTable::RemoveEliminatedCard(TImageVesk* card, const TPlace& place)
{
    if (place.Pile == TPile::Pyramid)
        return ReleasePyramidCard({place.Row, place.Column});
    card->Release();
    RemoveTopWasteEntry();
}

// Hands a card to the release timer. A waste card gives up its name now: the next draw
// may need it before the timer ticks.
void TFormTable::RequestRelease(TImageVesk* card)
{
    PendingRelease.push_back({card, card->objectName()});
    if (PlaceOfName(card->objectName()).Pile == TPile::Waste)
        card->setObjectName(QString());
    Timer->start();
}

// Releases every card handed to the timer; a stock image or slot that already holds a
// newer image is left alone.
void TFormTable::CarryOutPendingReleases()
{
    const std::vector<TPendingRelease> pending = std::exchange(PendingRelease, {});
    for (const TPendingRelease& request : pending) {
        TImageVesk* card = request.Image;
        if (!card)
            continue;
        const TPlace place = PlaceOfName(request.Name);
        if (place.Pile == TPile::Stock && StockImage == card)
            StockImage.clear();
        if (place.Pile == TPile::Pyramid && Slots[place.Row][place.Column] == card)
            Slots[place.Row][place.Column].clear();
        card->Release();
    }
}

void TFormTable::TimerTimer()
{
    CarryOutPendingReleases();
    Timer->stop();
    Dragging = false;
}

bool TFormTable::InputWaits() const
{
    return Dealing || m_slides > 0 || Dragging;
}

// A focused place that leaves the table comes here; the focus waits on it for the keyboard
// play to find it a new place once the move is over, as a listener hears neither the place
// that goes nor a card leaving with it.
bool TFormTable::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->isVisible() || !PanelGioco->isAncestorOf(focus))
        return QMainWindow::focusNextPrevChild(next);
    emit FocusLeftTable();
    return true;
}

TMove TFormTable::Report(const TMove& move)
{
    emit Moved(move);
    return move;
}
