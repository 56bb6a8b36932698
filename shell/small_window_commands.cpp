#include "shell/shell_commands.h"

namespace zv {

void ShowAbout() {}

void ShowHelpIndex(QWidget *) {}

void CloseHelp(QWidget *) {}

} // namespace zv
