// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// One key of the settings file read or saved at a time, for tests. The
// program reads and saves its keys together (ReadIniStrings,
// WriteIniStrings); these go through the same functions with one key.
#include <string>
#include <string_view>
#include <vector>

#include "schedule/settings_file.h"

namespace zv::test {

// The key's value as a load reads it: without leading blanks, cut to 254
// characters, or the default text when the file, the section or the key is
// missing.
inline std::string ReadIniString(std::string_view section, std::string_view key, std::string_view defaultText,
                                 const std::string &fileName)
{
    std::vector<IniValue> values{{std::string(key), std::string(defaultText), {}}};
    ReadIniStrings(section, values, fileName);
    return values[0].text;
}

// Saves one key; non-zero on success. A failure is added to *outcome if given.
inline int WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                          const std::string &fileName, WriteOutcome *outcome = nullptr)
{
    const WriteOutcome written = WriteIniStrings(section, {{std::string(key), std::string(value)}}, fileName);
    if (!written.Failed())
        return 1;
    if (outcome && outcome->failures++ == 0)
        outcome->reason = written.reason;
    return 0;
}

} // namespace zv::test
