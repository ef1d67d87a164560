// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Probes.h"

#include "AllocCounter.h"
#include "BenchWindow.h"
#include "Cards.h"
#include "GameState.h"
#include "Random.h"
#include "Seams.h"
#include "TBevelPanel.h"
#include "TForm1.h"
#include "TPaintRecorder.h"
#include "TShadowLabel.h"
#include "TStatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Sorts its own copy, so the caller's samples keep their order. An even count gives the mean of
// the two middle values: {1, 2, 3, 10} yields 2.5, and one slow tick barely shifts the result. No
// samples yield -1, which no measured time or area can be.
double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// CPU time of the calling thread alone, so sleeps add nothing to it. Only the difference between
// two readings has a meaning: 2 s and 500,000 ns read as 2,000,500.
double ThreadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

void Print(const char* key, double value)
{
    std::printf("%s=%.2f\n", key, value);
}

// Lets the window paint what the last change asked for: what it posted (the repaint and
// its flush to the display among it) is delivered at once, without a turn of the event loop
// for timers or the display's events; waits a little for a paint that is still to come.
void FlushPaints(const TPaintRecorder& recorder)
{
    QCoreApplication::sendPostedEvents();
    // Callers reset the recorder before the change, since an earlier paint still on record would
    // end the wait here.
    if (!recorder.Painted().isEmpty())
        return;
    QCoreApplication::processEvents();
    // At most 20 sleeps of 1 ms: a change that paints nothing falls through with the recorder
    // still empty instead of hanging. The sleep itself uses no thread CPU time, which keeps it out
    // of the tick figures.
    for (int i = 0; i < 20 && recorder.Painted().isEmpty(); ++i) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

// The widget must lie inside the window. With the widget at (10, 20), a rectangle at (5, 5) in it
// comes out at (15, 25).
QRect InWindow(const QWidget* widget, const QRect& rect, const QWidget* window)
{
    return rect.translated(widget->mapTo(window, QPoint(0, 0)));
}

void DealSeeded(TForm1& form)
{
    // The window called Randomize when it was built, so the fixed seed goes in right before the
    // deal, to give repeated runs the same cards.
    RandSeed(1);
    form.Nuovapartita1Click();
    QTest::qWait(100);
}

// A plain main window with the game's chrome, over the game's own and the same size, for
// a tick measured as the game's is: what Qt's repaint and the display's flush cost without
// anything of the game around the drawing.
class TPlainWindow : public QMainWindow
{
public:
    explicit TPlainWindow(const TForm1& form)
    {
        menuBar()->addMenu(QStringLiteral("&Game"));
        setGeometry(form.geometry());
    }

    // Shows the window, then times `tick` as the probes time the game's.
    double TickMicroseconds(int ticks, const std::function<void(int)>& tick)
    {
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return -1;
        QTest::qWait(100);
        TPaintRecorder recorder(this);
        std::vector<double> cpu;
        for (int i = 0; i < ticks; ++i) {
            recorder.Reset();
            const double before = ThreadCpuMicroseconds();
            tick(i);
            FlushPaints(recorder);
            cpu.push_back(ThreadCpuMicroseconds() - before);
        }
        return Median(cpu);
    }
};

// What Qt itself allocates to move a control by the steps of the drag, outside any handler.
double ControlMoveAllocations(QWidget* card, int moves)
{
    long allocations = 0;
    for (int i = 0; i < moves; ++i) {
        // Steps 0-9 add (3, 2), 10-19 (-3, 2), 20-29 (3, -2) and 30-39 (-3, -2). After 40 steps
        // the card is back where it began, so a long run does not walk it off the table. ProbeDrag
        // moves the mouse by the same pattern, which makes the two figures comparable.
        const QPoint step((i / 10) % 2 ? -3 : 3, (i / 20) % 2 ? -2 : 2);
        AllocCounter::Start();
        card->move(card->pos() + step);
        // Stopped before the events are processed: the repaint's allocations are not part of this
        // figure.
        allocations += AllocCounter::Stop();
        QCoreApplication::processEvents();
    }
    return double(allocations) / moves;
}

} // namespace

