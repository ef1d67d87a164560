// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "THelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QPointer<THelpViewer> OpenViewer;

constexpr int TopicRole = Qt::UserRole;

QListWidgetItem* NewItem(const QString& text, int topic, QListWidget* list)
{
    auto* item = new QListWidgetItem(text, list);
    item->setData(TopicRole, topic);
    return item;
}

} // namespace

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Help"));
    Tabs = new QTabWidget;
    Contents = new QListWidget;
    Tabs->addTab(Contents, QStringLiteral("Contents"));
    Tabs->addTab(CreateIndexPage(), QStringLiteral("Index"));
    Browser = new QTextBrowser;
    Browser->setOpenLinks(false);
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
    connect(IndexWord, &QLineEdit::textEdited, this, &THelpViewer::IndexWordChange);
    connect(IndexWord, &QLineEdit::returnPressed, this,
            [this] { IndexListClick(IndexList->currentItem()); });
    connect(IndexList, &QListWidget::itemActivated, this, &THelpViewer::IndexListClick);
    connect(IndexList, &QListWidget::itemClicked, this, &THelpViewer::IndexListClick);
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
    IndexWord->setPlaceholderText(QStringLiteral("Type a word to find"));
    IndexList = new QListWidget;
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
    if (!OpenViewer)
        OpenViewer = new THelpViewer(QApplication::activeWindow());
    OpenViewer->LoadFile(helpFile);
    OpenViewer->Tabs->setCurrentWidget(OpenViewer->Contents);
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

QString THelpViewer::FindHelpFile(const QString& helpFile)
{
    if (QFileInfo(helpFile).isAbsolute())
        return QFileInfo(helpFile).isFile() ? helpFile : QString();
    for (const QString& folder : SearchFolders()) {
        const QString path = QDir(folder).filePath(helpFile);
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
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text))
        m_file = THelpFile::Parse(QString::fromUtf8(file.readAll()));
    setWindowTitle(m_file.Title.isEmpty() ? QStringLiteral("Help") : m_file.Title);
    FillLists();
    if (path.isEmpty())
        ShowMissing(helpFile);
    else if (m_file.Topics.isEmpty())
        Browser->setHtml(QStringLiteral("<p>The help file \"%1\" could not be read, or holds no "
                                        "topics.</p>")
                             .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    else
        ShowTopic(0);
}

void THelpViewer::ShowMissing(const QString& helpFile)
{
    QString html = QStringLiteral("<p>The help file \"%1\" could not be found. It was looked for "
                                  "in these folders:</p><ul>")
                       .arg(helpFile.toHtmlEscaped());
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
    Browser->setHtml(m_file.Topics[topic].Body);
    Contents->setCurrentRow(topic);
}

void THelpViewer::ContentsClick(QListWidgetItem* item)
{
    if (item)
        ShowTopic(item->data(TopicRole).toInt());
}

// Like a printed index: typing selects the first word that begins with what was typed.
void THelpViewer::IndexWordChange(const QString& text)
{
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
    if (item)
        ShowTopic(item->data(TopicRole).toInt());
}

// Links between topics are "#id"; the viewer opens nothing outside its file.
void THelpViewer::BrowserLinkClick(const QUrl& link)
{
    if (link.isRelative() && link.path().isEmpty())
        ShowTopic(m_file.IndexOf(link.fragment()));
}
