// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window opened from the menu of the real main window: its layout, its links handed
// to the desktop, its closing; OpenShell's limits; and the help viewer reached with F1.
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "ShellHelpers.h"
#include "TFormAbout.h"
#include "THelpViewer.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TestRunner.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void windowLayout();
    void controls_data();
    void controls();
    void mainWindowWaitsWhileOpen();
    void closing_data();
    void closing();
    void links_data();
    void links();
    void openShell_data();
    void openShell();
    void f1OpensTheHelpFile();
    void helpFileSearch_data();
    void helpFileSearch();
    void helpIndexAndLinks();
};

namespace {

struct TShellCall
{
    QString Program;
    QStringList Arguments;
};

// Opens the About window with the menu item and runs `answer` on it once it is the active
// modal window; a window that `answer` left open is then closed, so a test never hangs.
void WithAboutOpen(TGameDriver& game, const std::function<void(TFormAbout&)>& answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* about = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
        if (!about)
            return;
        poll->stop();
        poll->deleteLater();
        about->activateWindow();
        answer(*about);
        if (about->isVisible())
            about->reject();
    });
    poll->start();
    game.Form().About1->trigger();
}

void ClickOn(QWidget* control)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

QWidget* Control(TFormAbout& about, const QByteArray& name)
{
    const QHash<QByteArray, QWidget*> controls{
        {"LabelEmail", about.LabelEmail},
        {"LabelHomepage2", about.LabelHomepage2},
        {"Shape3", about.Shape3},
        {"Shape1", about.Shape1},
        {"LabelVersioneProgramma", about.LabelVersioneProgramma},
        {"BtnChiudi", about.BtnChiudi},
        {"Image1", about.Image1},
        {"Shape2", about.Shape2},
        {"Image2", about.Image2},
        {"Label2", about.Label2},
        {"LabelTavrek", about.LabelTavrek},
        {"LabelNomeProgramma", about.LabelNomeProgramma},
        {"Label3", about.Label3},
        {"LabelHomePage1", about.LabelHomePage1},
    };
    return controls.value(name);
}

} // namespace

void TestAbout::cleanup()
{
    if (THelpViewer* viewer = THelpViewer::Instance())
        delete viewer;
    Seams::RestoreDefaults();
}

void TestAbout::windowLayout()
{
    TGameDriver game;
    QString caption;
    QSize client;
    bool maximizable = true, modal = false;
    QImage picture;
    QList<QRect> bottomLine;
    WithAboutOpen(game, [&](TFormAbout& about) {
        // Where each text of the bottom line is drawn, in the font the label really gets.
        for (TLabel* label : {about.LabelHomepage2, about.Label3, about.LabelEmail})
            bottomLine << QRect(label->pos() + label->contentsRect().topLeft(),
                                QFontMetrics(label->font()).size(0, label->text()));
        caption = about.windowTitle();
        client = about.size();
        maximizable = about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        modal = about.isModal() && QApplication::activeModalWidget() == &about;
        picture = about.grab().toImage();
    });
    QCOMPARE(caption, QStringLiteral("About"));
    QCOMPARE(client, QSize(282, 242));
    QVERIFY(!maximizable);
    QVERIFY(modal);
    const qreal ratio = picture.devicePixelRatio();
    const auto colourAt = [&](int x, int y) { return picture.pixelColor(QPoint(x, y) * ratio); };
    QCOMPARE(colourAt(150, 5), QColor(255, 232, 169)); // the window
    QCOMPARE(colourAt(5, 150), QColor(255, 165, 0));   // the notice's frame
    QCOMPARE(colourAt(7, 110), QColor(Qt::white));     // inside it
    QCOMPARE(colourAt(5, 30), QColor(Qt::black));      // the icon's frame
    QCOMPARE(colourAt(6, 61), QColor(Qt::white));      // inside the logo's frame
    // The logo fills its 34 x 34 box: the roundel's edge reaches its sides.
    QVERIFY(colourAt(9, 80) != QColor(Qt::white));
    QVERIFY(colourAt(40, 80) != QColor(Qt::white));
    // "Home Page - E-mail": the three texts of the bottom line do not run into each other.
    QVERIFY2(bottomLine[0].right() < bottomLine[1].left(),
             qPrintable(QStringLiteral("Home Page ends at %1").arg(bottomLine[0].right())));
    QVERIFY2(bottomLine[1].right() < bottomLine[2].left(),
             qPrintable(QStringLiteral("- ends at %1").arg(bottomLine[1].right())));
}

