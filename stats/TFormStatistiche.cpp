// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFormStatistiche.h"

#include "Stats.h"
#include "TBevelPanel.h"
#include "WindowLook.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

QPointer<TFormStatistiche> FormStatistiche;

namespace {
constexpr int GridRows = 41;
constexpr int RowHeight = 16;
} // namespace

TFormStatistiche::TFormStatistiche(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormStatistiche"));
    setWindowTitle(QStringLiteral("Statistics"));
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
    Panel->setFocusPolicy(Qt::StrongFocus);
    Label1 = NewLabel(QStringLiteral("Games won:"), QRect(39, 35, 59, 13));
    Label2 = NewLabel(QStringLiteral("Games lost:"), QRect(39, 71, 55, 13));
    Label3 = NewLabel(QStringLiteral("Eliminated:"), QRect(39, 104, 51, 13));
    EditVinte = NewEdit(QRect(107, 32, 80, 21));
    EditVinte->setObjectName(QStringLiteral("EditVinte"));
    EditPerse = NewEdit(QRect(107, 68, 80, 21));
    EditPerse->setObjectName(QStringLiteral("EditPerse"));
    CreateGrid();
    setTabOrder(Panel, StringGrid);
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

// A read-only field that never keeps the focus, a caret or a selection.
QLineEdit* TFormStatistiche::NewEdit(const QRect& geometry)
{
    auto* edit = new QLineEdit(Panel);
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    edit->setCursor(Qt::ArrowCursor);
    edit->setFocusPolicy(Qt::ClickFocus); // skipped by Tab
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
    StringGrid->verticalHeader()->setMinimumSectionSize(1);
    StringGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    StringGrid->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid->setWordWrap(false);
    StringGrid->setTabKeyNavigation(false); // Tab leaves the grid
}

void TFormStatistiche::FormCreate()
{
    EditVinte->setText(QString::number(Stats[0]));
    EditPerse->setText(QString::number(Stats[1]));
    StringGrid->setColumnWidth(0, 90);
    StringGrid->setColumnWidth(1, 65);
    for (int k = 40; k >= 0; --k) {
        const int r = 40 - k;
        const std::int32_t games = Stats[2 + k];
        StringGrid->setItem(r, 0, new QTableWidgetItem(QStringLiteral("%1 eliminated").arg(k)));
        StringGrid->setItem(r, 1,
                            new QTableWidgetItem(games > 0 ? QStringLiteral("%1 times").arg(games)
                                                           : QStringLiteral("-")));
    }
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
    if (event->type() == QEvent::KeyPress)
        return PreviewKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn && (watched == EditVinte || watched == EditPerse)) {
        EditEnter();
        return true; // the field never starts its caret
    }
    return QDialog::eventFilter(watched, event);
}

void TFormStatistiche::keyPressEvent(QKeyEvent* event)
{
    if (!PreviewKey(event))
        QDialog::keyPressEvent(event);
}
