// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The settings file "ZV.INI" in the program's directory, one section
// "Schedule": the 48 schedule values (Value1 .. Value48) and the account
// card's keys. A window finds the file before each use (through the
// settings store, schedule/settings_store.h, which adds the failure
// messages), then reads and saves keys here. A load reads all its keys in one pass over the file; a save writes
// all its keys as one replacement of the file, so it is whole or not at all,
// and its outcome says why it failed, for one report to the user. A file too
// large to be a settings file is read as absent and never saved into.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings_text.h"
#include "schedule/schedule_values.h"

namespace zv {

inline constexpr std::string_view SettingsSection = "Schedule";
inline constexpr std::string_view SettingsFileName = "ZV.INI";

// What became of a save (or of a series of them) to one file.
struct WriteOutcome {
    int failures = 0;   // keys not saved
    std::string reason; // why the first failed save failed
    bool Failed() const { return failures > 0; }
};

// What a load found.
struct ReadOutcome {
    bool tooLarge = false;  // larger than a settings file can be: read as absent
    std::uint64_t size = 0; // its size in bytes, when too large
};

// One key of a load: the key, its default text, and the text read.
struct IniValue {
    std::string key;
    std::string defaultText;
    std::string text;
};

// One key of a save.
struct IniEntry {
    std::string key;
    std::string value;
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

// Reads several keys in one pass: each key's value without leading blanks,
// cut to 254 characters, or its default text when the file, the section or
// the key is missing. An empty stored value gives an empty text.
ReadOutcome ReadIniStrings(std::string_view section, std::vector<IniValue> &values, const std::string &fileName);
// Saves several keys as one replacement of the file: all of them, or on
// failure none (every key counted as failed).
WriteOutcome WriteIniStrings(std::string_view section, const std::vector<IniEntry> &entries,
                             const std::string &fileName);

// "Value" followed by n: the key of schedule value n.
std::string ValueKey(int n);

// Every value read from the file, a missing key taking its default text.
ReadOutcome LoadSchedule(CommissionSchedule &schedule, const std::string &iniPath);
// Every value written as NumberText, in one save.
WriteOutcome SaveSchedule(const CommissionSchedule &schedule, const std::string &iniPath);
// Every value's default text written exactly as it stands (".014", "37.50"),
// in one save.
WriteOutcome SaveDefaultSchedule(const std::string &iniPath);

} // namespace zv