void TestAbout::controls_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to the text
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("bold");
    QTest::newRow("E-mail") << QByteArray("LabelEmail") << QRect(116, 73, 28, 13) << "E-mail"
                            << true << false;
    QTest::newRow("lower Home Page")
        << QByteArray("LabelHomepage2") << QRect(49, 73, 56, 13) << "Home Page" << true << false;
    QTest::newRow("notice frame") << QByteArray("Shape3") << QRect(5, 109, 271, 100) << "" << false
                                  << false;
    QTest::newRow("icon frame") << QByteArray("Shape1") << QRect(5, 10, 40, 40) << "" << false
                                << false;
    QTest::newRow("version") << QByteArray("LabelVersioneProgramma") << QRect(49, 23, 0, 0)
                             << "Version 0.7.0.10 - 2007" << false << false;
    QTest::newRow("Ok") << QByteArray("BtnChiudi") << QRect(221, 213, 55, 25) << "Ok" << false
                        << false;
    QTest::newRow("icon") << QByteArray("Image1") << QRect(9, 14, 32, 32) << "" << false << false;
    QTest::newRow("logo frame") << QByteArray("Shape2") << QRect(5, 60, 40, 40) << "" << false
                                << false;
    QTest::newRow("logo") << QByteArray("Image2") << QRect(8, 63, 34, 34) << "" << true << false;
    QTest::newRow("notice") << QByteArray("Label2") << QRect(8, 112, 265, 94)
                            << "Ombrisa Rivodozo is free software: you may copy it, change it and "
                               "pass it on under the terms of the GNU General Public License, "
                               "version 3 or any later version.\n\nIt comes with no warranty of "
                               "any kind."
                            << false << false;
    QTest::newRow("maker") << QByteArray("LabelTavrek") << QRect(49, 60, 0, 0) << "Tavrek" << false
                           << true;
    QTest::newRow("title") << QByteArray("LabelNomeProgramma") << QRect(49, 10, 0, 0)
                           << "Ombrisa Rivodozo" << false << true;
    QTest::newRow("dash") << QByteArray("Label3") << QRect(109, 73, 0, 0) << "-" << false << false;
    QTest::newRow("upper Home Page")
        << QByteArray("LabelHomePage1") << QRect(49, 36, 56, 13) << "Home Page" << true << false;
}

// Each control where the window's table puts it, with its text and look; labels show their
// whole text.
void TestAbout::controls()
{
    QFETCH(QByteArray, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, link);
    QFETCH(bool, bold);
    TGameDriver game;
    QRect actual;
    QString shown;
    bool underlined = false, boldFont = false, handCursor = false, fitsText = true;
    WithAboutOpen(game, [&](TFormAbout& about) {
        QWidget* control = Control(about, name);
        actual = control->geometry();
        underlined = control->font().underline();
        boldFont = control->font().bold();
        handCursor = control->cursor().shape() == Qt::PointingHandCursor;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            fitsText = needed.width() <= label->width() && needed.height() <= label->height();
        } else if (auto* button = qobject_cast<TSpeedButton*>(control)) {
            shown = button->text();
        }
    });
    QCOMPARE(actual.topLeft(), geometry.topLeft());
    if (!geometry.size().isEmpty() && name != "LabelHomepage2" && name != "LabelHomePage1" &&
        name != "LabelEmail")
        QCOMPARE(actual.size(), geometry.size());
    else
        QVERIFY(actual.width() >= geometry.width() && actual.height() >= geometry.height());
    if (!text.isEmpty())
        QCOMPARE(shown, text);
    QCOMPARE(underlined, link && name != "Image2");
    QCOMPARE(handCursor, link);
    QCOMPARE(boldFont, bold);
    QVERIFY(fitsText);
}

// The About window is modal: keys sent to the main window do nothing while it is open.
void TestAbout::mainWindowWaitsWhileOpen()
{
    TGameDriver game;
    WithAboutOpen(game,
                  [&](TFormAbout&) { QTest::keyClick(game.Form().windowHandle(), Qt::Key_F2); });
    QVERIFY(NoGame);
    QVERIFY(game.Form().isVisible());
    // Once it has closed, the main window is active again and takes keys.
    QTRY_COMPARE(QApplication::activeWindow(), &game.Form());
    game.Deal(7);
    QVERIFY(!NoGame);
}

