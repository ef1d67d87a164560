// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the player meets it: its layout, its menu and keys, help and closing.
#include "ApplicationTitle.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "Stats.h"
#include "SystemFacts.h"
#include "TBevelPanel.h"
#include "THelpViewer.h"
#include "TShadowLabel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TStatusBar.h"
#include "TestRunner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <qpa/qplatformwindow.h>

// Checks the real main window through a TGameDriver that each test builds for itself, reading
// widgets and the program's global state after a key, a menu action or a session end. Functions
// ending in _data fill a table of rows, and the test of the same name then runs once per row. Code
// that would leave the window, such as the help viewer, is reached through the replaceable
// functions in Seams. Windows that block their caller are inspected by WithModalOpen from a timer,
// because the test itself is stuck inside the call that opened them.
class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void windowLayout();
    void menuItems_data();
    void menuItems();
    void startsWithNoGame();
    void escAndCloseCloseTheWindow_data();
    void escAndCloseCloseTheWindow();
    void helpReachesTheViewer();
    void terminationClosesAndSaves_data();
    void terminationClosesAndSaves();
    void windowTitlesAsTheDesktopShowsThem_data();
    void windowTitlesAsTheDesktopShowsThem();
    void oneTypefaceInEveryWindow();
    void statusTextsFitTheirPanels();
    void statusBarPanels();
};

void TestApp::windowLayout()
{
    TGameDriver game;
    TForm1& form = game.Form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Ombrisa Rivodozo"));
    QCOMPARE(ApplicationTitle(), form.windowTitle());
    // The list is compared in order as well as content, so the icon sizes must be added from
    // smallest to largest.
    QCOMPARE(form.windowIcon().availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    QCOMPARE(form.PanelGioco->size(), QSize(515, 411));
    QCOMPARE(form.StatusBar->height(), 19);
    QCOMPARE(form.StatusBar->PanelCount(), 5);
    // The table's 411 pixels and the bar's 19 make up the 430, which leaves no room for anything
    // else between or around them.
    QCOMPARE(form.centralWidget()->height() + form.StatusBar->height(), 430);
    QCOMPARE(form.ShapeMazzo->geometry(), QRect(15, 16, 63, 109));
    QCOMPARE(form.ShapeCartaMazzo->geometry(), QRect(85, 16, 63, 109));
    QCOMPARE(form.BtnGiraMazzo->geometry(), QRect(29, 130, 34, 30));
    QCOMPARE(form.BtnGiraMazzo->text(), QStringLiteral("Turn!"));
    QVERIFY(!form.BtnGiraMazzo->isVisible());
    QVERIFY(!form.LbVinto->isVisible());
    QVERIFY(!form.ImageVinto->isVisible());
    // The caption covers the 515 by 411 table except for a 2-pixel margin on every side: 2 + 511 +
    // 2 = 515 and 2 + 407 + 2 = 411.
    QCOMPARE(form.LbVinto->geometry(), QRect(2, 2, 511, 407));
    QCOMPARE(form.LbVinto->text(), QStringLiteral("You win !!!"));
    // A fixed-size window: it cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());

    // The green table inside its golden bevel.
    const QImage table = form.PanelGioco->grab().toImage();
    // No game has been dealt, so no card can cover this point and the bare table colour shows.
    QCOMPARE(table.pixelColor(300, 300), QColor(0, 128, 0));
    // At x = 1 the pixel lies in the 2-pixel margin that the victory caption leaves free for the
    // bevel.
    QCOMPARE(table.pixelColor(1, 200), QColor(255, 201, 105));
    QCOMPARE(table.pixelColor(16, 17), QColor(0, 100, 0)); // the stock frame's outline
}

void TestApp::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new game") << "File"
                              << "New game" << QKeySequence(Qt::Key_F2);
    QTest::newRow("close") << "File"
                           << "Close" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("show") << "Statistics"
                          << "Show statistics" << QKeySequence(Qt::Key_F3);
    QTest::newRow("reset") << "Statistics"
                           << "Reset statistics" << QKeySequence(Qt::Key_F4);
    QTest::newRow("help") << "?"
                          << "Help" << QKeySequence(Qt::Key_F1);
    // An empty key sequence is a real expectation here: the test fails if the item gains a
    // shortcut.
    QTest::newRow("about") << "?"
                           << "About" << QKeySequence();
}

