// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// THelpViewer: the help viewer. It finds a help file by its own rules (next to the executable,
// in the installed data folder, in the current folder), shows its topics with their contents
// and index, and says so itself when the file is missing. One viewer at a time; a new request
// reuses it.
#pragma once

#include "THelpFile.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class TAnnouncer;
class QUrl;

class THelpViewer : public QDialog
{
    Q_OBJECT
public:
    // Commands a program sends to the viewer.
    static constexpr int HelpQuit = 2;
    static constexpr int HelpContents = 3;
    static constexpr int HelpFinder = 11;

    // Opens `helpFile` (a name or a path) with a command; the default of Seams::HelpViewer.
    static void Show(const QString& helpFile, int command, int data);
    // The open viewer, or none.
    static THelpViewer* Instance();
    // The folders searched for a help file named without a directory, in order.
    static QStringList SearchFolders();
    // The path of the help file, or "" when it is in none of the folders.
    static QString FindHelpFile(const QString& helpFile);

    void LoadFile(const QString& helpFile);
    void ShowTopic(int topic);

    QTabWidget* Tabs;
    QListWidget* Contents;
    QLineEdit* IndexWord;
    QListWidget* IndexList;
    QTextBrowser* Browser;

private:
    explicit THelpViewer(QWidget* parent);
    QWidget* CreateIndexPage();
    void ShowMissing(const QString& helpFile);
    void FillLists();
    void ContentsClick(QListWidgetItem* item);
    void ListCurrentChange(QListWidgetItem* item);
    void IndexWordChange(const QString& text);
    void IndexListClick(QListWidgetItem* item);
    void BrowserLinkClick(const QUrl& link);

    void SayTopic();

    THelpFile m_file;
    int m_topic = -1;   // the topic on show, -1 for none
    TAnnouncer* m_news; // what a screen reader is told of a topic shown or a link reached
};
