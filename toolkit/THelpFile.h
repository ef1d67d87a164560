// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// THelpFile: the contents of a help file: its title and its topics, each with an id, a title,
// index words and an HTML text. The file is plain text: "@title Text" names it, "@topic id
// Title" starts a topic, "@index word" adds an index entry to it, other lines are the topic's
// text; lines before the first topic are notes for whoever edits the file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct THelpTopic
{
    QString Id;
    QString Title;
    QStringList Keywords;
    QString Body;
};

// One entry of the index: a word and the topic it leads to.
struct THelpIndexEntry
{
    QString Keyword;
    int Topic;
};

class THelpFile
{
public:
    static THelpFile Parse(const QString& text);

    QString Title;
    QList<THelpTopic> Topics;

    // The topic with the given id, -1 when there is none.
    int IndexOf(const QString& id) const;
    // Every index word with its topic, sorted without regard to case.
    QList<THelpIndexEntry> Index() const;
};
