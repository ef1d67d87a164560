// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window opened with F3 from the real main window: its layout, the fields
// and grid rows for a given record, Esc, and the read-only fields that pass the focus on.
#include "GameDriver.h"
#include "StatsHelpers.h"
#include "TBevelPanel.h"
#include "TFormStatistiche.h"
#include "TestRunner.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <climits>

namespace {

// Opens the window with F3, runs the check on it, and sees that it is gone afterwards.
void WithStatisticsWindow(TGameDriver& game, const std::function<void(TFormStatistiche&)>& check)
{
    bool seen = false;
    const TModalAnswer answer([&](QWidget* modal) {
        auto* window = qobject_cast<TFormStatistiche*>(modal);
        QVERIFY(window);
        QCOMPARE(window, FormStatistiche.data());
        seen = true;
        check(*window);
    });
    game.Key(Qt::Key_F3);
    QVERIFY(seen);
    QVERIFY(FormStatistiche.isNull());
}

} // namespace

class TestStatsWindow : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void captionsClearTheirFields();
    void showsTheRecord_data();
    void showsTheRecord();
    void escCloses_data();
    void escCloses();
    void fieldsPassTheFocusOn_data();
    void fieldsPassTheFocusOn();
    void tabSkipsTheFields();
    void openedAnewEachTime();
};

void TestStatsWindow::layout()
{
    TGameDriver game;
    WithStatisticsWindow(game, [](TFormStatistiche& window) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(window.size(), QSize(258, 481));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.isModal());
        QCOMPARE(window.Panel->geometry(), QRect(0, 0, 258, 481));
        QCOMPARE(window.Label1->text(), QStringLiteral("Games won:"));
        QCOMPARE(window.Label2->text(), QStringLiteral("Games lost:"));
        QCOMPARE(window.Label3->text(), QStringLiteral("Eliminated:"));
        QCOMPARE(window.Label1->pos(), QPoint(39, 35));
        QCOMPARE(window.Label2->pos(), QPoint(39, 71));
        QCOMPARE(window.Label3->pos(), QPoint(39, 104));
        for (QLabel* label : {window.Label1, window.Label2, window.Label3}) // whole captions
            QVERIFY(label->width() >= label->sizeHint().width());
        QCOMPARE(window.EditVinte->geometry(), QRect(107, 32, 80, 21));
        QCOMPARE(window.EditPerse->geometry(), QRect(107, 68, 80, 21));
        for (QLineEdit* edit : {window.EditVinte, window.EditPerse}) {
            QVERIFY(edit->isReadOnly());
            QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
        }
        QTableWidget* grid = window.StringGrid;
        QCOMPARE(grid->geometry(), QRect(39, 120, 180, 327));
        QCOMPARE(grid->rowCount(), 41);
        QCOMPARE(grid->columnCount(), 2);
        QVERIFY(grid->horizontalHeader()->isHidden() && grid->verticalHeader()->isHidden());
        QCOMPARE(grid->columnWidth(0), 90);
        QCOMPARE(grid->columnWidth(1), 65);
        for (int r = 0; r < 41; ++r)
            QCOMPARE(grid->rowHeight(r), 16);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(grid->verticalScrollBar()->isVisible());

        const QImage panel = window.Panel->grab().toImage();
        QCOMPARE(panel.pixelColor(20, 200), QColor(255, 232, 169));
        QCOMPARE(panel.pixelColor(1, 200), QColor(255, 201, 105));
        QCOMPARE(panel.pixelColor(257, 480), QColor(255, 201, 105));
    });
}

// Each caption's text, in the font the window really gets, ends before the control beside
// or below it begins: "Games won:" and "Games lost:" leave a gap before their fields, and
// "Eliminated:" sits above the grid.
void TestStatsWindow::captionsClearTheirFields()
{
    TGameDriver game;
    WithStatisticsWindow(game, [](TFormStatistiche& window) {
        for (auto [label, field] : {std::pair<QLabel*, QWidget*>{window.Label1, window.EditVinte},
                                    {window.Label2, window.EditPerse}}) {
            const QFontMetrics metrics(label->font());
            const int textEnd = label->x() + label->contentsRect().left() +
                                metrics.horizontalAdvance(label->text());
            QVERIFY2(textEnd < field->x(), qPrintable(QStringLiteral("%1 ends at %2 in %3")
                                                          .arg(label->text())
                                                          .arg(textEnd)
                                                          .arg(QFontInfo(label->font()).family())));
        }
        const QFontMetrics metrics(window.Label3->font());
        QVERIFY(window.Label3->y() + metrics.height() <= window.StringGrid->y());
    });
}