void TestApp::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QKeySequence, shortcut);
    TGameDriver game;
    const QList<QAction*> menus = game.Form().menuBar()->actions();
    // Texts are matched exactly, so a mnemonic ampersand in a menu's or an item's text would make
    // the search fail.
    auto found =
        std::find_if(menus.begin(), menus.end(), [&](QAction* a) { return a->text() == menu; });
    // QVERIFY returns from the test on failure, which keeps the end iterator from being
    // dereferenced below.
    QVERIFY(found != menus.end());
    const QList<QAction*> items = (*found)->menu()->actions();
    auto action =
        std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == item; });
    QVERIFY(action != items.end());
    QCOMPARE((*action)->shortcut(), shortcut);
}

void TestApp::startsWithNoGame()
{
    TGameDriver game;
    // These are globals, not members of the driver, so they are read only once the driver has been
    // built.
    QVERIFY(NoGame);
    QVERIFY(!Won);
    QVERIFY(StockList.isEmpty() && PoolList.isEmpty());
    QVERIFY(!StockImage);
    for (int i = 0; i < 5; ++i)
        QVERIFY(game.Panel(i).isEmpty());
    // The search goes through all descendants of the table, so a leftover card image is found
    // however deeply it is nested.
    QVERIFY(game.Form().PanelGioco->findChildren<TImageVesk*>().isEmpty());
}

void TestApp::escAndCloseCloseTheWindow_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Esc") << false;
    QTest::newRow("File > Close") << true;
}

void TestApp::escAndCloseCloseTheWindow()
{
    QFETCH(bool, byMenu);
    TGameDriver game;
    if (byMenu)
        game.Form().Esci1->trigger();
    else
        game.Key(Qt::Key_Escape);
    QVERIFY(!game.Form().isVisible());
}

void TestApp::helpReachesTheViewer()
{
    TGameDriver game;
    QString file;
    // Both start at -1 because 0 is the expected data value: if the viewer were never called, the
    // comparisons would still fail.
    int command = -1, data = -1;
    Seams::HelpViewer = [&](const QString& f, int c, int d) { file = f, command = c, data = d; };
    game.Key(Qt::Key_F1);
    QCOMPARE(file, QStringLiteral("ombrisarivodozo.hlp"));
    QCOMPARE(command, 11);
    QCOMPARE(data, 0);
}

void TestApp::terminationClosesAndSaves_data()
{
    QTest::addColumn<QString>("request");
    // The request's text serves both as the row's name in the test output and as the value the
    // test fetches.
    for (const QString& request : SessionEndRequests())
        QTest::newRow(qPrintable(request)) << request;
}

// The session ends the program: the window closes as from its close box, counting the game
// on the table and saving the statistics.
void TestApp::terminationClosesAndSaves()
{
    QFETCH(QString, request);
    TGameDriver game;
    // Must come before RequestSessionEnd, so that the window is already listening when the request
    // arrives.
    game.Form().FollowSessionEnd();
    game.Deal(1);
    RequestSessionEnd(request);
    // The close may arrive through the event loop, so this keeps processing events until the
    // window is hidden or the wait times out. The file is read only after that.
    QTRY_VERIFY(!game.Form().isVisible());
    QFile file(game.Folder() + "/statistiche.dat");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TStats saved = StatsFromBytes(file.readAll());
    // The one dealt game must appear in both entries. This fits the balance that test_storm.cpp
    // checks, where entries 0 and 1 together equal the sum of entries 2 to 42: here 0 + 1 = 1.
    QCOMPARE(saved[1], 1);
    QCOMPARE(saved[2], 1);
}