void ProbeDrag(TForm1& form, int moves)
{
    DealSeeded(form);
    TImageVesk* card = Slots[Rows][4];
    long handlerAllocs = 0;
    const auto handler = card->OnMouseMove;
    // Wraps the game's handler to count what it allocates. Count reads the running counter without
    // stopping it, since the loop below has started it around the whole delivery; the handler's
    // share is thus also contained in the delivery figure.
    card->OnMouseMove = [&](TImage* sender, QPoint at) {
        const long before = AllocCounter::Count();
        handler(sender, at);
        handlerAllocs += AllocCounter::Count() - before;
    };
    QWindow* window = form.windowHandle();
    QPoint at = card->mapTo(&form, QPoint(28, 50));
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    TPaintRecorder recorder(&form);
    long deliveryAllocs = 0, repaintAllocs = 0, outside = 0;
    std::vector<double> painted, cardArea;
    for (int i = 0; i < moves; ++i) {
        const QRect before = InWindow(form.PanelGioco, card->geometry(), &form);
        at += QPoint((i / 10) % 2 ? -3 : 3, (i / 20) % 2 ? -2 : 2);
        recorder.Reset();
        AllocCounter::Start();
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            QEvent::MouseMove, {}, 1000 + i);
        deliveryAllocs += AllocCounter::Stop();
        AllocCounter::Start();
        FlushPaints(recorder);
        repaintAllocs += AllocCounter::Stop();
        // The area a move has to repaint: the card's old and new places, with their overlap
        // counted once. A 40 by 80 card moved by (3, 2) would give 2 * 3200 - 37 * 78 = 3514 px.
        const QRegion expected =
            QRegion(before) + InWindow(form.PanelGioco, card->geometry(), &form);
        painted.push_back(TPaintRecorder::Area(recorder.Painted()));
        cardArea.push_back(TPaintRecorder::Area(expected));
        outside += !(recorder.Painted() - expected).isEmpty();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    const double control = ControlMoveAllocations(card, moves);
    Print("drag_moves", moves);
    Print("drag_handler_allocs_per_move", double(handlerAllocs) / moves);
    Print("drag_control_move_allocs_per_move", control);
    Print("drag_handler_own_allocs_per_move", double(handlerAllocs) / moves - control);
    Print("drag_delivery_allocs_per_move", double(deliveryAllocs) / moves);
    Print("drag_repaint_allocs_per_move", double(repaintAllocs) / moves);
    Print("drag_painted_px_median", Median(painted));
    Print("drag_card_old_new_px_median", Median(cardArea));
    Print("drag_moves_painting_outside", outside);
}

void ProbeRhythm(TForm1& form)
{
    // Attached before the deal, so that it sees the cards appear. The probe's main leaves
    // Seams::Sleep alone in this mode, so the deal's own pauses are in the times.
    TPaintRecorder recorder(&form);
    RandSeed(1);
    form.Nuovapartita1Click();
    QTest::qWait(200);
    std::vector<double> placed, painted;
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= r; ++c) {
            placed.push_back(recorder.FirstShown(PyramidName(r, c)));
            painted.push_back(recorder.FirstPainted(PyramidName(r, c)));
        }
    std::vector<double> intervals, lags;
    int paintedInTime = 0;
    for (size_t k = 0; k < placed.size(); ++k) {
        // A card is in time when it is painted no earlier than it is placed and before the next
        // one is placed; 1e300 serves as the next time for the last card. Placed at 0, 50, 100 and
        // painted at 5, 120, 105, the first and last are in time, the lags are 5, 70, 5 and the
        // intervals 50, 50.
        const double next = k + 1 < placed.size() ? placed[k + 1] : 1e300;
        paintedInTime += painted[k] >= placed[k] && painted[k] < next;
        lags.push_back(painted[k] - placed[k]);
        if (k > 0)
            intervals.push_back(placed[k] - placed[k - 1]);
    }
    Print("rhythm_cards", double(placed.size()));
    Print("rhythm_painted_before_next", paintedInTime);
    Print("rhythm_total_ms", painted.back() - placed.front());
    Print("rhythm_interval_median_ms", Median(intervals));
    Print("rhythm_interval_max_ms", *std::max_element(intervals.begin(), intervals.end()));
    Print("rhythm_paint_lag_max_ms", *std::max_element(lags.begin(), lags.end()));
    Print("rhythm_scale", form.devicePixelRatioF());
}

