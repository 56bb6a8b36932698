// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote_schedule.h"

#include <cstdio>

#include "core/profile_file.h"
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
    if (directory.assumed) {
        std::fprintf(stderr,
                     "zvquote: the settings directory cannot be determined (neither XDG_CONFIG_HOME nor HOME "
                     "is an absolute path); reading %s\n",
                     IniPathIn(directory.directory).c_str());
    }
    const std::string iniPath = IniPathIn(directory.directory);
    const ReadOutcome outcome = LoadSchedule(schedule, iniPath);
    if (outcome.tooLarge) {
        std::fprintf(stderr,
                     "zvquote: %s is %llu bytes long, too large to be a settings file (at most %llu MiB); "
                     "using the default schedule\n",
                     iniPath.c_str(), static_cast<unsigned long long>(outcome.size),
                     static_cast<unsigned long long>(ProfileFileLimit >> 20));
    }
}

} // namespace zv
