// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// A save run alone, for the test that kills it: writes the record given in hex to the
// statistics file of the folder given, as the close does; with a user and a group id, as that
// user. With --traced it first stops for the test, which then follows it one system call at a
// time.
//   save_child FOLDER RECORD-HEX [--traced] [--as UID GID]
#include "Seams.h"
#include "Stats.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/ptrace.h>
#include <unistd.h>

namespace {

bool TakeIds(const char* user, const char* group)
{
    const uid_t uid = uid_t(std::strtoul(user, nullptr, 10));
    const gid_t gid = gid_t(std::strtoul(group, nullptr, 10));
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(uid, uid, uid) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    Seams::ErrorBox = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    const QString folder = QFile::decodeName(argv[1]);
    const TStats record = StatsFromBytes(QByteArray::fromHex(argv[2]));
    bool traced = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--traced") == 0)
            traced = true;
        else if (std::strcmp(argv[i], "--as") == 0 && i + 2 < argc &&
                 TakeIds(argv[i + 1], argv[i + 2]))
            i += 2;
        else
            return 2;
    }
    if (traced && (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || ::raise(SIGSTOP) != 0))
        return 3;
    // Straight out after the save: nothing else of the process comes between the test and it.
    ::_exit(SaveStats(folder, record) ? 0 : 1);
}
