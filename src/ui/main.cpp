#include <QApplication>

#include "ui/MainWindow.h"
#include "ui/WindowApplication.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sorvanta::ui::WindowApplication program;
    if (!program.Start())
        return 1;
    program.Window().show();
    return application.exec();
}
