#include "schedule/settings_file.h"

#include <algorithm>

#include "platform/profile_file.h"
#include "schedule/number_text.h"
#include "schedule/schedule_table.h"
#include "shell/val.h"

namespace zv {

namespace {

constexpr std::size_t BufferSize = 255;

// The text of a blank-filled buffer after a call that stored a NUL-ended
// string in it: trailing blanks, then leading blanks, then the NUL removed.
std::string FromBlankBuffer(std::string buffer)
{
    const size_t last = buffer.find_last_not_of(' ');
    buffer.erase(last == std::string::npos ? 0 : last + 1);
    buffer.erase(0, std::min(buffer.find_first_not_of(' '), buffer.size()));
    if (!buffer.empty())
        buffer.pop_back();
    return buffer;
}

} // namespace

WindowsDirectoryResult FindWindowsDirectory()
{
    std::string buffer(BufferSize, ' ');
    std::size_t length = GetWindowsDirectory(buffer.data(), BufferSize);
    if (length >= BufferSize) {
        // Longer than the usual buffer: ask again with room for all of it.
        buffer.assign(length + 1, ' ');
        length = GetWindowsDirectory(buffer.data(), buffer.size());
    }
    if (length != 0 && length < buffer.size())
        return {FromBlankBuffer(buffer), false};
    return {FallbackDirectory(), true};
}

std::string IniPathIn(const std::string &directory)
{
    if (directory.empty())
        return {};
    return directory + "/" + std::string(SettingsFileName);
}

std::string ReadIniString(std::string_view section, std::string_view key, std::string_view defaultText,
                          const std::string &fileName)
{
    std::string buffer(BufferSize, ' ');
    GetPrivateProfileString(section, key, defaultText, buffer.data(), BufferSize, fileName);
    return FromBlankBuffer(std::move(buffer));
}

int WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                   const std::string &fileName, WriteOutcome *outcome)
{
    std::string reason;
    const int result = WritePrivateProfileString(section, key, value, fileName, &reason);
    if (result == 0 && outcome) {
        if (outcome->failures++ == 0)
            outcome->reason = reason;
    }
    return result;
}

std::string ValueKey(int n)
{
    return "Value" + std::to_string(n);
}

void LoadSchedule(CommissionSchedule &schedule, const std::string &iniPath)
{
    for (int n = 1; n <= ScheduleSize; ++n)
        schedule.SetValue(n, Val(ReadIniString(SettingsSection, ValueKey(n), DefaultText(n), iniPath)));
}

WriteOutcome SaveSchedule(const CommissionSchedule &schedule, const std::string &iniPath)
{
    WriteOutcome outcome;
    for (int n = 1; n <= ScheduleSize; ++n)
        WriteIniString(SettingsSection, ValueKey(n), NumberText(schedule.Value(n)), iniPath, &outcome);
    return outcome;
}

WriteOutcome SaveDefaultSchedule(const std::string &iniPath)
{
    WriteOutcome outcome;
    for (int n = 1; n <= ScheduleSize; ++n)
        WriteIniString(SettingsSection, ValueKey(n), DefaultText(n), iniPath, &outcome);
    return outcome;
}

} // namespace zv
