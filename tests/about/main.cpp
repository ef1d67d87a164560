// Runs the About window's test classes in one program.
#include <QApplication>

int RunVersionTests(int argc, char** argv);
int RunAboutTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int failed = 0;
    for (auto run : {RunVersionTests, RunAboutTests})
        failed += run(argc, argv);
    return failed;
}