namespace {

// The title the desktop shows: Qt's X11 and Wayland windows pass a window's title through
// QPlatformWindow::formatWindowTitle, which adds the application's display name when one is
// set. The offscreen platform skips that step, so the test takes it here.
struct TPlatformTitle : QPlatformWindow
{
    // Deriving from QPlatformWindow only gives access to its protected static formatWindowTitle;
    // no object of this type is made. The window must already have its native handle, since
    // windowHandle() is null before that.
    static QString Of(const QWidget* window)
    {
        // With a display name X set, "About" would come out as "About", the dash and then X, and
        // its row would fail.
        return formatWindowTitle(window->windowHandle()->title(), QStringLiteral(" \u2014 "));
    }
};

// Runs `open`, hands the modal window it shows to `check`, and closes that window.
void WithModalOpen(const std::function<void()>& open, const std::function<void(QWidget&)>& check)
{
    // A modal window runs its own event loop inside open(), so code after that call cannot see it.
    // The timer fires within that inner loop instead.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The window may not be up at the first tick; the timer then simply tries again 10 ms
        // later.
        if (!modal)
            return;
        // Stopped before the check so that a check which processes events cannot be entered twice.
        // The stopped timer also records that a window was found.
        poll.stop();
        check(*modal);
        // Ends the inner event loop, which lets open() return; without it the test would hang
        // here.
        modal->close();
    });
    poll.start();
    open();
    // A timer still running means open() returned without any modal window being seen, so check
    // never ran. A failure here returns only from this helper, and the calling test goes on.
    QVERIFY(!poll.isActive());
}

} // namespace

void TestApp::windowTitlesAsTheDesktopShowsThem_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << "main window"
                                 << "Ombrisa Rivodozo";
    QTest::newRow("About") << "About"
                           << "About";
    QTest::newRow("statistics") << "Statistics"
                                << "Statistics";
    QTest::newRow("reset question") << "Confirm"
                                    << "Confirm";
    QTest::newRow("error box: the application's title") << "error box"
                                                        << "Ombrisa Rivodozo";
    QTest::newRow("help viewer: its file's title") << "help viewer"
                                                   << "Ombrisa Rivodozo Help";
}

// Each window's title reaches the desktop exactly as the window sets it.
void TestApp::windowTitlesAsTheDesktopShowsThem()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    TGameDriver game;
    // Stays empty if no window is ever read, which then fails the final comparison, as every
    // expected title has text.
    QString shown;
    // Has to run while the window is still open, so it is passed as the check rather than called
    // after WithModalOpen.
    const auto read = [&](QWidget& opened) { shown = TPlatformTitle::Of(&opened); };
    if (window == QLatin1String("main window")) {
        read(game.Form());
    } else if (window == QLatin1String("About")) {
        WithModalOpen([&] { game.Form().About1->trigger(); }, read);
    } else if (window == QLatin1String("Statistics")) {
        WithModalOpen([&] { game.Key(Qt::Key_F3); }, read);
    } else if (window == QLatin1String("Confirm")) {
        WithModalOpen([&] { game.Key(Qt::Key_F4); }, read);
    } else if (window == QLatin1String("error box")) {
        WithModalOpen([] { Seams::ErrorBox(QStringLiteral("Disk full.")); }, read);
    } else {
        QFile help(game.Folder() + QStringLiteral("/ombrisarivodozo.hlp"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("@title Ombrisa Rivodozo Help\r\n@topic rules Rules\r\n<p>Rules.</p>\r\n");
        // Closing flushes the text to disk before the viewer opens the file.
        help.close();
        const QString previous = QDir::currentPath();
        // F1 passes the help file's bare name, so it is looked up in the current folder, which
        // must be the one just written to.
        QVERIFY(QDir::setCurrent(game.Folder()));
        Seams::HelpViewer = THelpViewer::Show;
        game.Key(Qt::Key_F1);
        // Restored before the next QVERIFY, which could leave the test early and let later tests
        // run in the wrong folder.
        QDir::setCurrent(previous);
        QVERIFY(THelpViewer::Instance());
        read(*THelpViewer::Instance());
        // Comes after the title is read. The viewer does not go through WithModalOpen, so nothing
        // else here would remove it before the next row.
        delete THelpViewer::Instance();
    }
    QCOMPARE(shown, title);
}

// The main, About and statistics windows, and every text control in them, draw in one
// typeface (the victory caption has its own).
void TestApp::oneTypefaceInEveryWindow()
{
    TGameDriver game;
    QMap<QString, QStringList> users; // typeface -> where it is used
    const auto collect = [&](QWidget& window) {
        // QFontInfo gives the family actually used for drawing, which can differ from the one the
        // font asks for.
        users[QFontInfo(window.font()).family()] << window.objectName();
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (control != game.Form().LbVinto &&
                (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
                 qobject_cast<QAbstractItemView*>(control)))
                users[QFontInfo(control->font()).family()] << control->objectName();
        }
    };
    collect(game.Form());
    // Collects while the window is open, since its controls may be gone once the call returns.
    WithModalOpen([&] { game.Form().About1->trigger(); }, collect);
    WithModalOpen([&] { game.Form().Visualizzastatistiche1->trigger(); }, collect);
    // Exactly one key means one typeface; with more, the message lists the families found.
    QVERIFY2(users.size() == 1, qPrintable(QStringList(users.keys()).join(QStringLiteral(", "))));
    QCOMPARE(QFontInfo(game.Form().font()).pixelSize(), 11);
}

