// Runs the statistics test classes in one program.
#include <QApplication>

// Calls the runners one after another under a single QApplication and exits with the sum of their
// results, so a failure in one does not keep the next from running.
int RunRecordTests(int argc, char** argv);
int RunFileTests(int argc, char** argv);
int RunCountingTests(int argc, char** argv);
int RunClosingTests(int argc, char** argv);
int RunWindowTests(int argc, char** argv);
int RunFuzzTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int failed = 0;
    for (auto run : {RunRecordTests, RunFileTests, RunCountingTests, RunClosingTests,
                     RunWindowTests, RunFuzzTests})
        failed += run(argc, argv);
    return failed;
}