void ProbeClock(TForm1& form, int ticks)
{
    DealSeeded(form);
    TPaintRecorder recorder(&form);
    QLabel* panel = form.StatusBar->Panel(4);
    const double start = StartTime;
    std::vector<double> painted, cpu;
    long outside = 0;
    QStringList widgets;
    for (int k = 1; k <= ticks; ++k) {
        // The time is a number of days, so k / 86400 puts it k seconds after the start, 60 ticks
        // making one minute. The clock moves on by a second per tick without any real waiting.
        Seams::Now = [start, k] { return start + k / 86400.0; };
        recorder.Reset();
        const double before = ThreadCpuMicroseconds();
        form.TimerTempoTimer();
        FlushPaints(recorder);
        cpu.push_back(ThreadCpuMicroseconds() - before);
        painted.push_back(TPaintRecorder::Area(recorder.Painted()));
        outside += !(recorder.Painted() - InWindow(panel, panel->rect(), &form)).isEmpty();
        for (const QString& name : recorder.PaintedWidgets())
            if (!widgets.contains(name))
                widgets << name;
    }
    Print("clock_ticks", ticks);
    Print("clock_painted_px_median", Median(painted));
    Print("clock_panel_px", double(panel->width()) * panel->height());
    Print("clock_ticks_painting_outside", outside);
    Print("clock_tick_cpu_us_median", Median(cpu));
    TPlainWindow plain(form);
    auto* label = new QLabel;
    label->setFixedSize(panel->size());
    plain.statusBar()->addWidget(label);
    const auto tick = [label](int k) {
        // k starts at 0 here, so the first text ends in 01; the width of 2 is a minimum, and the
        // hundredth text ends in 100. The text has to change for the label to repaint.
        label->setText(QStringLiteral(" Time: 0:00:%1").arg(k + 1, 2, 10, QLatin1Char('0')));
    };
    Print("clock_plain_window_tick_cpu_us_median", plain.TickMicroseconds(ticks, tick));
    std::printf("clock_painted_widgets=%s\n", qPrintable(widgets.join(QLatin1Char(','))));
}

namespace {

// The drawing a celebration tick cannot do without, on plain images: the card picture onto
// the surface, then that area of the surface onto a window-sized screen image, and with
// `caption` the caption's letters over that area.
double DrawingAloneMicroseconds(TForm1& form, int ticks, bool caption)
{
    QPixmap surface = form.ImageVinto->Picture().copy();
    const qreal ratio = surface.devicePixelRatio();
    QImage screen(form.size() * ratio, QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::black);
    const QSize room = form.ImageVinto->size() - form.ImageList.Size();
    for (int p = 0; p < 40; ++p)
        form.ImageList.Picture(p); // rendered once, as the game that was won did
    const double before = ThreadCpuMicroseconds();
    for (int i = 0; i < ticks; ++i) {
        // The added 1 lets the card touch the far edge: a 60 wide card on a 300 wide surface
        // leaves room for 240, and the offsets 0 to 240 are 241 values.
        const QRect area(QPoint(RandomBelow(room.width() + 1), RandomBelow(room.height() + 1)),
                         form.ImageList.Size());
        // The unnamed painter ends with this statement, which releases the surface before the next
        // painter reads from it.
        QPainter(&surface).drawPixmap(area.topLeft(), form.ImageList.Picture(RandomBelow(40)));
        QPainter painter(&screen);
        // The target is in logical units, the source in the pixmap's device pixels: at ratio 2, an
        // area at (10, 20) of 60 by 100 is read from (20, 40), 120 by 200.
        painter.drawPixmap(area, surface, QRectF(area.topLeft() * ratio, area.size() * ratio));
        if (caption) {
            painter.setClipRect(area);
            form.LbVinto->DrawCaption(painter);
        }
    }
    // One pair of readings spans the whole loop, so this is a mean over the ticks, where the
    // window probes give medians.
    return (ThreadCpuMicroseconds() - before) / ticks;
}

// The celebration's surface alone in a plain window: the same pictures at the same rhythm,
// without the caption.
double PlainSurfaceTickMicroseconds(TForm1& form, int ticks)
{
    class TSurface : public QWidget
    {
    public:
        explicit TSurface(const QPixmap& surface) : Surface(surface)
        {
            // paintEvent fills the whole exposed region from the pixmap, so Qt need not clear the
            // background first.
            setAttribute(Qt::WA_OpaquePaintEvent);
        }
        QPixmap Surface;

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            QPainter painter(this);
            for (const QRect& rect : event->region())
                painter.drawPixmap(rect, Surface,
                                   QRectF(rect.topLeft() * Surface.devicePixelRatio(),
                                          rect.size() * Surface.devicePixelRatio()));
        }
    };
    TPlainWindow plain(form);
    auto* surface = new TSurface(form.ImageVinto->Picture().copy());
    surface->setFixedSize(form.ImageVinto->size());
    plain.setCentralWidget(surface);
    const QSize room = surface->size() - form.ImageList.Size();
    return plain.TickMicroseconds(ticks, [&](int) {
        const QRect area(QPoint(RandomBelow(room.width() + 1), RandomBelow(room.height() + 1)),
                         form.ImageList.Size());
        QPainter(&surface->Surface)
            .drawPixmap(area.topLeft(), form.ImageList.Picture(RandomBelow(CardCount)));
        surface->update(area);
    });
}

