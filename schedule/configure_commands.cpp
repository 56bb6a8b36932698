#include "shell/shell_commands.h"

#include "platform/profile_file.h"
#include "schedule/configure_form.h"
#include "shell/after_first_paint.h"

namespace zv {

namespace {

// The schedule editor lives, hidden, from start-up to shut-down.
FormRef<Configure> &ConfigureWindow()
{
    static FormRef<Configure> window;
    return window;
}

} // namespace

void LoadConfigureHidden()
{
    ConfigureWindow().Load();
}

void LoadConfigureAfterFirstPaint(Form *mainWindow)
{
    // Where the settings directory cannot be determined, loading the editor
    // says so: that message still comes before the main window shows.
    if (GetWindowsDirectory(nullptr, 0) == 0) {
        LoadConfigureHidden();
        return;
    }
    RunAfterFirstPaint(mainWindow, [mainWindow] {
        if (!mainWindow->IsUnloaded())
            LoadConfigureHidden();
    });
}

void ShowConfigure()
{
    ConfigureWindow().ShowModal();
}

void UnloadConfigure()
{
    ConfigureWindow().Unload();
}

} // namespace zv
