#include "shell/shell_commands.h"

#include "shell/app_values.h"

namespace zv {

void LoadConfigureHidden()
{
    App().Schedule.InitialiseFromDefaults();
}

void ShowConfigure() {}

void UnloadConfigure() {}

} // namespace zv
