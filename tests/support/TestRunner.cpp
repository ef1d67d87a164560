// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRunner.h"

#include "GameCatalogues.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {
std::vector<std::pair<const char*, TTestClassRun>>& TestClasses()
{
    static std::vector<std::pair<const char*, TTestClassRun>> classes;
    return classes;
}
} // namespace

bool AddTestClass(const char* name, TTestClassRun run)
{
    TestClasses().emplace_back(name, run);
    return true;
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // As the game does: English under the C locale the tests run in, Italian under LANG=it_IT.
    InstallGameTranslations(QLocale::system());
    // The classes one per line, for a runner that runs each alone.
    if (argc == 2 && std::strcmp(argv[1], "--list-classes") == 0) {
        for (const auto& [name, run] : TestClasses())
            std::printf("%s\n", name);
        return 0;
    }
    for (const auto& [name, run] : TestClasses())
        if (argc > 1 && std::strcmp(argv[1], name) == 0) {
            argv[1] = argv[0];
            return run(argc - 1, argv + 1);
        }
    int failed = 0;
    for (const auto& [name, run] : TestClasses())
        failed += run(argc, argv);
    return failed;
}