void TestAbout::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Ok") << "Ok";
    QTest::newRow("close box") << "close box";
}

void TestAbout::closing()
{
    QFETCH(QString, how);
    TGameDriver game;
    bool closedAtOnce = false;
    QPointer<TFormAbout> opened;
    WithAboutOpen(game, [&](TFormAbout& about) {
        opened = &about;
        if (how == QLatin1String("Esc"))
            QTest::keyClick(about.windowHandle(), Qt::Key_Escape);
        else if (how == QLatin1String("Ok"))
            ClickOn(about.BtnChiudi);
        else
            about.windowHandle()->close();
        closedAtOnce = !about.isVisible();
    });
    QVERIFY(closedAtOnce);
    QVERIFY(!opened); // destroyed once closed
    QVERIFY(!FormAbout);
    QVERIFY(game.Form().isVisible()); // Esc closed the About window only
}

void TestAbout::links_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("document");
    const QString home = QStringLiteral("https://tavrek.example.org/ombrisarivodozo");
    QTest::newRow("upper Home Page") << QByteArray("LabelHomePage1") << home;
    QTest::newRow("lower Home Page") << QByteArray("LabelHomepage2") << home;
    QTest::newRow("logo") << QByteArray("Image2") << home;
    QTest::newRow("E-mail") << QByteArray("LabelEmail")
                            << "mailto:ombrisarivodozo@tavrek.example.org?subject=Email inviata "
                               "da Ombrisa Rivodozo&Body=";
}

// A click on a link hands exactly one document to the desktop, and the window stays open.
void TestAbout::links()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, document);
    TGameDriver game;
    QList<TShellCall> calls;
    Seams::Shell = [&](const QString& program, const QStringList& arguments) {
        calls.append({program, arguments});
    };
    bool stayedOpen = false;
    WithAboutOpen(game, [&](TFormAbout& about) {
        ClickOn(Control(about, control));
        stayedOpen = about.isVisible();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].Program, QStringLiteral("xdg-open"));
    QCOMPARE(calls[0].Arguments, QStringList{document});
}

void TestAbout::openShell_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("program"); // "" when nothing may be started
    QTest::addColumn<QStringList>("arguments");
    const QString web = QStringLiteral("https://tavrek.example.org/");
    const QString longest = web + QString(79 - web.size(), QLatin1Char('a'));
    QTest::newRow("web address") << web << ""
                                 << "C:\\"
                                 << "xdg-open" << QStringList{web};
    QTest::newRow("79 characters") << longest << ""
                                   << ""
                                   << "xdg-open" << QStringList{longest};
    QTest::newRow("80 characters") << longest + "a"
                                   << ""
                                   << ""
                                   << "" << QStringList();
    QTest::newRow("parameters of 80") << web << QString(80, 'p') << ""
                                      << "" << QStringList();
    QTest::newRow("directory of 80") << web << "" << QString(80, 'd') << "" << QStringList();
    QTest::newRow("nothing to open") << ""
                                     << ""
                                     << "C:\\"
                                     << "" << QStringList();
    QTest::newRow("looks like an option") << "--help"
                                          << ""
                                          << ""
                                          << "" << QStringList();
    QTest::newRow("shell characters stay one argument")
        << "a b; rm -rf ~ | $(x)"
        << ""
        << ""
        << "xdg-open" << QStringList{"a b; rm -rf ~ | $(x)"};
    QTest::newRow("program with parameters")
        << "notepad"
        << "--line 3 \"my notes.txt\""
        << ""
        << "notepad" << QStringList{"--line", "3", "my notes.txt"};
}

void TestAbout::openShell()
{
    QFETCH(QString, document);
    QFETCH(QString, parameters);
    QFETCH(QString, directory);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QList<TShellCall> calls;
    Seams::Shell = [&](const QString& p, const QStringList& a) { calls.append({p, a}); };
    OpenShell(document, parameters, directory, SW_SHOW);
    if (program.isEmpty()) {
        QVERIFY(calls.isEmpty());
        return;
    }
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].Program, program);
    QCOMPARE(calls[0].Arguments, arguments);
}

