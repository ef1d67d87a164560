// The main window as the player meets it: its layout, its menu and keys, help and closing.
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "Stats.h"
#include "TBevelPanel.h"
#include "TShadowLabel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TStatusBar.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <csignal>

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
};

void TestApp::windowLayout()
{
    TGameDriver game;
    TForm1& form = game.Form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Ombrisa Rivodozo"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), form.windowTitle());
    QCOMPARE(form.windowIcon().availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    QCOMPARE(form.PanelGioco->size(), QSize(515, 411));
    QCOMPARE(form.StatusBar->height(), 19);
    QCOMPARE(form.StatusBar->PanelCount(), 5);
    QCOMPARE(form.centralWidget()->height() + form.StatusBar->height(), 430);
    QCOMPARE(form.ShapeMazzo->geometry(), QRect(15, 16, 63, 109));
    QCOMPARE(form.ShapeCartaMazzo->geometry(), QRect(85, 16, 63, 109));
    QCOMPARE(form.BtnGiraMazzo->geometry(), QRect(29, 130, 34, 30));
    QCOMPARE(form.BtnGiraMazzo->text(), QStringLiteral("Turn!"));
    QVERIFY(!form.BtnGiraMazzo->isVisible());
    QVERIFY(!form.LbVinto->isVisible());
    QVERIFY(!form.ImageVinto->isVisible());
    QCOMPARE(form.LbVinto->geometry(), QRect(2, 2, 511, 407));
    QCOMPARE(form.LbVinto->text(), QStringLiteral("You win !!!"));
    // A fixed-size window: it cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());

    // The green table inside its golden bevel.
    const QImage table = form.PanelGioco->grab().toImage();
    QCOMPARE(table.pixelColor(300, 300), QColor(0, 128, 0));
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
    auto found =
        std::find_if(menus.begin(), menus.end(), [&](QAction* a) { return a->text() == menu; });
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
    QVERIFY(NoGame);
    QVERIFY(!Won);
    QVERIFY(StockList.isEmpty() && PoolList.isEmpty());
    QVERIFY(!StockImage);
    for (int i = 0; i < 5; ++i)
        QVERIFY(game.Panel(i).isEmpty());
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
    int command = -1, data = -1;
    Seams::HelpViewer = [&](const QString& f, int c, int d) { file = f, command = c, data = d; };
    game.Key(Qt::Key_F1);
    QCOMPARE(file, QStringLiteral("ombrisarivodozo.hlp"));
    QCOMPARE(command, 11);
    QCOMPARE(data, 0);
}

void TestApp::terminationClosesAndSaves_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The session ends the program: the window closes as from its close box, counting the game
// on the table and saving the statistics.
void TestApp::terminationClosesAndSaves()
{
    QFETCH(int, signal);
    TGameDriver game;
    CloseOnTermination(&game.Form());
    game.Deal(1);
    raise(signal);
    QTRY_VERIFY(!game.Form().isVisible());
    QFile file(game.Folder() + "/statistiche.dat");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TStats saved = StatsFromBytes(file.readAll());
    QCOMPARE(saved[1], 1);
    QCOMPARE(saved[2], 1);
}

int RunAppTests(int argc, char** argv)
{
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app.moc"
