#include "shell/startup.h"

#include <QApplication>
#include <QStyleFactory>

#include "shell/app_identity.h"
#include "shell/artwork.h"
#include "shell/mapped_report.h"
#include "shell/message_box.h"
#include "shell/shell_commands.h"

namespace zv {

void InitialiseApplication(bool styleChosen)
{
    QApplication::setApplicationName(QLatin1String(AppName));
    QApplication::setApplicationVersion(QLatin1String(AppVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
    // The program's own look, unless the user named a style (-style).
    if (!styleChosen) {
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(style);
    }
    QApplication::setWindowIcon(AppIcon());
}

void Startup::Start()
{
    MappedReport::InstallIfAsked();
    // The window shows without waiting for the schedule editor, which is
    // loaded right after its first paint, before any input is handled.
    MainForm *form = mainForm_.Load(MainForm::EditorLoad::AfterFirstPaint);
    connect(form, &MainForm::ShutDownRequested, this, &Startup::ShutDown, Qt::QueuedConnection);
    connect(&termination_, &TerminationSignal::Received, this, &Startup::ShutDown, Qt::UniqueConnection);
    form->show();
}

void Startup::ShutDown()
{
    MainForm *form = mainForm_.Get();
    CloseHelp(form);
    mainForm_.Unload();
    UnloadConfigure();
    // exit(), not quit(): quit() first asks every window to close, and the
    // program's windows refuse a close they did not start themselves.
    QCoreApplication::exit(0);
}

} // namespace zv