// With the real help viewer in place, F1 shows the help file found next to the program, at
// its contents.
void TestAbout::f1OpensTheHelpFile()
{
    TGameDriver game;
    Seams::RestoreDefaults(); // the real help viewer is the default
    game.Key(Qt::Key_F1);
    THelpViewer* viewer = THelpViewer::Instance();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Ombrisa Rivodozo Help"));
    QCOMPARE(viewer->Tabs->currentWidget(), viewer->Contents);
    QStringList topics;
    for (int i = 0; i < viewer->Contents->count(); ++i)
        topics << viewer->Contents->item(i)->text();
    for (const char* topic :
         {"Rules of the game", "Playing with the mouse", "The status bar", "Statistics", "Keys"})
        QVERIFY2(topics.contains(QLatin1String(topic)), topic);
    QVERIFY(viewer->Browser->toPlainText().contains(QStringLiteral("pyramid patience")));
    QVERIFY(viewer->IndexList->count() > topics.size());
}

void TestAbout::helpFileSearch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inCurrentFolder");
    QTest::addColumn<QString>("firstTopic"); // "" when the file is missing
    QTest::newRow("next to the program") << "ombrisarivodozo.hlp" << false << "Ombrisa Rivodozo";
    QTest::newRow("in the current folder") << "probe.hlp" << true << "First probe";
    QTest::newRow("missing") << "absent.hlp" << false << "";
}

// The viewer looks next to the program, in the data folder and in the current folder, and
// says itself when the file is in none of them.
void TestAbout::helpFileSearch()
{
    QFETCH(QString, name);
    QFETCH(bool, inCurrentFolder);
    QFETCH(QString, firstTopic);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    if (inCurrentFolder) {
        QFile probe(folder.filePath(name));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        probe.write("A probe.\r\n@title Probe\r\n@topic one First probe\r\n@index alpha\r\n"
                    "<p>One.</p>\r\n@topic two Second probe\r\n<p>Two.</p>\r\n");
    }
    THelpViewer::Show(name, THelpViewer::HelpFinder, 0);
    QDir::setCurrent(previous);
    THelpViewer* viewer = THelpViewer::Instance();
    QVERIFY(viewer && viewer->isVisible());
    if (firstTopic.isEmpty()) {
        QCOMPARE(viewer->Contents->count(), 0);
        const QString message = viewer->Browser->toPlainText();
        QVERIFY2(message.contains(QStringLiteral("\"absent.hlp\" could not be found")),
                 qPrintable(message));
        QVERIFY(message.contains(QCoreApplication::applicationDirPath()));
        return;
    }
    QCOMPARE(viewer->Contents->item(0)->text(), firstTopic);
    if (inCurrentFolder) {
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Probe"));
        QCOMPARE(viewer->Contents->count(), 2);
        QCOMPARE(viewer->Browser->toPlainText().trimmed(), QStringLiteral("One."));
        QCOMPARE(viewer->IndexList->count(), 1);
    }
}

// Typing in the index picks the first word that begins with the text; Enter shows its topic;
// a link in a topic leads to another topic.
void TestAbout::helpIndexAndLinks()
{
    THelpViewer::Show(QStringLiteral("ombrisarivodozo.hlp"), THelpViewer::HelpFinder, 0);
    THelpViewer* viewer = THelpViewer::Instance();
    QVERIFY(viewer);
    viewer->Tabs->setCurrentIndex(1);
    QTest::keyClicks(viewer->IndexWord, QStringLiteral("stat"));
    QCOMPARE(viewer->IndexList->currentItem()->text(), QStringLiteral("statistics"));
    QTest::keyClick(viewer->IndexWord, Qt::Key_Return);
    QVERIFY(viewer->Browser->toPlainText().startsWith(QStringLiteral("Statistics")));
    QCOMPARE(viewer->Contents->currentItem()->text(), QStringLiteral("Statistics"));
    emit viewer->Browser->anchorClicked(QUrl(QStringLiteral("#keys")));
    QCOMPARE(viewer->Contents->currentItem()->text(), QStringLiteral("Keys"));
    emit viewer->Browser->anchorClicked(QUrl(QStringLiteral("https://example.org/#rules")));
    QCOMPARE(viewer->Contents->currentItem()->text(), QStringLiteral("Keys"));
}

ADD_TEST_CLASS(TestAbout);

#include "test_about.moc"
