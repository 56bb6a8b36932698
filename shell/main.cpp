#include <QApplication>
#include <csignal>

#include "shell/startup.h"

int main(int argc, char **argv)
{
    // Under a file-size limit a save must fail and be reported, with the old
    // settings file intact, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    zv::InitialiseApplication();
    zv::Startup startup;
    startup.Start();
    return app.exec();
}
