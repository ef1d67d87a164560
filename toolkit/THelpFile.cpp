// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "THelpFile.h"

#include <algorithm>
#include <optional>

namespace {

// The text after a "@word" directive, or nothing when the line is not that directive.
std::optional<QString> Directive(const QString& line, QLatin1String word)
{
    if (!line.startsWith(word))
        return std::nullopt;
    // The word must end at a space or at the end of the line: "@topics x" is not taken for
    // "@topic" and stays ordinary text.
    const QString rest = line.mid(word.size());
    if (!rest.isEmpty() && !rest.front().isSpace())
        return std::nullopt;
    return rest.trimmed();
}

THelpTopic NewTopic(const QString& idAndTitle)
{
    // The first space divides id from title: "intro Getting started" gives "intro" and "Getting
    // started". Without a space the whole text serves as both.
    const qsizetype blank = idAndTitle.indexOf(QLatin1Char(' '));
    THelpTopic topic;
    topic.Id = blank < 0 ? idAndTitle : idAndTitle.left(blank);
    topic.Title = blank < 0 ? idAndTitle : idAndTitle.mid(blank + 1).trimmed();
    return topic;
}

} // namespace

THelpFile THelpFile::Parse(const QString& text)
{
    THelpFile file;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The order matters: a title is accepted anywhere, the last one winning, and a topic opens
        // a new entry. Other lines are skipped until a topic exists, which also keeps last() below
        // from being called on an empty list.
        if (const auto title = Directive(line, QLatin1String("@title")))
            file.Title = *title;
        else if (const auto topic = Directive(line, QLatin1String("@topic")))
            file.Topics.append(NewTopic(*topic));
        else if (file.Topics.isEmpty())
            continue;
        else if (const auto word = Directive(line, QLatin1String("@index")))
            file.Topics.last().Keywords.append(*word);
        else
            file.Topics.last().Body += line + QLatin1Char('\n');
    }
    return file;
}

int THelpFile::IndexOf(const QString& id) const
{
    // With duplicate ids the first topic is found.
    for (int i = 0; i < Topics.size(); ++i) {
        if (Topics[i].Id == id)
            return i;
    }
    return -1;
}

QList<THelpIndexEntry> THelpFile::Index() const
{
    QList<THelpIndexEntry> entries;
    for (int i = 0; i < Topics.size(); ++i) {
        for (const QString& word : Topics[i].Keywords)
            entries.append({word, i});
    }
    // Stable, so words equal but for case keep their order in the file.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.Keyword.compare(b.Keyword, Qt::CaseInsensitive) < 0;
    });
    return entries;
}
