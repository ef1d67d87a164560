// Runs the table's test classes in one program.
#include <QApplication>
#include <QTest>

// Builds the one QApplication that widgets need, then hands the same command line to each runner
// in turn. Results are added into the exit code, so a failing runner does not stop later ones.
int RunRulesTests(int argc, char** argv);
int RunDealTests(int argc, char** argv);
int RunStockTests(int argc, char** argv);
int RunMoveTests(int argc, char** argv);
int RunWholeGameTests(int argc, char** argv);
int RunRepaintTests(int argc, char** argv);
int RunTableBehaviourTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int failed = 0;
    for (auto run : {RunRulesTests, RunDealTests, RunStockTests, RunMoveTests, RunWholeGameTests,
                     RunRepaintTests, RunTableBehaviourTests})
        failed += run(argc, argv);
    return failed;
}
