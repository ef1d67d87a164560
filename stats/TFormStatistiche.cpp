// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFormStatistiche.h"

#include "Stats.h"
#include "TBevelPanel.h"
#include "TReadOnlyField.h"
#include "WindowLook.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

QPointer<TFormStatistiche> FormStatistiche;

namespace {
// One row for each number of eliminated cards, the most at the top.
constexpr int GridRows = MaxEliminatedCount + 1;
constexpr int RowHeight = 16;

// The grid selects whole rows, so that screen readers read the current row as one selected
// row rather than a cell and its unselected neighbour; it paints as a grid of cells does: the
// current cell with a dotted focus frame while the grid has the focus, highlighted while it has
// not, and every other cell plain.
class TCurrentCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const bool current = view && index == view->currentIndex();
        const bool framed = current && view->hasFocus();
        if (cell.state.testFlag(QStyle::State_Selected) && (!current || framed)) {
            cell.state &= ~QStyle::State_Selected;
            // over the row's highlight the view has laid down
            painter->fillRect(cell.rect, cell.palette.brush(QPalette::Base));
        }
        cell.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, cell, index);
        if (framed) {
            painter->save();
            painter->setPen(QPen(cell.palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->drawRect(cell.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }
};
} // namespace

TFormStatistiche::TFormStatistiche(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormStatistiche"));
    setWindowTitle(tr("Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(258, 481);
    CreateControls();
    CentreOnScreen(this);
    FormCreate();
}

void TFormStatistiche::CreateControls()
{
    Panel = new TBevelPanel(Cream, GoldenBevel, 2, this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(0, 0, 258, 481);
    // The panel takes the focus from a clicked field; Tab passes it by, and the fields too: the
    // grid is the one place the keys go.
    Panel->setFocusPolicy(Qt::ClickFocus);
    Label1 = NewLabel(tr("Games won:"), QRect(39, 35, 59, 13));
    Label2 = NewLabel(tr("Games lost:"), QRect(39, 71, 55, 13));
    Label3 = NewLabel(tr("Eliminated:"), QRect(39, 104, 51, 13));
    EditVinte = NewEdit(QRect(107, 32, 80, 21));
    EditVinte->setObjectName(QStringLiteral("EditVinte"));
    EditPerse = NewEdit(QRect(107, 68, 80, 21));
    EditPerse->setObjectName(QStringLiteral("EditPerse"));
    CreateGrid();
    // Each caption names its control for screen readers.
    Label1->setBuddy(EditVinte);
    Label2->setBuddy(EditPerse);
    Label3->setBuddy(StringGrid);
    StringGrid->setAccessibleName(Label3->text());
    StringGrid->setFocus();
    // Key preview: the window sees every typed key before the control with the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

QLabel* TFormStatistiche::NewLabel(const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, Panel);
    label->setGeometry(geometry);
    // Sized to its caption, whatever the font the system puts in for MS Sans Serif.
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Cream);
    label->setPalette(palette);
    return label;
}

// A read-only field that never shows a caret or a selection: Tab passes it by, and a click
// passes the focus on (EditEnter). A screen reader hears its number with the window's title,
// and reads it with its own review keys.
QLineEdit* TFormStatistiche::NewEdit(const QRect& geometry)
{
    auto* edit = new TReadOnlyField(Panel);
    edit->setGeometry(geometry);
    edit->setCursor(Qt::ArrowCursor);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(edit, &QLineEdit::selectionChanged, edit, [edit] {
        if (edit->hasSelectedText())
            edit->deselect();
    });
    return edit;
}

void TFormStatistiche::CreateGrid()
{
    StringGrid = new QTableWidget(GridRows, 2, Panel);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->setGeometry(39, 120, 180, 327);
    StringGrid->horizontalHeader()->hide();
    StringGrid->verticalHeader()->hide();
    // No heading text either: screen readers read a hidden header's numbers as column headers.
    StringGrid->setHorizontalHeaderLabels({QString(), QString()});
    StringGrid->setVerticalHeaderLabels(QStringList(GridRows, QString()));
    StringGrid->verticalHeader()->setMinimumSectionSize(1);
    StringGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    StringGrid->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid->setItemDelegate(new TCurrentCellDelegate(StringGrid));
    StringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid->setWordWrap(false);
    StringGrid->setTabKeyNavigation(false); // Tab moves no cell
}

void TFormStatistiche::FormCreate()
{
    EditVinte->setText(QString::number(Stats[WonEntry]));
    EditPerse->setText(QString::number(Stats[LostEntry]));
    EditVinte->home(false); // the caret where screen readers read from
    EditPerse->home(false);
    StringGrid->setColumnWidth(0, 90);
    StringGrid->setColumnWidth(1, 65);
    for (int k = MaxEliminatedCount; k >= 0; --k) {
        const int r = MaxEliminatedCount - k;
        const std::int32_t games = Stats[EliminatedEntry(k)];
        //: a row of the grid: games that ended with this many cards eliminated; English has
        //: one form for every number, "1 eliminated"
        auto* eliminated = new QTableWidgetItem(tr("%n eliminated", nullptr, k));
        //: how many games ended so; English has one form for every number, "1 times"
        auto* times =
            new QTableWidgetItem(games > 0 ? tr("%n times", nullptr, games) : QStringLiteral("-"));
        // A listener hears a row as one phrase: "40 eliminated, 1 time", "39 eliminated, none".
        eliminated->setData(Qt::AccessibleTextRole, eliminated->text() + QLatin1Char(','));
        //: a row's count as a listener hears it, "1 time", "3 times"
        times->setData(Qt::AccessibleTextRole, games > 0 ? tr("%n time(s)", nullptr, games)
                                                         //: a row's count of 0 for a listener,
                                                         //: in place of "1 time", "3 times"
                                                         : tr("none"));
        StringGrid->setItem(r, 0, eliminated);
        StringGrid->setItem(r, 1, times);
    }
    StringGrid->setCurrentCell(0, 0); // the first row selected, as the window opens
    // The record's first words for a listener, said with the window's title as it opens.
    setAccessibleDescription(
        tr("Games won: %1, games lost: %2").arg(Stats[WonEntry]).arg(Stats[LostEntry]));
}

void TFormStatistiche::EditEnter()
{
    Panel->setFocus();
}

void TFormStatistiche::FormKeyPress(QChar& Key)
{
    if (Key == QChar(27))
        close();
}

bool TFormStatistiche::PreviewKey(QKeyEvent* event)
{
    if (event->text().size() != 1)
        return false;
    const bool wasOpen = isVisible();
    QChar key = event->text().at(0);
    FormKeyPress(key);
    return wasOpen && !isVisible(); // the key closed the window: nobody else needs it
}

bool TFormStatistiche::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return PreviewKey(key) || (watched == StringGrid && GridKey(key));
    }
    if (watched == StringGrid && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TFormStatistiche::CellFocusAgain, Qt::QueuedConnection);
    // Entering a field, by a click or from a screen reader, passes the focus to the panel: the
    // field never starts its caret.
    if ((watched == EditVinte || watched == EditPerse) && event->type() == QEvent::FocusIn) {
        EditEnter();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Home and End go to the first and the last row, Page Up and Page Down a page of rows up and
// down, in the same column; a screen reader hears the row the focus lands on, as with an arrow.
bool TFormStatistiche::GridKey(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int last = StringGrid->rowCount() - 1;
    const int page = std::max(1, StringGrid->viewport()->height() / RowHeight);
    const int row = StringGrid->currentRow();
    int to = row;
    switch (event->key()) {
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    case Qt::Key_PageUp:
        to = std::max(0, row - page);
        break;
    case Qt::Key_PageDown:
        to = std::min(last, row + page);
        break;
    default:
        return false;
    }
    StringGrid->setCurrentCell(to, std::max(0, StringGrid->currentColumn()));
    return true;
}

// The grid tells of its current cell as it takes the focus, and of itself just after: a screen
// reader keeps the later news and reads the table without its row. Once the focus has settled,
// the current cell is told again, so the row is heard with the table.
void TFormStatistiche::CellFocusAgain()
{
    if (!QAccessible::isActive() || !StringGrid->hasFocus())
        return;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(StringGrid);
    QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
    const QModelIndex current = StringGrid->currentIndex();
    if (!table || !current.isValid())
        return;
    if (QAccessibleInterface* cell = table->cellAt(current.row(), current.column())) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TFormStatistiche::keyPressEvent(QKeyEvent* event)
{
    if (!PreviewKey(event))
        QDialog::keyPressEvent(event);
}
