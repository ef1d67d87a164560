// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window opened with F3 from the real main window: its layout, the fields
// and grid rows for a given record, Esc, the read-only fields that pass a click's focus on,
// and the keys and names that let a screen reader's user read each field.
#include "GameDriver.h"
#include "StatsHelpers.h"
#include "TBevelPanel.h"
#include "TFormStatistiche.h"
#include "TestRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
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
    void tabStaysOnTheGrid();
    void fieldsNamedByTheirCaptions_data();
    void fieldsNamedByTheirCaptions();
    void fieldsReadWhole_data();
    void fieldsReadWhole();
    void openedAnewEachTime();
    void heardAsPhrases();
    void currentRowHeardLast();
    void pageKeysMoveTheRow_data();
    void pageKeysMoveTheRow();
    void rowSelectedCellShown();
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

// Esc closes the window whichever control has the focus (a field never keeps it); other keys
// leave it open.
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

// The window opens on the grid, the one place the keys go: Tab and Shift+Tab pass the fields
// and the panel by.
void TestStatsWindow::tabStaysOnTheGrid()
{
    TGameDriver game;
    WithStatisticsWindow(game, [](TFormStatistiche& window) {
        QCOMPARE(QApplication::focusWidget(), window.StringGrid);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab}) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget(), window.StringGrid);
        }
        QVERIFY(window.isVisible());
    });
}

void TestStatsWindow::fieldsNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("games won") << "EditVinte"
                               << "Games won:";
    QTest::newRow("games lost") << "EditPerse"
                                << "Games lost:";
    QTest::newRow("the grid") << "StringGrid"
                              << "Eliminated:";
}

// A screen reader names each field and the grid by the caption beside it, and is told which
// caption labels it.
void TestStatsWindow::fieldsNamedByTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    TGameDriver game;
    WithStatisticsWindow(game, [&](TFormStatistiche& window) {
        auto* named = window.findChild<QWidget*>(control);
        QVERIFY(named);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(named);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QLabel* caption = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == name)
                caption = label;
        QVERIFY(caption);
        const auto labelled =
            QAccessible::queryAccessibleInterface(caption)->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled[0].first->object(), named);
    });
}

void TestStatsWindow::fieldsReadWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("one digit") << "EditVinte"
                               << "7";
    QTest::newRow("several digits") << "EditPerse"
                                    << "345";
    QTest::newRow("the smallest") << "EditVinte"
                                  << "-2147483648";
}

// A screen reader reads a field's line from the caret, one run of text attributes after the
// other: the runs cover the whole number, and each character lies where the field shows it.
void TestStatsWindow::fieldsReadWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    TGameDriver game;
    Stats = RecordOf({{field == "EditVinte" ? 0 : 1, text.toInt()}});
    WithStatisticsWindow(game, [&](TFormStatistiche& window) {
        auto* edit = window.findChild<QLineEdit*>(field);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(face->state().readOnly);
        QAccessibleTextInterface* reader = face->textInterface();
        QVERIFY(reader);
        QCOMPARE(reader->cursorPosition(), 0);
        QString read;
        for (int offset = 0, start = 0, end = 0; offset < reader->characterCount();
             offset = std::max(end, offset + 1)) {
            reader->attributes(offset, &start, &end);
            read += reader->text(std::max(start, offset), end);
        }
        QCOMPARE(read, text);
        const QRect shown(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        int previousRight = shown.left();
        for (int offset = 0; offset < reader->characterCount(); ++offset) {
            const QRect character = reader->characterRect(offset);
            QVERIFY(shown.contains(character));
            QVERIFY(character.left() >= previousRight);
            previousRight = character.right();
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

// A listener hears the games won and lost with the window's title, and each row as one phrase,
// with a singular for one game.
void TestStatsWindow::heardAsPhrases()
{
    TGameDriver game;
    Stats = RecordOf({{0, 1}, {1, 3}, {9, 2}, {10, 1}, {42, 1}});
    WithStatisticsWindow(game, [](TFormStatistiche& window) {
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description),
                 QStringLiteral("Games won: 1, games lost: 3"));
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(window.StringGrid);
        const auto heard = [grid](int row) {
            QAccessibleTableInterface* cells = grid->tableInterface();
            return cells->cellAt(row, 0)->text(QAccessible::Name) + QLatin1Char(' ') +
                   cells->cellAt(row, 1)->text(QAccessible::Name);
        };
        QCOMPARE(heard(0), QStringLiteral("40 eliminated, 1 time"));
        QCOMPARE(heard(1), QStringLiteral("39 eliminated, none"));
        QCOMPARE(heard(33), QStringLiteral("7 eliminated, 2 times"));
        QCOMPARE(heard(32), QStringLiteral("8 eliminated, 1 time"));
        QCOMPARE(window.StringGrid->item(0, 1)->text(), QStringLiteral("1 times")); // as shown
    });
}

namespace {
// The names of the places a screen reader is told the focus went to, while it lives.
class TFocusHeard
{
public:
    TFocusHeard()
    {
        Names().clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* face = event->accessibleInterface();
            if (event->type() == QAccessible::Focus && face)
                Names() << face->text(QAccessible::Name);
        });
        ListenAsAScreenReader();
    }
    ~TFocusHeard() { QAccessible::installUpdateHandler(nullptr); }
    static QStringList& Names()
    {
        static QStringList names;
        return names;
    }
    static QString Last() { return Names().isEmpty() ? QString() : Names().last(); }
};
} // namespace

