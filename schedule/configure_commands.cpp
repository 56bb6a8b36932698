#include "shell/shell_commands.h"

#include "schedule/configure_form.h"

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

void ShowConfigure()
{
    ConfigureWindow().ShowModal();
}

void UnloadConfigure()
{
    ConfigureWindow().Unload();
}

} // namespace zv
