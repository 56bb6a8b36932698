#pragma once
// The settings file "ZV.INI" in the program's directory, one section
// "Schedule": the 48 schedule values (Value1 .. Value48) and the account
// card's keys. A window computes its IniPath before each use (the UI side,
// schedule/ini_path.h, adds the failure message), then reads and writes keys
// here. Writes never stop half-way: every key is attempted and the outcome
// gathers whether any failed and why, for one report to the user.
#include <string>
#include <string_view>

#include "schedule/schedule_values.h"

namespace zv {

inline constexpr std::string_view SettingsSection = "Schedule";
inline constexpr std::string_view SettingsFileName = "ZV.INI";

// What became of a series of writes to one file.
struct WriteOutcome {
    int failures = 0;
    std::string reason; // why the first failed write failed
    bool Failed() const { return failures > 0; }
};

struct WindowsDirectoryResult {
    std::string directory;
    bool assumed = false; // the directory could not be determined; this is the fallback
};

// The per-installation directory, or the fallback directory when it cannot
// be determined (the caller tells the user).
WindowsDirectoryResult FindWindowsDirectory();
// The settings file in a directory: directory + "/ZV.INI" (empty for none).
std::string IniPathIn(const std::string &directory);

// The key's value without leading blanks, cut to 254 characters, or the
// default text when the file, the section or the key is missing. An empty
// stored value gives an empty text.
std::string ReadIniString(std::string_view section, std::string_view key, std::string_view defaultText,
                          const std::string &fileName);
// Sets one key; non-zero on success. A failure is added to *outcome if given.
int WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                   const std::string &fileName, WriteOutcome *outcome = nullptr);

// "Value" followed by n: the key of schedule value n.
std::string ValueKey(int n);

// Every value read from the file, a missing key taking its default text.
void LoadSchedule(CommissionSchedule &schedule, const std::string &iniPath);
// Every value written as NumberText.
WriteOutcome SaveSchedule(const CommissionSchedule &schedule, const std::string &iniPath);
// Every value's default text written exactly as it stands (".014", "37.50").
WriteOutcome SaveDefaultSchedule(const std::string &iniPath);

} // namespace zv
