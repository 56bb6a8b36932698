#include "shell/shell_commands.h"

namespace zv {

void ShowAccount() {}

} // namespace zv