// What it costs to render the card faces from their sources, once each, as the first game
// of a run does when it turns each card face up.
double RenderMillisecondsPerFace(qreal ratio)
{
    QStringList sources;
    for (int n = 1; n <= CardCount; ++n)
        sources << QStringLiteral(":/cards/card%1.svg").arg(n, 2, 10, QLatin1Char('0'));
    // A fresh list has rendered nothing yet, unlike the game's own. The ratio is set before the
    // first picture is asked for, so that the faces are made for the screen's resolution.
    TImageList faces(QSize(CardWidth, CardHeight), sources);
    faces.SetDevicePixelRatio(ratio);
    const double before = ThreadCpuMicroseconds();
    for (int p = 0; p < CardCount; ++p)
        faces.Picture(p);
    return (ThreadCpuMicroseconds() - before) / 1000 / CardCount;
}

} // namespace

void ProbeCelebration(TForm1& form, int ticks)
{
    DealAndWin(form);
    form.TimerVinto->stop(); // the probe ticks by itself
    QTest::qWait(100);
    std::array<int, 3> draws{};
    int drawn = 0;
    // Notes the numbers a tick draws while passing them on. The index wraps after three, so
    // draws[1] and draws[2] hold the picture's latest x and y. This relies on a tick drawing
    // exactly three times, the place last; one draw more would shift the expected area of the
    // ticks after it.
    Seams::Random = [&](int n) { return draws[drawn++ % 3] = RandomBelow(n); };
    TPaintRecorder recorder(&form);
    std::vector<double> painted, cpu;
    long outside = 0;
    for (int i = 0; i < ticks; ++i) {
        recorder.Reset();
        const double before = ThreadCpuMicroseconds();
        form.TimerVintoTimer();
        FlushPaints(recorder);
        cpu.push_back(ThreadCpuMicroseconds() - before);
        const QRect picture(QPoint(draws[1], draws[2]), form.ImageList.Size());
        painted.push_back(TPaintRecorder::Area(recorder.Painted()));
        outside += !(recorder.Painted() - InWindow(form.ImageVinto, picture, &form)).isEmpty();
    }
    // The replacement Random refers to this function's locals, and the measurements below draw
    // random numbers of their own.
    Seams::RestoreDefaults();
    Print("celebration_ticks", ticks);
    Print("celebration_painted_px_median", Median(painted));
    Print("celebration_picture_px",
          double(form.ImageList.Size().width()) * form.ImageList.Size().height());
    Print("celebration_ticks_painting_outside", outside);
    Print("celebration_tick_cpu_us_median", Median(cpu));
    Print("celebration_drawing_alone_cpu_us", DrawingAloneMicroseconds(form, 20 * ticks, false));
    Print("celebration_drawing_with_caption_cpu_us",
          DrawingAloneMicroseconds(form, 20 * ticks, true));
    Print("celebration_plain_window_tick_cpu_us_median", PlainSurfaceTickMicroseconds(form, ticks));
    Print("celebration_face_render_ms", RenderMillisecondsPerFace(form.devicePixelRatioF()));
}
