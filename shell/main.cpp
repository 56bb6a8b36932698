#include <QApplication>

#include "shell/startup.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zv::InitialiseApplication();
    zv::Startup startup;
    startup.Start();
    return app.exec();
}
