// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "THelpViewer.h"

#include "AccessibleFactory.h"
#include "TAnnouncer.h"
#include "Translations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>

namespace {

QPointer<THelpViewer> OpenViewer;

constexpr int TopicRole = Qt::UserRole;

// A list of topics that tells screen readers about its current topic while the keys are in it,
// and only then. The viewer moves the contents list to each topic it shows, whoever asked for
// it; Qt 6.4 reports every such move as the focus landing on the list, so a reader would follow
// it there while the keys stay in the text.
class THelpList : public QListWidget
{
protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (hasFocus())
            QListWidget::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous); // all but the focus news
    }

    // Qt tells a reader that the list as a whole took the focus, after this; the topic that
    // is current in it follows, so that the reader names it.
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        QMetaObject::invokeMethod(this, &THelpList::TellCurrent, Qt::QueuedConnection);
    }

private:
    void TellCurrent()
    {
        if (!QAccessible::isActive() || !hasFocus() || currentRow() < 0)
            return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentRow());
        QAccessible::updateAccessibility(&focus);
    }
};

// The pages of the contents and the index: a container a screen reader need not name each
// time the keys come back into a list ("layered pane").
class TPagesAccessible : public QAccessibleWidget
{
public:
    explicit TPagesAccessible(QStackedWidget* pages) : QAccessibleWidget(pages, QAccessible::Client)
    {}
};

// The viewer is a window of its own beside the game, which waits on no answer from it: screen
// readers name it as such, not as a dialog, and so say its news without its title before each.
class THelpWindowAccessible : public QAccessibleWidget
{
public:
    explicit THelpWindowAccessible(QWidget* viewer) : QAccessibleWidget(viewer, QAccessible::Window)
    {}
};

QListWidgetItem* NewItem(const QString& text, int topic, QListWidget* list)
{
    auto* item = new QListWidgetItem(text, list);
    item->setData(TopicRole, topic);
    return item;
}

// The topic's text. Tab and Shift+Tab go from link to link in it, and a screen reader hears
// the link reached, as a link: Qt says nothing itself.
class THelpText : public QTextBrowser
{
public:
    std::function<void(const QString&)> Say;

protected:
    bool focusNextPrevChild(bool next) override
    {
        const int before = textCursor().position();
        const bool onLink = QTextBrowser::focusNextPrevChild(next);
        if (onLink && hasFocus() && textCursor().position() != before)
            TellLink();
        return onLink;
    }

private:
    void TellLink()
    {
        if (Say)
            //: what a listener hears as Tab reaches a link of the help text: its words, then this
            Say(THelpViewer::tr("%1 link").arg(textCursor().selectedText()));
    }
};

} // namespace

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    //: the help window's name while its file gives none; the same word as the menu item "Help"
    setWindowTitle(tr("Help"));
    Tabs = new QTabWidget;
    Contents = new THelpList;
    Tabs->addTab(Contents, tr("Contents"));
    Tabs->addTab(CreateIndexPage(), tr("Index"));
    // The news goes through a status bar that is never shown, as the game's own does: screen
    // readers say it without a role word.
    auto* newsBar = new QStatusBar(this);
    newsBar->hide();
    m_news = new TAnnouncer(newsBar);
    auto* text = new THelpText;
    text->Say = [this](const QString& news) { m_news->Announce(news); };
    Browser = text;
    Browser->setOpenLinks(false);
    // A caret for the keys: the arrows move it through the text, so that screen readers read
    // the line it lands on; Tab reaches the links and Enter follows them.
    Browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* splitter = new QSplitter;
    splitter->addWidget(Tabs);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({190, 450});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(680, 460);
    connect(Contents, &QListWidget::itemActivated, this, &THelpViewer::ContentsClick);
    connect(Contents, &QListWidget::itemClicked, this, &THelpViewer::ContentsClick);
    connect(Contents, &QListWidget::currentItemChanged, this, &THelpViewer::ListCurrentChange);
    connect(IndexWord, &QLineEdit::textEdited, this, &THelpViewer::IndexWordChange);
    connect(IndexWord, &QLineEdit::returnPressed, this,
            [this] { IndexListClick(IndexList->currentItem()); });
    connect(IndexList, &QListWidget::itemActivated, this, &THelpViewer::IndexListClick);
    connect(IndexList, &QListWidget::itemClicked, this, &THelpViewer::IndexListClick);
    connect(IndexList, &QListWidget::currentItemChanged, this, &THelpViewer::ListCurrentChange);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpViewer::BrowserLinkClick);
    connect(Tabs, &QTabWidget::currentChanged, this, [this] {
        if (Tabs->currentWidget() != Contents)
            IndexWord->setFocus();
    });
}

QWidget* THelpViewer::CreateIndexPage()
{
    auto* page = new QWidget;
    IndexWord = new QLineEdit;
    //: the hint shown in the empty search field of the help's index; keep it short, the
    //: field is about 25 letters wide
    IndexWord->setPlaceholderText(tr("Type a word to find"));
    IndexWord->setAccessibleName(tr("Index"));
    IndexList = new THelpList;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(IndexWord);
    layout->addWidget(IndexList);
    return page;
}

