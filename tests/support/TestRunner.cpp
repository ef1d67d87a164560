// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRunner.h"

#include <QApplication>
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
