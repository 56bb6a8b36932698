// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The application: it owns the state the windows share (AppState) and the
// two windows that live for the run, the main window and the schedule editor
// loaded hidden beside it. The main window's menu commands come here and open
// their windows with what each needs: the editor edits the schedule, the
// printout reads the current trade, the order form fills the order, and the
// editor and the account card find the settings file through the one store.
// File > Exit, a close of the main window and the session's SIGTERM all end
// in ShutDown.
#include <QObject>
#include <memory>

#include "calculator/main_form.h"
#include "schedule/configure_form.h"
#include "shell/app_state.h"
#include "widgets/window_model.h"

namespace zv {

class TerminationSignal;

class Application : public QObject {
    Q_OBJECT
public:
    Application();
    ~Application() override;

    AppState &State() { return state_; }
    const AppState &State() const { return state_; }

    // Loads the main window, which then loads the schedule editor hidden (so
    // the schedule is read), and connects the menu commands; nothing is shown.
    // When the editor is loaded: at once, or (the program's start) right
    // after the main window's first paint, before any input is handled.
    enum class EditorLoad { WithWindow, AfterFirstPaint };
    MainForm *Load(EditorLoad editorLoad = EditorLoad::WithWindow);
    // Loads and shows the main window, and takes the session's SIGTERM.
    void Start();
    // Closes help, unloads the main window and the schedule editor, and ends
    // the event loop.
    void ShutDown();
    // Unloads the main window and the schedule editor; the state stays.
    void Unload();

    MainForm *Main() const { return mainForm_.Get(); }
    Configure *Editor() const { return configure_.Get(); }

    // The menu commands.
    void LoadConfigureHidden();
    void ShowConfigure();
    void UnloadConfigure();
    void Print();
    void PrinterSetup();
    void ShowAccount();
    void ShowAbout();
    void ShowOrderForm();

private:
    AppState state_;
    FormRef<MainForm> mainForm_;
    FormRef<Configure> configure_;
    std::unique_ptr<TerminationSignal> termination_;
};

} // namespace zv
