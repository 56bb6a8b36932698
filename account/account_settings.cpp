// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/account_settings.h"

#include <vector>

namespace zv {

// Load and save each go through a list in memory, so the card's field-by-field walk costs one call
// on the file.
AccountCard LoadAccountCard(const std::string &iniPath, ReadOutcome *outcome)
{
    std::vector<IniValue> values;
    for (const CardField &field : CardFields())
        values.push_back({field.key, std::string(), {}});
    const ReadOutcome read = ReadIniStrings(SettingsSection, values, iniPath);
    if (outcome)
        *outcome = read;
    // An empty ComPort text still comes out as four blanks, because ReadAccountCard pads it.
    return ReadAccountCard([&](const std::string &key) {
        for (const IniValue &value : values) {
            if (value.key == key)
                return value.text;
        }
        return std::string();
    });
}

WriteOutcome SaveAccountCard(const AccountCard &card, const std::string &iniPath)
{
    std::vector<IniEntry> entries;
    WriteAccountCard(card, [&](const std::string &key, const std::string &value) {
        entries.push_back({key, value});
        // Nothing can fail while entries are gathered; the outcome comes from WriteIniStrings, so
        // WriteAccountCard's result is dropped.
        return true;
    });
    return WriteIniStrings(SettingsSection, entries, iniPath);
}

} // namespace zv