// The grid tells a screen reader of itself after its current cell as it takes the focus; the
// cell is told again after it, so that the row is read as the window opens.
void TestStatsWindow::currentRowHeardLast()
{
    const TFocusHeard heard;
    TGameDriver game;
    Stats = RecordOf({{42, 1}});
    WithStatisticsWindow(game, [&](TFormStatistiche& window) {
        QTRY_COMPARE(TFocusHeard::Last(), QStringLiteral("40 eliminated,"));
        QVERIFY(TFocusHeard::Names().contains(QStringLiteral("Eliminated:"))); // before its row
        QTest::keyClick(window.StringGrid, Qt::Key_Down);
        QCOMPARE(TFocusHeard::Last(), QStringLiteral("39 eliminated,"));
    });
}

void TestStatsWindow::pageKeysMoveTheRow_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    const int page = 20; // the rows the grid shows whole
    QTest::newRow("End: the last row") << QList<Qt::Key>{Qt::Key_End} << 40 << 0;
    QTest::newRow("Home from the last row: the first")
        << QList<Qt::Key>{Qt::Key_End, Qt::Key_Home} << 0 << 0;
    QTest::newRow("Page Down") << QList<Qt::Key>{Qt::Key_PageDown} << page << 0;
    QTest::newRow("Page Down to the end, in the same column")
        << QList<Qt::Key>{Qt::Key_Right, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << 40
        << 1;
    QTest::newRow("Page Up from the end")
        << QList<Qt::Key>{Qt::Key_End, Qt::Key_PageUp} << 40 - page << 0;
    QTest::newRow("Page Up at the top stays") << QList<Qt::Key>{Qt::Key_PageUp} << 0 << 0;
}

// Home, End, Page Up and Page Down move the grid's row, which a screen reader is told of as
// the focus, as with an arrow; the row shows.
void TestStatsWindow::pageKeysMoveTheRow()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    const TFocusHeard heard;
    TGameDriver game;
    WithStatisticsWindow(game, [&](TFormStatistiche& window) {
        QTableWidget* grid = window.StringGrid;
        QTRY_COMPARE(TFocusHeard::Last(), QStringLiteral("40 eliminated,")); // as it opens
        for (Qt::Key key : keys)
            QTest::keyClick(grid, key);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->currentColumn(), column);
        QCOMPARE(TFocusHeard::Last(),
                 grid->item(row, column)->data(Qt::AccessibleTextRole).toString());
        QVERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(row, 0))));
        QVERIFY(window.isVisible());
    });
}

// The current row is selected whole, so that a screen reader reads both its cells as selected,
// while the grid shows it as a grid of cells does: the current cell with a dotted frame and
// no highlight while the grid has the focus, the first cell as the window opens; highlighted
// once the focus is elsewhere; every other cell plain.
void TestStatsWindow::rowSelectedCellShown()
{
    struct TStep
    {
        Qt::Key Key; // none: the window as it opens
        int Row, Column;
    };
    const TStep steps[] = {
        {Qt::Key_unknown, 0, 0}, {Qt::Key_Right, 0, 1}, {Qt::Key_Down, 1, 1}, {Qt::Key_Left, 1, 0}};
    TGameDriver game;
    WithStatisticsWindow(game, [&steps](TFormStatistiche& window) {
        QTableWidget* grid = window.StringGrid;
        QAccessibleTableInterface* cells =
            QAccessible::queryAccessibleInterface(grid)->tableInterface();
        const QColor base = grid->palette().color(QPalette::Active, QPalette::Base);
        const auto look = [&](int row, int column) {
            const QImage shown = grid->viewport()->grab().toImage();
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            const QColor inside = shown.pixelColor(cell.right() - 3, cell.center().y());
            bool framed = false;
            for (int x = cell.left() + 4; x < cell.right() - 4; ++x)
                framed = framed || shown.pixelColor(x, cell.top()) != inside;
            return std::pair(inside != base, framed);
        };
        for (const TStep& step : steps) {
            if (step.Key != Qt::Key_unknown)
                QTest::keyClick(grid, step.Key);
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 2; ++column) {
                    const bool current = row == step.Row && column == step.Column;
                    QCOMPARE(look(row, column), std::pair(false, current));
                    QCOMPARE(bool(cells->cellAt(row, column)->state().selected), row == step.Row);
                }
        }
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          window.EditVinte->mapTo(&window, QPoint(10, 10)));
        QCOMPARE(QApplication::focusWidget(), window.Panel);
        QCOMPARE(look(1, 0), std::pair(true, false));
        QCOMPARE(look(1, 1), std::pair(false, false));
    });
}

ADD_TEST_CLASS(TestStatsWindow);

#include "test_stats_window.moc"
