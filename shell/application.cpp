// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/application.h"

#include <QApplication>

#include "account/account_command.h"
#include "account/dialer.h"
#include "core/profile_file.h"
#include "platform/help_commands.h"
#include "platform/termination_signal.h"
#include "printing/print_commands.h"
#include "shell/credit_form.h"
#include "shell/mapped_report.h"
#include "shell/order_form.h"
#include "widgets/after_first_paint.h"

namespace zv {

Application::Application() = default;

Application::~Application()
{
    Unload();
}

MainForm *Application::Load(EditorLoad editorLoad)
{
    if (MainForm *form = mainForm_.Get())
        return form;
    MainForm *form = mainForm_.Load(state_.Schedule, state_.CurrentTrade);
    // The main window's load: centred, then the editor loaded hidden, which
    // reads the schedule, so that it is in memory before the first figure.
    // At the program's start the window shows without waiting for it: the
    // editor is loaded right after the first paint, and always before the
    // first key or click is handled. Where the settings directory cannot be
    // determined, the editor's load says so before the window shows.
    if (editorLoad == EditorLoad::AfterFirstPaint && GetWindowsDirectory(nullptr, 0) != 0) {
        RunAfterFirstPaint(form, [this] {
            if (mainForm_.Get())
                LoadConfigureHidden();
        });
    } else {
        LoadConfigureHidden();
    }
    connect(form, &MainForm::PrintRequested, this, &Application::Print);
    connect(form, &MainForm::PrinterSetupRequested, this, &Application::PrinterSetup);
    connect(form, &MainForm::ConfigureRequested, this, &Application::ShowConfigure);
    connect(form, &MainForm::AccountRequested, this, &Application::ShowAccount);
    connect(form, &MainForm::AboutRequested, this, &Application::ShowAbout);
    connect(form, &MainForm::OrderFormRequested, this, &Application::ShowOrderForm);
    connect(form, &MainForm::ShutDownRequested, this, &Application::ShutDown, Qt::QueuedConnection);
    return form;
}

void Application::Start()
{
    MappedReport::InstallIfAsked();
    MainForm *form = Load(EditorLoad::AfterFirstPaint);
    if (!termination_) {
        termination_ = std::make_unique<TerminationSignal>();
        connect(termination_.get(), &TerminationSignal::Received, this, &Application::ShutDown);
    }
    form->show();
}

void Application::ShutDown()
{
    CloseHelp(mainForm_.Get());
    // A modal window the session's end came through goes too; its command
    // returns once the event loops have ended.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form *>(widget); form && form->isVisible())
            form->Unload();
    }
    Unload();
    // Nothing is left open to refuse the close that quitting asks of every
    // window, so every event loop ends.
    QCoreApplication::quit();
}

void Application::Unload()
{
    mainForm_.Unload();
    UnloadConfigure();
}

void Application::LoadConfigureHidden()
{
    configure_.Load(state_.Schedule, state_.Settings);
}

void Application::ShowConfigure()
{
    // Loaded since start-up; shown again as it was last hidden. Nothing is
    // recalculated when it returns.
    configure_.Load(state_.Schedule, state_.Settings);
    zv::ShowModal(configure_.Get());
}

void Application::UnloadConfigure()
{
    configure_.Unload();
}

void Application::Print()
{
    PrintCommand(state_.CurrentTrade);
}

void Application::PrinterSetup()
{
    PrinterSetupCommand(mainForm_.Get());
}

void Application::ShowAccount()
{
    zv::ShowAccount(state_.Settings, DialPause);
}

void Application::ShowAbout()
{
    zv::ShowAbout();
}

void Application::ShowOrderForm()
{
    zv::ShowOrderForm(state_.Order);
}

} // namespace zv
