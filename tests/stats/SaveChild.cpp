// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// A run of the game's statistics alone, for the tests that kill a save or run two at once:
// reads the record from the folder given, counts one lost game with K cards eliminated, and
// saves, as a start and a close do.
//   save_child FOLDER [--lost K] [--as UID GID] [--meanwhile RECORD-HEX] [--limit BYTES]
//              [--named] [--refuse CALL ERROR] [--wait] [--traced]
// --as: as that user (the superuser only). --meanwhile: before the save, the file is written
// as another copy's save would write it. --limit: the save meets that file size limit.
// --named: the save's new files get names from the start. --refuse: the system refuses every
// call CALL (renameat2 or flock) with the error number ERROR, as a file system without it
// does. --wait: the save waits for a byte
// or the end of its input. --traced: the save first stops for the test, which then follows it
// one system call at a time.
#include "Seams.h"
#include "Stats.h"
#include "StatsFile.h"
#include "StatsFileSystem.h"

#include <QFile>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool TakeIds(const char* user, const char* group)
{
    const uid_t uid = uid_t(std::strtoul(user, nullptr, 10));
    const gid_t gid = gid_t(std::strtoul(group, nullptr, 10));
    // Still open to the test's reading of its memory, as a process that never changed ids is.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(uid, uid, uid) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0;
}

rlimit NoSizeLimit{};

bool LimitFileSize(const char* bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &NoSizeLimit);
    limit = NoSizeLimit;
    limit.rlim_cur = rlim_t(std::strtoul(bytes, nullptr, 10));
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Makes the system refuse every call `number` with `error` from now on.
bool Refuse(long number, int error)
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (__u32(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program = {sizeof filter / sizeof filter[0], filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

long CallNumber(const char* name)
{
    if (std::strcmp(name, "renameat2") == 0)
        return SYS_renameat2;
    if (std::strcmp(name, "flock") == 0)
        return SYS_flock;
    return -1;
}

struct TOptions
{
    int Lost = 9;
    QByteArray Meanwhile;
    const char* Limit = nullptr;
    bool Wait = false;
    bool Traced = false;
    long Refused = -1;
    int RefusedWith = 0;
};

bool ReadOptions(int argc, char** argv, TOptions& options)
{
    for (int i = 2; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--lost") == 0 && hasValue)
            options.Lost = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--as") == 0 && i + 2 < argc &&
                 TakeIds(argv[i + 1], argv[i + 2]))
            i += 2;
        else if (std::strcmp(argv[i], "--meanwhile") == 0 && hasValue)
            options.Meanwhile = QByteArray::fromHex(argv[++i]);
        else if (std::strcmp(argv[i], "--limit") == 0 && hasValue)
            options.Limit = argv[++i];
        else if (std::strcmp(argv[i], "--named") == 0)
            UnnamedNewFiles = false;
        else if (std::strcmp(argv[i], "--refuse") == 0 && i + 2 < argc &&
                 CallNumber(argv[i + 1]) >= 0) {
            options.Refused = CallNumber(argv[i + 1]);
            options.RefusedWith = std::atoi(argv[i + 2]);
            i += 2;
        } else if (std::strcmp(argv[i], "--wait") == 0)
            options.Wait = true;
        else if (std::strcmp(argv[i], "--traced") == 0)
            options.Traced = true;
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TOptions options;
    if (argc < 2 || !ReadOptions(argc, argv, options))
        return 2;
    Seams::ErrorBox = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    const QString folder = QFile::decodeName(argv[1]);
    LoadStats(folder);
    AddLostGame(Stats, false, false, options.Lost);
    if (!options.Meanwhile.isEmpty() &&
        ReplaceFile(StatsPath(folder), options.Meanwhile).Result != TReplaceResult::Replaced)
        return 4;
    char go;
    if (options.Wait && ::read(STDIN_FILENO, &go, 1) < 0)
        return 5;
    if (options.Limit && !LimitFileSize(options.Limit))
        return 6;
    if (options.Refused >= 0 && !Refuse(options.Refused, options.RefusedWith))
        return 7;
    if (options.Traced &&
        (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || ::raise(SIGSTOP) != 0))
        return 3;
    // Straight out after the save: nothing else of the process comes between the test and it.
    const QString error = SaveStats(folder).Error;
    if (options.Limit) // the limit was the save's: the message may go to a file of any size
        ::setrlimit(RLIMIT_FSIZE, &NoSizeLimit);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    ::_exit(error.isEmpty() ? 0 : 1);
}
