#pragma once
// Start-up and shut-down: the application's title, style and icon, the start
// window, and the one shut-down sequence that every close of it runs.
#include <QObject>

#include "calculator/main_form.h"
#include "platform/termination_signal.h"
#include "shell/window_model.h"

namespace zv {

// Application-wide set-up; needs the QApplication to exist. styleChosen: the
// command line named a widget style, which is then kept.
void InitialiseApplication(bool styleChosen = false);

class Startup : public QObject {
    Q_OBJECT
public:
    // Loads and shows the main window (which loads the schedule editor hidden
    // right after its first paint, before any input is handled).
    // File > Exit, a close of the main window and the session's SIGTERM all
    // lead to ShutDown.
    void Start();
    // Closes help, unloads the main window and the schedule editor, and ends
    // the event loop.
    void ShutDown();

    MainForm *Main() const { return mainForm_.Get(); }

private:
    FormRef<MainForm> mainForm_;
    TerminationSignal termination_;
};

} // namespace zv
