// Ombrisa Rivodozo: a pyramid patience with a 40-card Italian-suited deck.
#include "ShellHelpers.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    RecordStartDir();
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
