#include "shell/shell_commands.h"

namespace zv {

void ShowOrderForm() {}

} // namespace zv
