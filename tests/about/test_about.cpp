// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window opened from the menu of the real main window: its layout, its links handed
// to the desktop by a click or by keys, its closing, what a screen reader hears in it; and
// OpenShell's limits.
#include "GameDriver.h"
#include "GameState.h"
#include "Seams.h"
#include "ShellHelpers.h"
#include "SystemFacts.h"
#include "TFormAbout.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TestRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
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
    void keysReachTheControls();
    void keysOpenTheLinks_data();
    void keysOpenTheLinks();
    void focusShownOnlyWhereItIs();
    void openShell_data();
    void openShell();
};

namespace {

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
        MakeActive(about);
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

Qt::Key KeyNamed(const QString& name)
{
    if (name == QLatin1String("Return"))
        return Qt::Key_Return;
    if (name == QLatin1String("Enter"))
        return Qt::Key_Enter;
    return Qt::Key_Space;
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
    QTest::newRow("Return on Ok") << "Return";
    QTest::newRow("keypad Enter on Ok") << "Enter";
    QTest::newRow("Space on Ok") << "Space";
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
        else if (how == QLatin1String("close box"))
            about.windowHandle()->close();
        else // a key on Ok, where the focus is when the window opens
            QTest::keyClick(about.windowHandle(), KeyNamed(how),
                            how == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier);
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
    QCOMPARE(calls[0].Program, DocumentOpening(document).Program);
    QCOMPARE(calls[0].Arguments, DocumentOpening(document).Arguments);
}

// The window opens with the focus on Ok, unseen until the keys move it; Tab goes through the
// links from the top and back to Ok, Shift+Tab the other way; the lines of plain text take no
// focus. A screen reader hears the window with the program's name, the links as links, the
// maker's links as the maker's, and the notice whole, as one paragraph.
void TestAbout::keysReachTheControls()
{
    TGameDriver game;
    WithAboutOpen(game, [](TFormAbout& about) {
        QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name),
                 QStringLiteral("About Ombrisa Rivodozo"));
        QCOMPARE(QApplication::focusWidget(), about.BtnChiudi);
        const QString notice = QStringLiteral(
            "Ombrisa Rivodozo is free software: you may copy it, change it and pass it on under "
            "the terms of the GNU General Public License, version 3 or any later version. It "
            "comes with no warranty of any kind.");
        const struct
        {
            QWidget* Control;
            QString Name;
            QAccessible::Role Role;
            bool TakesTab;
        } controls[] = {{about.LabelHomePage1, "Home Page", QAccessible::Link, true},
                        {about.LabelHomepage2, "Tavrek Home Page", QAccessible::Link, true},
                        {about.LabelEmail, "Tavrek E-mail", QAccessible::Link, true},
                        {about.BtnChiudi, "Ok", QAccessible::Button, true},
                        {about.LabelVersioneProgramma, about.LabelVersioneProgramma->text(),
                         QAccessible::StaticText, false},
                        {about.Label2, notice, QAccessible::StaticText, false}};
        for (const auto& control : controls) {
            if (control.TakesTab) {
                QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), control.Control);
            } else {
                QCOMPARE(control.Control->focusPolicy(), Qt::NoFocus);
            }
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control.Control);
            QCOMPARE(face->text(QAccessible::Name), control.Name);
            QCOMPARE(face->role(), control.Role);
        }
        QTest::keyClick(about.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), about.LabelEmail);
    });
}

void TestAbout::keysOpenTheLinks_data()
{
    QTest::addColumn<int>("tabs"); // from Ok
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("document");
    const QString home = QStringLiteral("https://tavrek.example.org/ombrisarivodozo");
    const QString mail = QStringLiteral("mailto:ombrisarivodozo@tavrek.example.org?subject=Email "
                                        "inviata da Ombrisa Rivodozo&Body=");
    QTest::newRow("upper Home Page, Return") << 1 << "Return" << home;
    QTest::newRow("lower Home Page, Space") << 2 << "Space" << home;
    QTest::newRow("E-mail, keypad Enter") << 3 << "Enter" << mail;
    QTest::newRow("E-mail, screen reader's press") << 3 << "press" << mail;
}

// Enter or Space on a link that Tab reached, or a screen reader's press action on it, does
// what a click does: one document to the desktop, the window and the focus staying.
void TestAbout::keysOpenTheLinks()
{
    QFETCH(int, tabs);
    QFETCH(QString, how);
    QFETCH(QString, document);
    TGameDriver game;
    QList<TShellCall> calls;
    Seams::Shell = [&](const QString& program, const QStringList& arguments) {
        calls.append({program, arguments});
    };
    bool stayed = false;
    WithAboutOpen(game, [&](TFormAbout& about) {
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
        QWidget* link = QApplication::focusWidget();
        if (how == QLatin1String("press"))
            QAccessible::queryAccessibleInterface(link)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else
            QTest::keyClick(about.windowHandle(), KeyNamed(how),
                            how == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier);
        stayed = about.isVisible() && QApplication::focusWidget() == link;
    });
    QVERIFY(stayed);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].Program, DocumentOpening(document).Program);
    QCOMPARE(calls[0].Arguments, DocumentOpening(document).Arguments);
}

// What the keys change on screen is the focus mark on the control they are on, nothing else:
// Ok looks the same with the focus it opens with as without, a link shows a mark while it has
// the focus and loses it after, a click on a link takes no focus, and the lines of plain text
// never change.
void TestAbout::focusShownOnlyWhereItIs()
{
    TGameDriver game;
    Seams::Shell = [](const QString&, const QStringList&) {};
    WithAboutOpen(game, [](TFormAbout& about) {
        const QImage okAtOpen = about.BtnChiudi->grab().toImage();
        const QImage linkAtOpen = about.LabelHomePage1->grab().toImage();
        const QImage versionAtOpen = about.LabelVersioneProgramma->grab().toImage();
        const QImage noticeAtOpen = about.Label2->grab().toImage();
        ClickOn(about.LabelHomePage1);
        QCOMPARE(QApplication::focusWidget(), about.BtnChiudi);
        QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.LabelHomePage1);
        QVERIFY(about.LabelHomePage1->grab().toImage() != linkAtOpen);
        QCOMPARE(about.BtnChiudi->grab().toImage(), okAtOpen);
        QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
        QCOMPARE(about.LabelHomePage1->grab().toImage(), linkAtOpen);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(about.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), about.BtnChiudi);
        QVERIFY(about.BtnChiudi->grab().toImage() != okAtOpen);
        QCOMPARE(about.LabelVersioneProgramma->grab().toImage(), versionAtOpen);
        QCOMPARE(about.Label2->grab().toImage(), noticeAtOpen);
    });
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
                                 << "C:\\" << DocumentOpening(web).Program
                                 << DocumentOpening(web).Arguments;
    QTest::newRow("79 characters")
        << longest << ""
        << "" << DocumentOpening(longest).Program << DocumentOpening(longest).Arguments;
    const QString tooLong = longest + QLatin1Char('a');
    QTest::newRow("80 characters") << tooLong << ""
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
    const QString shellCharacters = QStringLiteral("a b; rm -rf ~ | $(x)");
    QTest::newRow("shell characters stay one argument")
        << shellCharacters << ""
        << "" << DocumentOpening(shellCharacters).Program
        << DocumentOpening(shellCharacters).Arguments;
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

ADD_TEST_CLASS(TestAbout);

#include "test_about.moc"
