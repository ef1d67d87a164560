// Runs the main window's test classes in one program.
#include <QApplication>

int RunAppTests(int argc, char** argv);
int RunStormTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int failed = 0;
    for (auto run : {RunAppTests, RunStormTests})
        failed += run(argc, argv);
    return failed;
}
