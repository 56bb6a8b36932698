// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include <QApplication>
#include <csignal>

#include "platform/font_warmup.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    // Under a file-size limit a save must fail and be reported, with the old
    // settings file intact, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // --help, --version and a mistyped option are answered before the
    // toolkit starts, so they need no display.
    const zv::CommandLineChoice commandLine = zv::ReadCommandLine(argc, argv);
    if (commandLine.exitStatus >= 0)
        return commandLine.exitStatus;
    zv::FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    zv::InitialiseApplication(commandLine.styleChosen);
    zv::Application application;
    application.Start();
    const int status = app.exec();
    fonts.Finish();
    return status;
}
