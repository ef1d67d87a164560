#include "TestRunner.h"

#include <QApplication>
#include <vector>

namespace {
std::vector<TTestClassRun>& TestClasses()
{
    static std::vector<TTestClassRun> classes;
    return classes;
}
} // namespace

bool AddTestClass(TTestClassRun run)
{
    TestClasses().push_back(run);
    return true;
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int failed = 0;
    for (TTestClassRun run : TestClasses())
        failed += run(argc, argv);
    return failed;
}
