#include "shell/shell_commands.h"

namespace zv {

void PrintCommand() {}

void PrinterSetupCommand(QWidget *) {}

} // namespace zv
