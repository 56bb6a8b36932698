// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/settings_file.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/val.h"
#include "schedule/schedule_table.h"
#include "tests/schedule/ini_string.h"
#include "tests/schedule/scratch_dir.h"

namespace zv::test {
namespace {

// The line of a key in the file text, without its line end.
std::string LineOf(const std::string &text, const std::string &key)
{
    // The leading CRLF ties the match to a line start and the equals sign ends the key, so Value3
    // does not find Value38. A key on the first line of the text is not found; the files here
    // begin with the section header.
    const size_t at = text.find("\r\n" + key + "=");
    if (at == std::string::npos)
        return {};
    const size_t end = text.find("\r\n", at + 2);
    return text.substr(at + 2, end - at - 2);
}

// The zvcalc directory does not exist at the start. Tests that write the file by hand make it
// first, while a save has to create it. dir_ is declared before ini_ because the initialiser of
// ini_ uses it.
class SettingsFile : public ::testing::Test {
protected:
    ScratchDir dir_;
    std::string ini_ = dir_.File("zvcalc/ZV.INI");
};

TEST_F(SettingsFile, NoFileGivesTheDefaultsAndCreatesNone)
{
    CommissionSchedule schedule;
    LoadSchedule(schedule, ini_);
    EXPECT_EQ(schedule.Values(), CommissionSchedule::Defaults().Values());
    EXPECT_EQ(schedule.Value(3), 0.014f);
    EXPECT_EQ(schedule.Value(19), 0.00085f);
    EXPECT_EQ(schedule.Value(38), 37.5f);
    EXPECT_EQ(schedule.Value(48), 2.0f);
    EXPECT_FALSE(Exists(dir_.File("zvcalc")));
}

struct StoredCase {
    const char *line;
    int n;
    Single expected;
};

class StoredValues : public SettingsFile, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, ReadAsValReadsThem)
{
    ::mkdir(dir_.File("zvcalc").c_str(), 0700);
    WriteBytes(ini_, std::string("[Schedule]\r\n") + GetParam().line + "\r\n");
    CommissionSchedule schedule;
    LoadSchedule(schedule, ini_);
    EXPECT_EQ(schedule.Value(GetParam().n), GetParam().expected);
    // The other keys keep their defaults.
    const int other = GetParam().n == 1 ? 2 : 1;
    EXPECT_EQ(schedule.Value(other), CommissionSchedule::Defaults().Value(other));
}

// What stands on the line is used even when it is no number: an empty value or abc gives 0, not
// the default. Reading stops at the first character that can't belong to the number, so 2,500 is
// 2. Key case and blanks round the equals sign don't matter, quotes are stripped before 1.5E3 is
// read, and 1E999 is too large for a Single and becomes infinity.
INSTANTIATE_TEST_SUITE_P(Lines, StoredValues,
                         ::testing::Values(StoredCase{"Value7=", 7, 0.0f}, StoredCase{"Value2=2,500", 2, 2.0f},
                                           StoredCase{"Value2=abc", 2, 0.0f}, StoredCase{"value4 = 22.4", 4, 22.4f},
                                           StoredCase{"Value5= -3", 5, -3.0f},
                                           StoredCase{"Value9=\" 1.5E3 \"", 9, 1500.0f},
                                           StoredCase{"Value1=1E999", 1, INFINITY}));

TEST_F(SettingsFile, SaveWritesNumberTextAndRestoreTheDefaultTexts)
{
    ASSERT_FALSE(SaveSchedule(CommissionSchedule::Defaults(), ini_).Failed());
    std::string text = ReadBytes(ini_);
    // Saved numbers have a blank in front and no zero before the point. The default texts checked
    // further down have no such blank and keep their trailing zero, so 37.5 becomes 37.50.
    const std::string start = "[Schedule]\r\nValue1= 0\r\nValue2= 2500\r\nValue3= .014\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(LineOf(text, "Value38"), "Value38= 37.5");
    EXPECT_EQ(LineOf(text, "Value48"), "Value48= 2");
    CommissionSchedule loaded;
    LoadSchedule(loaded, ini_);
    EXPECT_EQ(loaded.Values(), CommissionSchedule::Defaults().Values());

    ASSERT_FALSE(SaveDefaultSchedule(ini_).Failed());
    text = ReadBytes(ini_);
    EXPECT_EQ(LineOf(text, "Value38"), "Value38=37.50");
    EXPECT_EQ(LineOf(text, "Value1"), "Value1=0");
    EXPECT_EQ(LineOf(text, "Value3"), "Value3=.014");
    LoadSchedule(loaded, ini_);
    EXPECT_EQ(loaded.Values(), CommissionSchedule::Defaults().Values());
    // A line for every value (48) and the header, nothing else.
    size_t lines = 0;
    // The second save must replace the lines of the first: 48 values and the header make 49 line
    // ends, where appending would give more.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, size_t(ScheduleSize) + 1);
}

TEST_F(SettingsFile, ReadIniStringCutsAndTrims)
{
    ::mkdir(dir_.File("zvcalc").c_str(), 0700);
    WriteBytes(ini_, "[Schedule]\r\nLong=" + std::string(300, '7') + "\r\nQuoted='  x  '\r\nEmpty=\r\n");
    // A value is cut at 254 characters. Quotes go and the leading blanks inside them too, but
    // trailing ones stay. An empty value is still a value, so the default is used only for the
    // missing key.
    EXPECT_EQ(ReadIniString("Schedule", "Long", "d", ini_), std::string(254, '7'));
    EXPECT_EQ(ReadIniString("Schedule", "Quoted", "d", ini_), "x  ");
    EXPECT_EQ(ReadIniString("Schedule", "Empty", "d", ini_), "");
    EXPECT_EQ(ReadIniString("Schedule", "Missing", "d", ini_), "d");
}

TEST_F(SettingsFile, AccountKeysAndScheduleKeysShareTheSection)
{
    const std::pair<const char *, const char *> account[] = {
        {"CusName", "Jane Doe"}, {"AccNum", "12345"}, {"ZVPhone", "5551234"}, {"ComPort", "Com2"}};
    for (const auto &[key, value] : account)
        ASSERT_NE(WriteIniString(SettingsSection, key, value, ini_), 0);
    CommissionSchedule changed = CommissionSchedule::Defaults();
    changed.SetValue(2, 3000);
    ASSERT_FALSE(SaveSchedule(changed, ini_).Failed());
    for (const auto &[key, value] : account)
        EXPECT_EQ(ReadIniString(SettingsSection, key, "", ini_), value);
    ASSERT_NE(WriteIniString(SettingsSection, "CusName", "John Roe", ini_), 0);
    CommissionSchedule loaded;
    LoadSchedule(loaded, ini_);
    EXPECT_EQ(loaded.Values(), changed.Values());
    const std::string text = ReadBytes(ini_);
    // The text begins with the header, so the search starts at 1 to look for a second one.
    EXPECT_EQ(text.find("[Schedule]", 1), std::string::npos) << "one section only";
    EXPECT_EQ(LineOf(text, "CusName"), "CusName=John Roe");
}

TEST_F(SettingsFile, AFailedSaveWritesEveryKeyAndSaysWhy)
{
    ASSERT_FALSE(SaveDefaultSchedule(ini_).Failed());
    const std::string before = ReadBytes(ini_);
    ::chmod(ini_.c_str(), 0444);
    // Each of the 48 values counts as its own failure, so the count is ScheduleSize though there
    // is one cause.
    const WriteOutcome outcome = SaveSchedule(CommissionSchedule::Defaults(), ini_);
    EXPECT_TRUE(outcome.Failed());
    EXPECT_EQ(outcome.failures, ScheduleSize);
    EXPECT_EQ(outcome.reason, "The file is read-only.");
    EXPECT_EQ(ReadBytes(ini_), before);

    WriteOutcome account;
    EXPECT_EQ(WriteIniString(SettingsSection, "CusName", "x", ini_, &account), 0);
    EXPECT_EQ(WriteIniString(SettingsSection, "AccNum", "1", ini_, &account), 0);
    EXPECT_EQ(account.failures, 2);
}

// On a read-only file system a save says so, for a file that is there and
// for one that is not yet, and changes nothing.
TEST_F(SettingsFile, ASaveOnAReadOnlyFileSystemSaysSo)
{
    const std::string dir = dir_.File("zvcalc");
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    // Mounting needs rights that the test run may lack, so a failed mount skips the test. It is
    // writable at first, so that a file can be saved before it turns read-only.
    if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + dir + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no file system can be mounted here";
    ASSERT_FALSE(SaveDefaultSchedule(ini_).Failed());
    const std::string before = ReadBytes(ini_);
    ASSERT_EQ(std::system(("mount -o remount,ro '" + dir + "'").c_str()), 0);
    CommissionSchedule changed = CommissionSchedule::Defaults();
    changed.SetValue(2, 3000);
    const WriteOutcome outcome = SaveSchedule(changed, ini_);
    EXPECT_EQ(outcome.reason, "The file is on a read-only file system.");
    EXPECT_EQ(ReadBytes(ini_), before);
    // There is no file to blame for a new name, so the reason names the directory instead.
    const WriteOutcome fresh = SaveSchedule(changed, dir + "/NEW.INI");
    EXPECT_EQ(fresh.reason, "The directory " + dir + " is on a read-only file system.");
    // The mount has to go before dir_ is destroyed, since a mount point can't be removed.
    std::system(("umount '" + dir + "'").c_str());
}

// xdg is a name below the scratch directory and home is used as it stands; a null in either leaves
// that variable unset. assumed is true where neither gives a directory.
struct DirectoryCase {
    const char *name;
    const char *xdg;
    const char *home;
    bool assumed;
};

class WindowsDirectory : public SettingsFile, public ::testing::WithParamInterface<DirectoryCase> {};

TEST_P(WindowsDirectory, IsFoundOrAssumed)
{
    // The fallback goes under TMPDIR, so pointing it at the scratch directory makes its path
    // known: user 1000 gets zvcalc-1000 there.
    ScopedEnv tmp("TMPDIR", dir_.Path().c_str());
    const std::string xdg = GetParam().xdg ? dir_.File(GetParam().xdg) : std::string();
    ScopedEnv env("XDG_CONFIG_HOME", GetParam().xdg ? xdg.c_str() : nullptr);
    ScopedEnv home("HOME", GetParam().home);
    const WindowsDirectoryResult found = FindWindowsDirectory();
    EXPECT_EQ(found.assumed, GetParam().assumed);
    // The Xdg case sets both variables, and XDG_CONFIG_HOME must win over HOME.
    if (found.assumed)
        EXPECT_EQ(found.directory, dir_.File("zvcalc-" + std::to_string(::geteuid())));
    else if (GetParam().xdg)
        EXPECT_EQ(found.directory, xdg + "/zvcalc");
    else
        EXPECT_EQ(found.directory, std::string(GetParam().home) + "/.config/zvcalc");
    EXPECT_EQ(IniPathIn(found.directory), found.directory + "/ZV.INI");
}

// The test case keeps only a pointer into this string, so the string has to live as long as the
// tests do.
const std::string LongName(300, 'd');

INSTANTIATE_TEST_SUITE_P(Environment, WindowsDirectory,
                         ::testing::Values(DirectoryCase{"Xdg", "cfg", "/home/u", false},
                                           DirectoryCase{"LongerThanTheBuffer", LongName.c_str(), nullptr, false},
                                           DirectoryCase{"Home", nullptr, "/home/u", false},
                                           DirectoryCase{"Neither", nullptr, nullptr, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zv::test
