// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/settings_file.h"

#include <algorithm>
#include <vector>

#include "core/profile_file.h"
#include "core/val.h"
#include "schedule/number_text.h"
#include "schedule/schedule_table.h"

namespace zv {

namespace {

// The read buffer: the longest value that reads back whole and its NUL.
constexpr std::size_t BufferSize = LongestIniValue + 1;

// The text of a blank-filled buffer after a call that stored a NUL-ended
// string in it: trailing blanks, then leading blanks, then the NUL removed.
std::string FromBlankBuffer(std::string buffer)
{
    // The NUL is not a blank, so this search stops at it and only the filler behind it is cut;
    // blanks the value itself ends in stand before the NUL and survive. With blanks as filler, "
    // 2500", NUL, filler becomes " 2500", NUL, then "2500", NUL, then "2500".
    const size_t last = buffer.find_last_not_of(' ');
    buffer.erase(last == std::string::npos ? 0 : last + 1);
    buffer.erase(0, std::min(buffer.find_first_not_of(' '), buffer.size()));
    // The last character left is taken to be the NUL, so the caller must have stored one. A text
    // of blanks alone shrinks to just the NUL and comes out empty.
    if (!buffer.empty())
        buffer.pop_back();
    return buffer;
}

} // namespace

WindowsDirectoryResult FindWindowsDirectory()
{
    std::string buffer(BufferSize, ' ');
    std::size_t length = GetWindowsDirectory(buffer.data(), BufferSize);
    // A length that does not fit is taken as the size needed, and one more character leaves room
    // for the NUL.
    if (length >= BufferSize) {
        // Longer than the usual buffer: ask again with room for all of it.
        buffer.assign(length + 1, ' ');
        length = GetWindowsDirectory(buffer.data(), buffer.size());
    }
    // Zero means the lookup failed, and a length that still does not fit after the second call is
    // treated alike: both end in the fallback.
    if (length != 0 && length < buffer.size())
        return {FromBlankBuffer(buffer), false};
    return {FallbackDirectory(), true};
}

std::string IniPathIn(const std::string &directory)
{
    // Without this test an empty directory would give "/ZV.INI", a file in the root.
    if (directory.empty())
        return {};
    return directory + "/" + std::string(SettingsFileName);
}

ReadOutcome ReadIniStrings(std::string_view section, std::vector<IniValue> &values, const std::string &fileName)
{
    std::vector<ProfileValue> asked;
    asked.reserve(values.size());
    for (const IniValue &value : values)
        asked.push_back({value.key, value.defaultText, {}});
    // The results come back in asked, matched to values by index, so both must keep the same order
    // and length.
    const ProfileFileInfo info = GetPrivateProfileStrings(section, asked, BufferSize, fileName);
    for (size_t i = 0; i < values.size(); ++i) {
        // The copied text in a blank-filled buffer, as a read leaves it.
        std::string buffer(BufferSize, ' ');
        asked[i].text.copy(buffer.data(), asked[i].text.size());
        // copy adds no NUL, and FromBlankBuffer relies on one. The text may be at most
        // LongestIniValue characters, which puts the NUL in the buffer's last place.
        buffer[asked[i].text.size()] = '\0';
        values[i].text = FromBlankBuffer(std::move(buffer));
    }
    ReadOutcome outcome;
    // Only this state is reported. For a missing file the outcome stays at its defaults and the
    // values carry their default texts.
    if (info.state == ProfileFileState::TooLarge) {
        outcome.tooLarge = true;
        outcome.size = info.size;
    }
    return outcome;
}

WriteOutcome WriteIniStrings(std::string_view section, const std::vector<IniEntry> &entries,
                             const std::string &fileName)
{
    std::vector<ProfileEntry> written;
    written.reserve(entries.size());
    for (const IniEntry &entry : entries)
        written.push_back({entry.key, entry.value});
    WriteOutcome outcome;
    // A zero return counts every entry as failed, 48 for a schedule. On success the reason is
    // cleared, so text in it always goes with a failure.
    if (WritePrivateProfileStrings(section, written, fileName, &outcome.reason) == 0)
        outcome.failures = static_cast<int>(entries.size());
    else
        outcome.reason.clear();
    return outcome;
}

std::string ValueKey(int n)
{
    // The number is not padded: Value1, not Value01.
    return "Value" + std::to_string(n);
}

ReadOutcome LoadSchedule(CommissionSchedule &schedule, const std::string &iniPath)
{
    std::vector<IniValue> values;
    values.reserve(ScheduleSize);
    for (int n = 1; n <= ScheduleSize; ++n)
        values.push_back({ValueKey(n), std::string(DefaultText(n)), {}});
    const ReadOutcome outcome = ReadIniStrings(SettingsSection, values, iniPath);
    // values was filled from n = 1 upward, so element n - 1 is key n. All 48 values are
    // overwritten, whatever the schedule held before.
    for (int n = 1; n <= ScheduleSize; ++n)
        schedule.SetValue(n, Val(values[static_cast<size_t>(n - 1)].text));
    return outcome;
}

WriteOutcome SaveSchedule(const CommissionSchedule &schedule, const std::string &iniPath)
{
    std::vector<IniEntry> entries;
    entries.reserve(ScheduleSize);
    // NumberText starts a positive number with a blank, " 2500"; the load strips it again.
    for (int n = 1; n <= ScheduleSize; ++n)
        entries.push_back({ValueKey(n), NumberText(schedule.Value(n))});
    return WriteIniStrings(SettingsSection, entries, iniPath);
}

WriteOutcome SaveDefaultSchedule(const std::string &iniPath)
{
    std::vector<IniEntry> entries;
    entries.reserve(ScheduleSize);
    // NumberText is bypassed, so these texts have no leading blank, yet they load as the numbers
    // Defaults gives.
    for (int n = 1; n <= ScheduleSize; ++n)
        entries.push_back({ValueKey(n), std::string(DefaultText(n))});
    return WriteIniStrings(SettingsSection, entries, iniPath);
}

} // namespace zv
