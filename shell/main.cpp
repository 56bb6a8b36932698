#include <QApplication>
#include <csignal>

#include "platform/font_warmup.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    // Under a file-size limit a save must fail and be reported, with the old
    // settings file intact, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    zv::FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    zv::InitialiseApplication();
    zv::Startup startup;
    startup.Start();
    const int status = app.exec();
    fonts.Finish();
    return status;
}