// The widest text each status panel shows fits inside the panel's frame.
void TestApp::statusTextsFitTheirPanels()
{
    TGameDriver game;
    TStatusBar* bar = game.Form().StatusBar;
    // One text per panel, in panel order, so the list needs at least as many entries as the bar
    // has panels.
    const QStringList widest{QStringLiteral(" Eliminated: 40"), QStringLiteral(" Remains: 33"),
                             QStringLiteral(" In pack: 12"), QStringLiteral(" Turns: 9999"),
                             QStringLiteral(" Time: 12:59:59 PM")};
    for (int i = 0; i < bar->PanelCount(); ++i) {
        bar->SetPanelText(i, widest[i]);
        // The size hint is the width the label wants for its text and frame together, so a wider
        // hint means the text would be cut off.
        QVERIFY2(bar->Panel(i)->sizeHint().width() <= bar->Panel(i)->width(),
                 qPrintable(widest[i]));
    }
}

// Five panels side by side from the bar's left end, 90 pixels each, the clock running on to
// the right end; each fills the bar's height, its sunken frame drawn inside its own area.
void TestApp::statusBarPanels()
{
    TGameDriver game;
    TStatusBar* bar = game.Form().StatusBar;
    QCOMPARE(bar->size(), QSize(515, 19));
    QCOMPARE(bar->mapTo(&game.Form(), QPoint(0, 0)).x(), 0);
    // Four panels of 90 pixels end at x = 360, and the clock takes the remaining 155 of the bar's
    // 515.
    const QList<QRect> panels{QRect(0, 0, 90, 19), QRect(90, 0, 90, 19), QRect(180, 0, 90, 19),
                              QRect(270, 0, 90, 19), QRect(360, 0, 155, 19)};
    // Checked first because the loop uses the bar's own count to index the expected list.
    QCOMPARE(bar->PanelCount(), int(panels.size()));
    for (int i = 0; i < bar->PanelCount(); ++i) {
        QLabel* panel = bar->Panel(i);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), panels[i]);
        // The contents rectangle leaves out the frame, so a full line of text must fit in what
        // remains of the 19 pixels.
        QVERIFY(panel->contentsRect().height() >= panel->fontMetrics().height());
    }
}

ADD_TEST_CLASS(TestApp);

#include "test_app.moc"
