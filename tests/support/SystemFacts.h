// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests expect of the system they run on, where Linux and Windows differ: the error
// codes behind the player's error texts, how the desktop is asked to open a document, and how
// the system ends the session for the program. One file per system.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

struct TSystemError
{
    const char* Name; // of the row
    int Code;
    QString Text; // what IoErrorText gives for it
};

// Codes of the system's errors and the texts the player reads for them.
QList<TSystemError> SystemErrors();

// What Seams::Shell is asked to run when the desktop opens `document`.
struct TShellCall
{
    QString Program;
    QStringList Arguments;
};
TShellCall DocumentOpening(const QString& document);

// The ways the system tells the program that the session ends, by name (SIGTERM, SIGHUP;
// WM_ENDSESSION), and one of them sent to the program.
QStringList SessionEndRequests();
void RequestSessionEnd(const QString& request);
// The session's question whether the program may end, which another program may still call
// off (the session manager's request to save; WM_QUERYENDSESSION), sent to the program.
void AskSessionEnd();

// While it lives, every save of the statistics file in `folder` fails with an error of the
// system: on Linux a file size limit of 0, on Windows the record held open by another program
// that shares it with no one. Text() is the error's text, Leaves() what the folder then holds.
class TFailingSaves
{
public:
    explicit TFailingSaves(const QString& folder);
    ~TFailingSaves();
    TFailingSaves(const TFailingSaves&) = delete;
    TFailingSaves& operator=(const TFailingSaves&) = delete;

    QString Text() const;
    QStringList Leaves() const;

private:
    struct THeld;
    std::unique_ptr<THeld> m_held;
};
