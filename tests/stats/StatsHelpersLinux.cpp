// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatsHelpersLinux.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Lets a test run by the superuser behave as an ordinary player, and starts other processes beside
// it. PlayerUid and PlayerGid decide whose ids are used, and the folder owner, the effective ids
// and the save child all follow them. For anyone but the superuser they are the process's own ids.
constexpr unsigned NobodyId = 65534;
}

bool CanActAsOthers()
{
    // The real id, which TAsPlayer leaves alone: its destructor still gets true here and takes the
    // ids back.
    return ::getuid() == 0;
}

uid_t PlayerUid()
{
    return CanActAsOthers() ? NobodyId : ::getuid();
}

gid_t PlayerGid()
{
    return CanActAsOthers() ? NobodyId : ::getgid();
}

TAsPlayer::TAsPlayer()
{
    // The group goes first: once the effective user is no longer the superuser, the group could
    // not be changed. The destructor goes the other way round.
    if (CanActAsOthers() && (::setegid(PlayerGid()) != 0 || ::seteuid(PlayerUid()) != 0))
        qFatal("Cannot take the ids of the player");
}

TAsPlayer::~TAsPlayer()
{
    if (CanActAsOthers() && (::seteuid(0) != 0 || ::setegid(0) != 0))
        qFatal("Cannot take back the superuser's ids");
}

TFolderMode::TFolderMode(const QString& folder, mode_t mode) : m_folder(QFile::encodeName(folder))
{
    if (::chown(m_folder.constData(), PlayerUid(), PlayerGid()) != 0 && CanActAsOthers())
        qFatal("Cannot give a folder to the player");
    ::chmod(m_folder.constData(), mode);
}

TFolderMode::~TFolderMode()
{
    ::chmod(m_folder.constData(), 0700);
}

// Runs the save child for `folder` as the player, with `options`; its pid, after an exec.
pid_t StartSave(const QString& folder, QStringList options, int input)
{
    if (CanActAsOthers())
        options << "--as" << QString::number(PlayerUid()) << QString::number(PlayerGid());
    QList<QByteArray> arguments{SAVE_CHILD, QFile::encodeName(folder)};
    for (const QString& option : options)
        arguments << option.toLocal8Bit();
    std::vector<char*> argv;
    // The pointers lead into the byte arrays of `arguments`, so they are taken once that list is
    // complete, and it must outlive the exec.
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (input >= 0)
            ::dup2(input, STDIN_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

std::unique_ptr<QProcess> RunProgramFrom(const QString& path)
{
    auto program = std::make_unique<QProcess>();
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    // QFile::copy does not overwrite, so an existing file at `path` gives null.
    if (sleep.isEmpty() || !QFile::copy(sleep, path))
        return nullptr;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    program->start(path, {QStringLiteral("120")});
    if (!program->waitForStarted())
        return nullptr;
    return program;
}
