#include <QApplication>

#include "ui/MainWindow.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sorvanta::ui::MainWindow window;
    window.show();
    return application.exec();
}