void TestStatsWindow::showsTheRecord_data()
{
    QTest::addColumn<TStats>("record");
    QTest::addColumn<QString>("won");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("eliminated");
    QTest::addColumn<QString>("times");
    QTest::newRow("zeros") << TStats{} << "0"
                           << "0" << 40 << "0 eliminated"
                           << "-";
    QTest::newRow("one lost with 7") << RecordOf({{1, 1}, {9, 1}}) << "0"
                                     << "1" << 33 << "7 eliminated"
                                     << "1 times";
    QTest::newRow("one won") << RecordOf({{0, 1}, {42, 1}}) << "1"
                             << "0" << 0 << "40 eliminated"
                             << "1 times";
    QTest::newRow("one with 1") << RecordOf({{1, 1}, {3, 1}}) << "0"
                                << "1" << 39 << "1 eliminated"
                                << "1 times";
    QTest::newRow("no grouping") << RecordOf({{0, 1234567}, {1, 7654321}, {22, 7654321}})
                                 << "1234567"
                                 << "7654321" << 20 << "20 eliminated"
                                 << "7654321 times";
    QTest::newRow("largest") << RecordOf({{1, INT32_MAX}, {2, INT32_MAX}}) << "0"
                             << "2147483647" << 40 << "0 eliminated"
                             << "2147483647 times";
    QTest::newRow("negative values") << RecordOf({{0, -3}, {1, INT32_MIN}, {12, -1}}) << "-3"
                                     << "-2147483648" << 30 << "10 eliminated"
                                     << "-";
}

// The two fields, and the grid from 40 eliminated down to 0: "-" wherever no game counts.
void TestStatsWindow::showsTheRecord()
{
    QFETCH(TStats, record);
    QFETCH(QString, won);
    QFETCH(QString, lost);
    QFETCH(int, row);
    QFETCH(QString, eliminated);
    QFETCH(QString, times);
    TGameDriver game;
    Stats = record;
    WithStatisticsWindow(game, [&](TFormStatistiche& window) {
        QCOMPARE(window.EditVinte->text(), won);
        QCOMPARE(window.EditPerse->text(), lost);
        QTableWidget* grid = window.StringGrid;
        QCOMPARE(grid->item(row, 0)->text(), eliminated);
        QCOMPARE(grid->item(row, 1)->text(), times);
        for (int r = 0; r < 41; ++r) {
            QCOMPARE(grid->item(r, 0)->text(), QStringLiteral("%1 eliminated").arg(40 - r));
            if (r != row)
                QCOMPARE(grid->item(r, 1)->text(), QStringLiteral("-"));
        }
    });
    QCOMPARE(Stats, record); // the window changes nothing
}

void TestStatsWindow::escCloses_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("the grid") << "StringGrid";
    QTest::newRow("the panel") << "Panel";
}

// Esc closes the window whichever control has the focus; other keys leave it open.
void TestStatsWindow::escCloses()
{
    QFETCH(QString, focus);
    TGameDriver game;
    bool stayedOpen = false, closed = false;
    WithStatisticsWindow(game, [&](TFormStatistiche& window) {
        window.findChild<QWidget*>(focus)->setFocus();
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused->objectName(), focus);
        QTest::keyClick(focused, Qt::Key_A);
        QTest::keyClick(focused, Qt::Key_Down);
        stayedOpen = window.isVisible();
        QTest::keyClick(focused, Qt::Key_Escape);
        closed = !window.isVisible();
    });
    QVERIFY(stayedOpen);
    QVERIFY(closed);
}

void TestStatsWindow::fieldsPassTheFocusOn_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("games won") << "EditVinte";
    QTest::newRow("games lost") << "EditPerse";
}

// Clicking into a field moves the focus to the panel: no caret, no selection.
void TestStatsWindow::fieldsPassTheFocusOn()
{
    QFETCH(QString, field);
    TGameDriver game;
    Stats = RecordOf({{0, 12345}, {1, 67890}});
    WithStatisticsWindow(game, [&](TFormStatistiche& window) {
        auto* edit = window.findChild<QLineEdit*>(field);
        QWindow* handle = window.windowHandle();
        QTest::mouseClick(handle, Qt::LeftButton, {}, edit->mapTo(&window, QPoint(10, 10)));
        QCOMPARE(QApplication::focusWidget(), window.Panel);
        QTest::mouseDClick(handle, Qt::LeftButton, {}, edit->mapTo(&window, QPoint(10, 10)));
        QTest::mousePress(handle, Qt::LeftButton, {}, edit->mapTo(&window, QPoint(2, 10)));
        QTest::mouseMove(handle, edit->mapTo(&window, QPoint(70, 10)));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, edit->mapTo(&window, QPoint(70, 10)));
        QCOMPARE(QApplication::focusWidget(), window.Panel);
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->text(),
                 field == "EditVinte" ? QStringLiteral("12345") : QStringLiteral("67890"));
    });
}

// Tab goes from the grid to the panel and back, never into a field.
void TestStatsWindow::tabSkipsTheFields()
{
    TGameDriver game;
    WithStatisticsWindow(game, [](TFormStatistiche& window) {
        QCOMPARE(QApplication::focusWidget(), window.StringGrid);
        for (QWidget* next :
             std::initializer_list<QWidget*>{window.Panel, window.StringGrid, window.Panel}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    });
}

// Each opening builds a new window from the record as it is then.
void TestStatsWindow::openedAnewEachTime()
{
    TGameDriver game;
    QPointer<TFormStatistiche> first;
    WithStatisticsWindow(game, [&](TFormStatistiche& window) { first = &window; });
    QVERIFY(first.isNull());
    Stats = RecordOf({{0, 1}, {42, 1}});
    WithStatisticsWindow(game, [](TFormStatistiche& window) {
        QCOMPARE(window.EditVinte->text(), QStringLiteral("1"));
        QCOMPARE(window.StringGrid->item(0, 1)->text(), QStringLiteral("1 times"));
    });
}

ADD_TEST_CLASS(TestStatsWindow);

#include "test_stats_window.moc"
