/*
 * Fills the caller's schedule either from the built-in defaults or from the settings file in the
 * directory FindWindowsDirectory picks.
 */
#include "calculator/quote_schedule.h"

#include <cstdio>

#include "schedule/settings_file.h"

namespace zv {

void LoadQuoteSchedule(CommissionSchedule &schedule, bool defaults)
{
    if (defaults) {
        schedule = CommissionSchedule::Defaults();
        return;
    }
    // The same file, keys and defaults as the desktop program.
    const WindowsDirectoryResult directory = FindWindowsDirectory();
    // An assumed directory is reported but not refused: the load below still uses the path named
    // in the message.
    if (directory.assumed) {
        std::fprintf(stderr,
                     "zvquote: the settings directory cannot be determined (neither XDG_CONFIG_HOME nor HOME "
                     "is an absolute path); reading %s\n",
                     IniPathIn(directory.directory).c_str());
    }
    LoadSchedule(schedule, IniPathIn(directory.directory));
}

} // namespace zv
