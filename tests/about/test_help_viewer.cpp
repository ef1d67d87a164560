// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: reached with F1 from the real main window, where it looks for its file, its
// index and links; and driven by keys alone, as a screen reader's user drives it: the arrows in
// the contents and the index show the topic they land on, Tab and Enter follow a link in the
// text, and the focus a screen reader is told of is always where the keys go.
#include "GameDriver.h"
#include "Seams.h"
#include "TAnnouncer.h"
#include "THelpViewer.h"
#include "TestRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// What a screen reader is told while it lives: where the focus goes (the object each focus
// event names, a list for its items, and what is focused), and what text is selected.
class THeard
{
public:
    struct TEvent
    {
        QAccessible::Event Type;
        QObject* Object;
        QString Text; // the name of what took the focus, or the news
    };

    THeard()
    {
        Events().clear();
        m_previous = QAccessible::installUpdateHandler(Record);
        ListenAsAScreenReader();
    }
    ~THeard() { QAccessible::installUpdateHandler(m_previous); }
    THeard(const THeard&) = delete;
    THeard& operator=(const THeard&) = delete;

    static QList<TEvent>& Events()
    {
        static QList<TEvent> events;
        return events;
    }
    static TEvent Last(QAccessible::Event type)
    {
        for (auto event = Events().crbegin(); event != Events().crend(); ++event)
            if (event->Type == type)
                return *event;
        return {type, nullptr, QString()};
    }
    static QStringList News()
    {
        QStringList texts;
        for (const TEvent& event : Events())
            if (event.Type != QAccessible::Focus)
                texts << event.Text;
        return texts;
    }

private:
    static void Record(QAccessibleEvent* event)
    {
        QAccessibleInterface* face = event->accessibleInterface();
        if (!face)
            return;
        if (event->type() == QAccessible::Focus)
            Events().append({event->type(), event->object(), face->text(QAccessible::Name)});
        if (TAnnouncer::IsNews(*event)) // told to a listener: a link reached, a topic shown
            Events().append({event->type(), event->object(), face->text(QAccessible::Name)});
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};

THelpViewer* OpenHelp()
{
    THelpViewer::Show(QStringLiteral("ombrisarivodozo.hlp"), THelpViewer::HelpFinder, 0);
    THelpViewer* viewer = THelpViewer::Instance();
    if (viewer) {
        MakeActive(viewer);
    }
    return viewer;
}

void Press(int key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus->window()->windowHandle(), Qt::Key(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

QString PageTitle(const THelpViewer* viewer)
{
    return viewer->Browser->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void f1OpensTheHelpFile();
    void helpFileSearch_data();
    void helpFileSearch();
    void helpIndexAndLinks();
    void arrowsShowTheTopic_data();
    void arrowsShowTheTopic();
    void linksFollowedByKeys_data();
    void linksFollowedByKeys();
    void heardAsAWindow();
};

void TestHelpViewer::cleanup()
{
    delete THelpViewer::Instance();
    Seams::RestoreDefaults();
}

// With the real help viewer in place, F1 shows the help file found next to the program, at
// its contents.
void TestHelpViewer::f1OpensTheHelpFile()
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

void TestHelpViewer::helpFileSearch_data()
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
void TestHelpViewer::helpFileSearch()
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
        QVERIFY(message.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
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

// Typing in the index picks the first word that begins with the text and leaves the page as
// it is; Enter shows its topic; a link in a topic leads to another topic.
void TestHelpViewer::helpIndexAndLinks()
{
    THelpViewer::Show(QStringLiteral("ombrisarivodozo.hlp"), THelpViewer::HelpFinder, 0);
    THelpViewer* viewer = THelpViewer::Instance();
    QVERIFY(viewer);
    viewer->Tabs->setCurrentIndex(1);
    QTest::keyClicks(viewer->IndexWord, QStringLiteral("stat"));
    QCOMPARE(viewer->IndexList->currentItem()->text(), QStringLiteral("statistics"));
    QVERIFY(viewer->Browser->toPlainText().startsWith(QStringLiteral("Ombrisa Rivodozo")));
    // The field is named for a screen reader, which hears the topic Enter shows.
    QCOMPARE(QAccessible::queryAccessibleInterface(viewer->IndexWord)->text(QAccessible::Name),
             QStringLiteral("Index"));
    const THeard heard;
    QTest::keyClick(viewer->IndexWord, Qt::Key_Return);
    QVERIFY(viewer->Browser->toPlainText().startsWith(QStringLiteral("Statistics")));
    QCOMPARE(THeard::News(), QStringList{QStringLiteral("Statistics")});
    QCOMPARE(viewer->Contents->currentItem()->text(), QStringLiteral("Statistics"));
    emit viewer->Browser->anchorClicked(QUrl(QStringLiteral("#keys")));
    QCOMPARE(viewer->Contents->currentItem()->text(), QStringLiteral("Keys"));
    emit viewer->Browser->anchorClicked(QUrl(QStringLiteral("https://example.org/#rules")));
    QCOMPARE(viewer->Contents->currentItem()->text(), QStringLiteral("Keys"));
}

void TestHelpViewer::arrowsShowTheTopic_data()
{
    QTest::addColumn<bool>("index"); // the index's list, else the contents
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents, Down") << false << QList<int>{Qt::Key_Down} << "The cards"
                                    << "The cards";
    QTest::newRow("contents, Down twice, Up")
        << false << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "The cards"
        << "The cards";
    QTest::newRow("contents, End") << false << QList<int>{Qt::Key_End} << "Keys"
                                   << "Keys";
    QTest::newRow("contents, End, Home")
        << false << QList<int>{Qt::Key_End, Qt::Key_Home} << "Ombrisa Rivodozo"
        << "Ombrisa Rivodozo";
    QTest::newRow("index, reached by Tab") << true << QList<int>{} << "arrow keys"
                                           << "Playing with the keyboard";
    QTest::newRow("index, Down") << true << QList<int>{Qt::Key_Down} << "cards"
                                 << "The cards";
    QTest::newRow("index, Down three times")
        << true << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "click"
        << "Playing with the mouse";
    QTest::newRow("index, End") << true << QList<int>{Qt::Key_End} << "winning"
                                << "Rules of the game";
}

// The help opens with the keys in the contents; Up, Down, Home and End in a list show the
// topic they land on, as a click does, and so does Tab into the index, which makes its first
// word current. The keys stay in the list, where a screen reader hears each topic's name.
void TestHelpViewer::arrowsShowTheTopic()
{
    QFETCH(bool, index);
    QFETCH(QList<int>, keys);
    QFETCH(QString, item);
    QFETCH(QString, page);
    THelpViewer* viewer = OpenHelp();
    QVERIFY(viewer);
    QCOMPARE(QApplication::focusWidget(), viewer->Contents);
    QListWidget* list = viewer->Contents;
    const THeard heard;
    if (index) {
        viewer->Tabs->setCurrentIndex(1);
        QCOMPARE(QApplication::focusWidget(), viewer->IndexWord);
        Press(Qt::Key_Tab);
        list = viewer->IndexList;
    }
    QCOMPARE(QApplication::focusWidget(), list);
    for (int key : keys)
        Press(key);
    QCOMPARE(list->currentItem()->text(), item);
    QCOMPARE(PageTitle(viewer), page);
    QCOMPARE(viewer->Contents->currentItem()->text(), page);
    QCOMPARE(QApplication::focusWidget(), list);
    QCoreApplication::processEvents();
    QCOMPARE(THeard::Last(QAccessible::Focus).Object, list);
    QCOMPARE(THeard::Last(QAccessible::Focus).Text, item);
}

void TestHelpViewer::linksFollowedByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// From the contents, Tab enters the text and then goes from link to link; Enter follows the
// link, and the keys stay in the text, on the new topic: the arrows move through its lines and
// Tab goes on to its links. A screen reader hears each link reached, as a link, and the title
// of the topic a link shows, and is never told that the focus went to the contents, which
// only shows the new topic.
void TestHelpViewer::linksFollowedByKeys()
{
    QFETCH(int, key);
    THelpViewer* viewer = OpenHelp();
    QVERIFY(viewer);
    QTextBrowser* text = viewer->Browser;
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    const THeard heard;
    Press(Qt::Key_Tab);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("The cards"));
    Press(Qt::Key_Tab);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Rules of the game"));
    QCOMPARE(THeard::News(), QStringList({"The cards link", "Rules of the game link"}));
    Press(key);
    QCOMPARE(THeard::News().last(), QStringLiteral("Rules of the game"));
    QCOMPARE(PageTitle(viewer), QStringLiteral("Rules of the game"));
    QCOMPARE(viewer->Contents->currentItem()->text(), QStringLiteral("Rules of the game"));
    QCOMPARE(QApplication::focusWidget(), text);
    const int top = text->textCursor().position();
    Press(Qt::Key_Down);
    QVERIFY(text->textCursor().position() > top);
    Press(Qt::Key_Tab);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Statistics"));
    QCOMPARE(THeard::News().last(), QStringLiteral("Statistics link"));
    Press(key);
    QCOMPARE(PageTitle(viewer), QStringLiteral("Statistics"));
    QCOMPARE(THeard::News().last(), QStringLiteral("Statistics"));
    QCOMPARE(QApplication::focusWidget(), text);
    for (const THeard::TEvent& event : THeard::Events())
        QVERIFY2(event.Type != QAccessible::Focus || event.Object == text, qPrintable(event.Text));
}

// The viewer is a window of its own beside the game, and its news comes out of a status bar: a
// screen reader says neither the window's name nor a role word before each piece.
void TestHelpViewer::heardAsAWindow()
{
    const THeard heard;
    THelpViewer* viewer = OpenHelp();
    QVERIFY(viewer);
    QCOMPARE(QAccessible::queryAccessibleInterface(viewer)->role(), QAccessible::Window);
    auto* news = viewer->findChild<TAnnouncer*>();
    QVERIFY(news);
    QCOMPARE(QAccessible::queryAccessibleInterface(news)->parent()->role(), QAccessible::StatusBar);
}

ADD_TEST_CLASS(TestHelpViewer);

#include "test_help_viewer.moc"
