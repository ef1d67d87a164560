// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "ApplicationTitle.h"
#include "GameState.h"
#include "IoError.h"
#include "Random.h"
#include "Seams.h"
#include "ShellHelpers.h"
#include "Stats.h"
#include "TFormAbout.h"
#include "TFormStatistiche.h"
#include "THelpViewer.h"
#include "TKeyboardPlay.h"
#include "TNarrator.h"
#include "TStatusBar.h"
#include "TerminationSignals.h"
#include "WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStyle>

namespace {

// The program's icon, drawn for the sizes a desktop shows it at.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        TImageList picture(QSize(size, size), {QStringLiteral(":/icon/ombrisarivodozo.svg")});
        icon.addPixmap(picture.Picture(0));
    }
    return icon;
}
} // namespace

TForm1::TForm1(QWidget* parent)
    : TFormTable(parent), Narrator(new TNarrator(this)), Keyboard(new TKeyboardPlay(this, Narrator))
{
    connect(this, &TFormTable::Moved, this, &TForm1::MoveMade);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ombrisa Rivodozo"));
    QGuiApplication::setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    CreateMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CentreOnScreen(this);
    FormCreate();
}

QAction* TForm1::AddItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                         void (TForm1::*handler)())
{
    QAction* item = menu->addAction(caption);
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void TForm1::CreateMenu()
{
    //: the first menu, holding a new game and quitting; it may be named after the game
    File1 = menuBar()->addMenu(tr("File"));
    Nuovapartita1 = AddItem(File1, tr("New game"), Qt::Key_F2, &TForm1::Nuovapartita1Click);
    N1 = File1->addSeparator();
    //: the menu item that quits the program
    Esci1 = AddItem(File1, tr("Close"), QKeySequence(), &TForm1::Esci1Click);
    Statistiche1 = menuBar()->addMenu(tr("Statistics"));
    Visualizzastatistiche1 = AddItem(Statistiche1, tr("Show statistics"), Qt::Key_F3,
                                     &TForm1::Visualizzastatistiche1Click);
    Azzerastatistiche1 =
        AddItem(Statistiche1, tr("Reset statistics"), Qt::Key_F4, &TForm1::Azzerastatistiche1Click);
    //: the help menu, a question mark in every language that has one
    N2 = menuBar()->addMenu(tr("?"));
    //: the menu item that opens the help window; the same word as that window's name
    Help1 = AddItem(N2, tr("Help"), Qt::Key_F1, &TForm1::Help1Click);
    N3 = N2->addSeparator();
    About1 = AddItem(N2, tr("About"), QKeySequence(), &TForm1::About1Click);
}

void TForm1::FormCreate()
{
    SetApplicationTitle(windowTitle());
    LoadStats(StartDir);
    ClearTableRefs();
    StatusBar->ClearPanels();
    Randomize();
    StockList.clear();
    PoolList.clear();
    Esci1->setShortcut(Qt::Key_Escape);
    NoGame = true;
    Won = false;
}

// A window closed once takes no further close: the desktop may ask again (a log-out, then
// a termination signal), and the game must not be counted and saved twice.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_closed)
        return event->accept();
    if (PutOffCloseDuringDeal())
        return event->ignore();
    bool CanClose = true;
    FormCloseQuery(CanClose);
    // The session's end closes after one save attempt, saved or not.
    m_closed = CanClose || TerminationRequested(this);
    event->setAccepted(m_closed);
}

// StockList and PoolList live as long as the window: a close can be refused (a failed
// write of the statistics), and the table must then still work.
void TForm1::FormCloseQuery(bool& CanClose)
{
    // The game is counted into a copy that is kept only once it is saved: after a failed
    // write the window stays open, and the next close counts the same game just once.
    TStats record = Stats;
    AddLostGame(record, NoGame, Won, EliminatedCount);
    const TSaveResult saved = SaveStats(StartDir, record);
    if (saved.Error.isEmpty())
        Stats = record;
    else if (TerminationRequested(this))
        qWarning("%s", qPrintable(saved.Error)); // no one may be there to answer a message box
    else
        ShowIoError(saved.Error);
    // A record that cannot be made at all stays so at the next close: the window closes once
    // the player has been told.
    CanClose = saved.Error.isEmpty() || !saved.Retry;
}

void TForm1::FollowSessionEnd()
{
    CloseOnTermination(this, [this] { SessionEndQuery(); });
}

// The session may end right after its question, or another program may call the end off: the
// record gets the game on the table counted as lost, and the game goes on. A deal under way
// has counted the game it replaces, and its own is not on the table yet.
void TForm1::SessionEndQuery()
{
    if (m_closed)
        return;
    const TSaveResult saved = Dealing
                                  ? SaveStatsKeepingGame(StartDir, true, false, 0)
                                  : SaveStatsKeepingGame(StartDir, NoGame, Won, EliminatedCount);
    if (!saved.Error.isEmpty())
        qWarning("%s", qPrintable(saved.Error)); // the player may be gone already
}

void TForm1::Esci1Click()
{
    close();
}

void TForm1::Help1Click()
{
    Seams::HelpViewer(HelpFile, THelpViewer::HelpFinder, 0);
}

void TForm1::About1Click()
{
    TFormAbout about(this);
    FormAbout = &about;
    about.exec();
    activateWindow();
}

void TForm1::Visualizzastatistiche1Click()
{
    TFormStatistiche statistics(this);
    FormStatistiche = &statistics;
    statistics.exec();
    activateWindow();
}

void TForm1::Azzerastatistiche1Click()
{
    if (!Seams::Confirm(tr("Confirm"), tr("Reset statistics?")))
        return;
    ResetStats(StartDir);
    Narrator->Say(TNarrator::StatisticsReset());
}

// What follows every move, in this order: where the focus will land, what a listener hears of
// the move given that, then the focus moves there and a screen reader says the place.
void TForm1::MoveMade(const TMove& move)
{
    const TFocusPlan plan = Keyboard->PlanFocus(move);
    Narrator->Tell(move, plan);
    Keyboard->Land(plan);
}

void TForm1::CountLostGame()
{
    AddLostGame(Stats, NoGame, Won, EliminatedCount);
}

void TForm1::CountWonGame()
{
    AddWonGame(Stats, EliminatedCount);
}