void THelpViewer::Show(const QString& helpFile, int command, int)
{
    if (command == HelpQuit) {
        if (OpenViewer)
            OpenViewer->close();
        return;
    }
    if (!OpenViewer) {
        // Before the viewer is made: Qt makes a widget's accessible interface as soon as it
        // tells screen readers of it, its title for one, and keeps it.
        InstallAccessibleFactory<QStackedWidget, TPagesAccessible>();
        InstallAccessibleFactory<THelpViewer, THelpWindowAccessible>();
        OpenViewer = new THelpViewer(QApplication::activeWindow());
    }
    OpenViewer->LoadFile(helpFile);
    OpenViewer->Tabs->setCurrentWidget(OpenViewer->Contents);
    OpenViewer->Contents->setFocus(); // the arrows go through the topics at once
    OpenViewer->show();
    OpenViewer->raise();
    OpenViewer->activateWindow();
}

THelpViewer* THelpViewer::Instance()
{
    return OpenViewer;
}

QStringList THelpViewer::SearchFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir::cleanPath(programFolder + QStringLiteral("/../share/ombrisarivodozo")),
            QDir::currentPath()};
}

// The help in the program's language, "name_it.hlp" beside "name.hlp", where there is one.
QString THelpViewer::FindHelpFile(const QString& helpFile)
{
    if (QFileInfo(helpFile).isAbsolute())
        return QFileInfo(helpFile).isFile() ? helpFile : QString();
    QStringList names = {helpFile};
    if (const QString language = TranslationLanguage(); !language.isEmpty()) {
        const QFileInfo name(helpFile);
        names.prepend(name.completeBaseName() + QLatin1Char('_') + language +
                      (name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix()));
    }
    for (const QString& name : names)
        for (const QString& folder : SearchFolders()) {
            const QString path = QDir(folder).filePath(name);
            if (QFileInfo(path).isFile())
                return path;
        }
    return QString();
}

void THelpViewer::LoadFile(const QString& helpFile)
{
    const QString path = FindHelpFile(helpFile);
    QFile file(path);
    m_file = THelpFile();
    m_topic = -1;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text))
        m_file = THelpFile::Parse(QString::fromUtf8(file.readAll()));
    setWindowTitle(m_file.Title.isEmpty() ? tr("Help") : m_file.Title);
    FillLists();
    if (path.isEmpty())
        ShowMissing(helpFile);
    else if (m_file.Topics.isEmpty())
        Browser->setHtml(tr("<p>The help file \"%1\" could not be read, or holds no topics.</p>")
                             .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    else
        ShowTopic(0);
}

void THelpViewer::ShowMissing(const QString& helpFile)
{
    QString html = tr("<p>The help file \"%1\" could not be found. It was looked for in these "
                      "folders:</p>")
                       .arg(helpFile.toHtmlEscaped());
    html += QStringLiteral("<ul>");
    for (const QString& folder : SearchFolders())
        html += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
    Browser->setHtml(html + QStringLiteral("</ul>"));
}

void THelpViewer::FillLists()
{
    Contents->clear();
    IndexList->clear();
    IndexWord->clear();
    for (int i = 0; i < m_file.Topics.size(); ++i)
        NewItem(m_file.Topics[i].Title, i, Contents);
    for (const THelpIndexEntry& entry : m_file.Index())
        NewItem(entry.Keyword, entry.Topic, IndexList);
}

void THelpViewer::ShowTopic(int topic)
{
    if (topic < 0 || topic >= m_file.Topics.size())
        return;
    m_topic = topic;
    Browser->setHtml(m_file.Topics[topic].Body);
    Contents->setCurrentRow(topic);
}

void THelpViewer::ContentsClick(QListWidgetItem* item)
{
    if (item)
        ShowTopic(item->data(TopicRole).toInt());
}

// Up, Down and the other keys that move through a list show the topic they land on.
void THelpViewer::ListCurrentChange(QListWidgetItem* item)
{
    if (item && item->data(TopicRole).toInt() != m_topic)
        ShowTopic(item->data(TopicRole).toInt());
}

// Like a printed index: typing selects the first word that begins with what was typed, and
// Enter shows its topic.
void THelpViewer::IndexWordChange(const QString& text)
{
    const QSignalBlocker typing(IndexList);
    for (int i = 0; i < IndexList->count(); ++i) {
        if (IndexList->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            IndexList->setCurrentRow(i);
            IndexList->scrollToItem(IndexList->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void THelpViewer::IndexListClick(QListWidgetItem* item)
{
    if (!item)
        return;
    ShowTopic(item->data(TopicRole).toInt());
    SayTopic();
}

// A topic shown by a link or from the index is said by its title: the keys stay where they
// were, so nothing else tells a listener that the text changed.
void THelpViewer::SayTopic()
{
    if (m_topic >= 0)
        m_news->Announce(m_file.Topics[m_topic].Title);
}

// Links between topics are "#id"; the viewer opens nothing outside its file.
void THelpViewer::BrowserLinkClick(const QUrl& link)
{
    if (!link.isRelative() || !link.path().isEmpty())
        return;
    ShowTopic(m_file.IndexOf(link.fragment()));
    SayTopic();
}
