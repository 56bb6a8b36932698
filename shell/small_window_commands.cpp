#include "shell/shell_commands.h"

namespace zv {

void ShowAbout() {}

void ShowOrderForm() {}

void ShowHelpIndex(QWidget *) {}

void CloseHelp(QWidget *) {}

} // namespace zv
