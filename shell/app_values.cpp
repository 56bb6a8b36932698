/*
 * Keeps one AppValues, built on first use; a reset assigns over it, so references stay valid.
 */
#include "shell/app_values.h"

namespace zv {

AppValues &App()
{
    static AppValues values;
    return values;
}

void ResetAppValues()
{
    App() = AppValues{};
}

} // namespace zv
