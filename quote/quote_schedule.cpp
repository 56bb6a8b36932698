// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote_schedule.h"

#include <cstdio>

#include "core/profile_file.h"
#include "schedule/settings_file.h"

namespace zv {

// An empty iniPath means the settings file is to be looked up; a path given is used as it is.
// Problems come back as notes for the caller to show, and none of them stops the loading.
std::vector<std::string> LoadSettingsSchedule(CommissionSchedule &schedule, const std::string &iniPath)
{
    std::vector<std::string> notes;
    std::string path = iniPath;
    if (path.empty()) {
        // The same file, keys and defaults as the desktop program.
        const WindowsDirectoryResult directory = FindWindowsDirectory();
        path = IniPathIn(directory.directory);
        if (directory.assumed) {
            notes.push_back("the settings directory cannot be determined (neither XDG_CONFIG_HOME nor HOME is an "
                            "absolute path); reading "
                            + path);
        }
    }
    const ReadOutcome outcome = LoadSchedule(schedule, path);
    if (outcome.tooLarge) {
        // The shift turns bytes into whole MiB: 1048576 >> 20 is 1.
        notes.push_back(path + " is " + std::to_string(outcome.size)
                        + " bytes long, too large to be a settings file (at most "
                        + std::to_string(ProfileFileLimit >> 20) + " MiB); using the default schedule");
    }
    return notes;
}

void LoadQuoteSchedule(CommissionSchedule &schedule, bool defaults)
{
    // Returns before any settings file is looked for, so this case gives no notes.
    if (defaults) {
        schedule = CommissionSchedule::Defaults();
        return;
    }
    // Notes go to standard error, apart from any rows or PDF on standard output, and quoting goes
    // on after them.
    for (const std::string &note : LoadSettingsSchedule(schedule))
        std::fprintf(stderr, "zvquote: %s\n", note.c_str());
}

} // namespace zv
