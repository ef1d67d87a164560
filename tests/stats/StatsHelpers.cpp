// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatsHelpers.h"

#include "Cards.h"
#include "Decks.h"
#include "GameDriver.h"
#include "GameState.h"
#include "Random.h"
#include "Seams.h"
#include "Shuffle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

TStats RecordOf(std::initializer_list<std::pair<int, std::int32_t>> entries)
{
    TStats record{};
    for (const auto& [index, value] : entries)
        record[index] = value;
    return record;
}

TStats PlusLost(TStats record, int k)
{
    record[1] += 1;
    record[2 + k] += 1;
    return record;
}

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i + 1) & 0xFF);
    return bytes;
}

QString StatsFileOf(const TGameDriver& game)
{
    return game.Folder() + QStringLiteral("/statistiche.dat");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TErrorLog::TErrorLog()
{
    Seams::ErrorBox = [messages = m_messages](const QString& text) { messages->append(text); };
}

TModalAnswer::TModalAnswer(std::function<void(QWidget* modal)> check)
    : m_timer(std::make_unique<QTimer>())
{
    QTimer* timer = m_timer.get();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        MakeActive(modal);
        check(modal);
        if (modal && modal->isVisible())
            modal->close();
    });
    timer->start();
}

TModalAnswer::~TModalAnswer() = default;

int DealWithReInRow7(TGameDriver& game)
{
    // Seeds are tried on the shuffle alone: a deal over a game would count that game.
    const unsigned seed = SeedWhere([](const TDeck& deck) { return Row7Column(deck, IsRe) > 0; });
    game.Deal(seed);
    return Row7Column(DeckOf(seed), IsRe);
}

void PlayTo(TGameDriver& game, int eliminated)
{
    if (eliminated == 0) {
        game.Deal(1);
        return;
    }
    const int column = DealWithReInRow7(game);
    EliminatedCount = eliminated - 1;
    game.DoubleClick(game.Slot(7, column));
    game.SettleReleases();
    QCOMPARE(EliminatedCount, eliminated);
}

namespace {
constexpr unsigned NobodyId = 65534;
}

bool CanActAsOthers()
{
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
    if (sleep.isEmpty() || !QFile::copy(sleep, path))
        return nullptr;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    program->start(path, {QStringLiteral("120")});
    if (!program->waitForStarted())
        return nullptr;
    return program;
}
