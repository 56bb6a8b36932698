#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/schedule/scratch_dir.h"

using namespace std::string_literals;

namespace zv::test {
namespace {

std::string Read(const std::string &file, std::string_view section, std::string_view key,
                 std::string_view def = "<default>", size_t size = 255)
{
    std::string buffer(size, '#');
    const size_t n = GetPrivateProfileString(section, key, def, buffer.data(), size, file);
    EXPECT_EQ(buffer[n], '\0');
    return buffer.substr(0, n);
}

struct ReadCase {
    const char *name;
    std::string content;
    const char *section;
    const char *key;
    std::string expected;
    size_t size = 255;
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, ReadsByTheRules)
{
    ScratchDir dir;
    const ReadCase &c = GetParam();
    WriteBytes(dir.File("ZV.INI"), c.content);
    EXPECT_EQ(Read(dir.File("ZV.INI"), c.section, c.key, "<default>", c.size), c.expected);
}

const std::string Long300(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileRead,
    ::testing::Values(
        ReadCase{"NamesIgnoreCase", "[schedule]\r\nVALUE1=5\r\n", "Schedule", "Value1", "5"},
        ReadCase{"BlanksTrimmed", "[Schedule]\r\n  Value1 \t=   a b  \t\r\n", "Schedule", "Value1", "a b"},
        ReadCase{"SectionNameTrimmed", "[ Schedule ]\r\nValue1=x\r\n", "Schedule", "Value1", "x"},
        ReadCase{"DoubleQuotesRemoved", "[Schedule]\r\nK=\"  a b  \"\r\n", "Schedule", "K", "  a b  "},
        ReadCase{"SingleQuotesRemoved", "[Schedule]\r\nK='x'\r\n", "Schedule", "K", "x"},
        ReadCase{"OnlyOnePairRemoved", "[Schedule]\r\nK=\"\"x\"\"\r\n", "Schedule", "K", "\"x\""},
        ReadCase{"UnmatchedQuotesKept", "[Schedule]\r\nK=\"x'\r\n", "Schedule", "K", "\"x'"},
        ReadCase{"LoneQuoteKept", "[Schedule]\r\nK=\"\r\n", "Schedule", "K", "\""},
        ReadCase{"CommentLineSkipped", "[Schedule]\r\n;K=3\r\nK=4\r\n", "Schedule", "K", "4"},
        ReadCase{"IndentedComment", "[Schedule]\r\n   ;K=3\r\n", "Schedule", "K", "<default>"},
        ReadCase{"SemicolonLaterIsText", "[Schedule]\r\nK=3;c\r\n", "Schedule", "K", "3;c"},
        ReadCase{"LfLines", "[Schedule]\nA=1\nB=2\n", "Schedule", "B", "2"},
        ReadCase{"CrLines", "[Schedule]\rA=1\rB=2", "Schedule", "B", "2"},
        ReadCase{"MixedLines", "[Schedule]\rA=1\nB=2\r\nC=3", "Schedule", "C", "3"},
        ReadCase{"FirstSectionWins", "[S]\r\nA=1\r\n[S]\r\nA=2\r\nB=3\r\n", "S", "A", "1"},
        ReadCase{"SecondSectionNotSearched", "[S]\r\nA=1\r\n[S]\r\nB=3\r\n", "S", "B", "<default>"},
        ReadCase{"FirstKeyWins", "[S]\r\nA=1\r\na=2\r\n", "S", "A", "1"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[S]\r\nA\r\nA =7\r\n", "S", "A", "7"},
        ReadCase{"LineWithoutEqualsOnly", "[S]\r\nValue1\r\n", "S", "Value1", "<default>"},
        ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[Schedule]\r\nA=7\r\n", "Schedule", "A", "7"},
        ReadCase{"KeysBeforeAnyHeader", "Value1=5\r\n", "Schedule", "Value1", "<default>"},
        ReadCase{"OtherSection", "[Other]\r\nValue1=5\r\n", "Schedule", "Value1", "<default>"},
        ReadCase{"EmptyValueIsEmpty", "[Schedule]\r\nValue7=\r\n", "Schedule", "Value7", ""},
        ReadCase{"EqualsInValue", "[S]\r\nA=b=c\r\n", "S", "A", "b=c"},
        ReadCase{"TextAfterHeader", "[S] junk\r\nA=1\r\n", "S", "A", "1"},
        ReadCase{"HeaderWithoutBracket", "[S\r\nA=1\r\n", "S", "A", "<default>"},
        ReadCase{"NoFinalLineEnd", "[S]\r\nA=9", "S", "A", "9"},
        ReadCase{"ValueEndsAtNul", "[S]\r\nA=ab\0cd\r\n"s, "S", "A", "ab"},
        ReadCase{"NulLinesIgnored", "[S]\r\n\0\0\0\r\nA=3\r\n"s, "S", "A", "3"},
        ReadCase{"NulBeforeHeader", "\0[S]\r\nA=3\r\n"s, "S", "A", "<default>"},
        ReadCase{"CutToSizeLessOne", "[S]\r\nA=" + Long300 + "\r\n", "S", "A", std::string(254, 'x')},
        ReadCase{"SizeFour", "[S]\r\nA=abcdef\r\n", "S", "A", "abc", 4},
        ReadCase{"SizeOne", "[S]\r\nA=abcdef\r\n", "S", "A", "", 1},
        ReadCase{"DefaultCutToo", "", "S", "A", "<de", 4}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileFile, MissingFileOrDirectoryGivesDefaultAndCreatesNothing)
{
    ScratchDir dir;
    const std::string missing = dir.File("sub/ZV.INI");
    EXPECT_EQ(Read(missing, "Schedule", "Value1", "2500"), "2500");
    EXPECT_FALSE(Exists(dir.File("sub")));
    ::mkdir(dir.File("ZV.INI").c_str(), 0700);
    EXPECT_EQ(Read(dir.File("ZV.INI"), "Schedule", "Value1", "2500"), "2500");
}

TEST(ProfileFile, LeavesTheRestOfTheBuffer)
{
    ScratchDir dir;
    WriteBytes(dir.File("ZV.INI"), "[S]\r\nA=ab\r\n");
    std::string buffer(10, '#');
    EXPECT_EQ(GetPrivateProfileString("S", "A", "", buffer.data(), buffer.size(), dir.File("ZV.INI")), 2u);
    EXPECT_EQ(buffer, "ab\0#######"s);
}

TEST(ProfileFile, DamagedFilesReadWithoutHarm)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    std::mt19937 random(20240611);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(static_cast<size_t>(random() % 65536), '\0');
        for (char &c : bytes)
            c = static_cast<char>(random() % 256);
        WriteBytes(file, bytes);
        Read(file, "Schedule", "Value1");
        // Whatever the damage, a key written can be read back, and nothing
        // before the key's place is disturbed.
        ASSERT_NE(WritePrivateProfileString("Schedule", "Value1", "42", file), 0);
        EXPECT_EQ(Read(file, "Schedule", "Value1"), "42");
        // Random bytes hold no "[Schedule]" line: the section is added after them.
        const std::string after = ReadBytes(file);
        EXPECT_EQ(after.compare(0, bytes.size(), bytes), 0) << "round " << round;
        const std::string added = "[Schedule]\r\nValue1=42\r\n";
        EXPECT_TRUE(after.size() >= added.size() && after.compare(after.size() - added.size(), added.size(), added) == 0)
            << "round " << round;
    }
}

TEST(ProfileFile, TenMegabyteLines)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    const std::string huge(10 * 1024 * 1024, 'x');
    WriteBytes(file, "[Schedule]\r\nValue1=" + huge + "\r\nValue2=5\r\n");
    EXPECT_TRUE(Read(file, "Schedule", "Value1") == std::string(254, 'x'));
    EXPECT_EQ(Read(file, "Schedule", "Value2"), "5");
    WriteBytes(file, "[Schedule]\r\n" + huge);
    EXPECT_EQ(Read(file, "Schedule", "Value2"), "<default>");
    ASSERT_NE(WritePrivateProfileString("Schedule", "Value2", "6", file), 0);
    EXPECT_EQ(Read(file, "Schedule", "Value2"), "6");
    // The long line has no "=", so the section has no key yet.
    EXPECT_TRUE(ReadBytes(file) == "[Schedule]\r\nValue2=6\r\n" + huge);
}

struct WriteCase {
    const char *name;
    bool exists;
    std::string before;
    const char *section;
    const char *key;
    const char *value;
    std::string after;
};

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, EditsInPlace)
{
    ScratchDir dir;
    const WriteCase &c = GetParam();
    const std::string file = dir.File("ZV.INI");
    if (c.exists)
        WriteBytes(file, c.before);
    ASSERT_NE(WritePrivateProfileString(c.section, c.key, c.value, file), 0);
    EXPECT_EQ(ReadBytes(file), c.after);
    EXPECT_EQ(Entries(dir.Path()).size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileWrite,
    ::testing::Values(
        WriteCase{"NewFile", false, "", "Schedule", "Value1", " 0", "[Schedule]\r\nValue1= 0\r\n"},
        WriteCase{"EmptyFile", true, "", "Schedule", "A", "x", "[Schedule]\r\nA=x\r\n"},
        WriteCase{"ReplaceKeepsSpelling", true, "[schedule]\r\nVALUE1=5\r\nValue2=6\r\n", "Schedule", "Value1", "7",
                  "[schedule]\r\nVALUE1=7\r\nValue2=6\r\n"},
        WriteCase{"ReplaceTrimsBlanksAroundKey", true, "[S]\r\n  A  = 1\r\n", "S", "a", "2", "[S]\r\nA=2\r\n"},
        WriteCase{"ReplaceKeepsOtherLineEnds", true, "[S]\nA=1\nB=2\n", "S", "A", "9", "[S]\nA=9\nB=2\n"},
        WriteCase{"ReplaceLastLineWithoutEnd", true, "[S]\r\nA=1", "S", "A", "2", "[S]\r\nA=2"},
        WriteCase{"NewKeyAfterLastKey", true, "[S]\r\nA=1\r\n\r\n;c\r\n[O]\r\nX=1\r\n", "S", "B", "2",
                  "[S]\r\nA=1\r\nB=2\r\n\r\n;c\r\n[O]\r\nX=1\r\n"},
        WriteCase{"NewKeyInEmptySection", true, "[S]\r\n[O]\r\n", "S", "B", "2", "[S]\r\nB=2\r\n[O]\r\n"},
        WriteCase{"NewKeyAfterUnendedLine", true, "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        WriteCase{"NewKeyInFirstOfTwoSections", true, "[S]\r\nA=1\r\n[S]\r\nB=1\r\n", "S", "B", "2",
                  "[S]\r\nA=1\r\nB=2\r\n[S]\r\nB=1\r\n"},
        WriteCase{"NewSectionAfterUnendedFile", true, "[O]\r\nX=1", "S", "A", "1", "[O]\r\nX=1\r\n[S]\r\nA=1\r\n"},
        WriteCase{"NewSectionAfterEndedFile", true, "[O]\r\nX=1\r\n", "S", "A", "1", "[O]\r\nX=1\r\n[S]\r\nA=1\r\n"},
        WriteCase{"NewSectionAfterLfFile", true, "[O]\nX=1\n", "S", "A", "1", "[O]\nX=1\n[S]\r\nA=1\r\n"},
        WriteCase{"ByteOrderMarkKept", true, "\xEF\xBB\xBF[S]\r\nA=1\r\n", "S", "A", "2", "\xEF\xBB\xBF[S]\r\nA=2\r\n"},
        WriteCase{"ByteOrderMarkOnly", true, "\xEF\xBB\xBF", "S", "A", "1", "\xEF\xBB\xBF[S]\r\nA=1\r\n"},
        WriteCase{"ValueExactlyAsGiven", true, "[S]\r\nA=1\r\n", "S", "A", " 'q' ", "[S]\r\nA= 'q' \r\n"},
        WriteCase{"KeysBeforeHeaderLeftAlone", true, "Value1=5\r\n", "Schedule", "Value1", "6",
                  "Value1=5\r\n[Schedule]\r\nValue1=6\r\n"},
        WriteCase{"OtherBytesKept", true, "\x01\x02 junk\r\n[S]\r\nA=1\r\n\xff\xfe"s, "S", "A", "2",
                  "\x01\x02 junk\r\n[S]\r\nA=2\r\n\xff\xfe"s},
        WriteCase{"CommentedKeyNotReplaced", true, "[S]\r\n;A=1\r\n", "S", "A", "2", "[S]\r\nA=2\r\n;A=1\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

struct FailureCase {
    const char *name;
    void (*prepare)(const ScratchDir &dir);
    std::string value = " 9";
};

class ProfileWriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ProfileWriteFailure, LeavesTheOldFileAndSaysWhy)
{
    ScratchDir dir;
    GetParam().prepare(dir);
    const std::string file = dir.File("box/ZV.INI");
    const std::string before = ReadBytes(file);
    std::string reason;
    EXPECT_EQ(WritePrivateProfileString("Schedule", "Value1", GetParam().value, file, &reason), 0);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(Entries(dir.File("box")).size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteFailure,
    ::testing::Values(
        FailureCase{"ReadOnlyFile",
                    [](const ScratchDir &dir) {
                        ::mkdir(dir.File("box").c_str(), 0700);
                        WriteBytes(dir.File("box/ZV.INI"), "[Schedule]\r\nValue1=1\r\n");
                        ::chmod(dir.File("box/ZV.INI").c_str(), 0444);
                    }},
        FailureCase{"ReadOnlyDirectory",
                    [](const ScratchDir &dir) {
                        ::mkdir(dir.File("box").c_str(), 0700);
                        WriteBytes(dir.File("box/ZV.INI"), "[Schedule]\r\nValue1=1\r\n");
                        ::chmod(dir.File("box").c_str(), 0555);
                    }},
        FailureCase{"DirectoryInPlaceOfFile",
                    [](const ScratchDir &dir) {
                        ::mkdir(dir.File("box").c_str(), 0700);
                        ::mkdir(dir.File("box/ZV.INI").c_str(), 0700);
                    }},
        FailureCase{"ValueWithLineBreak", [](const ScratchDir &dir) {
                        ::mkdir(dir.File("box").c_str(), 0700);
                        WriteBytes(dir.File("box/ZV.INI"), "[Schedule]\r\nValue1=1\r\n");
                    },
                    "1\r\n[Other]"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileFile, RefusesValuesThatWouldAddLines)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    WriteBytes(file, "[S]\r\nA=1\r\n");
    for (const std::string &value : {"1\r\n[X]"s, "1\nB=2"s, "a\0b"s}) {
        std::string reason;
        EXPECT_EQ(WritePrivateProfileString("S", "A", value, file, &reason), 0);
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_EQ(WritePrivateProfileString("S", "A=B", "1", file), 0);
    EXPECT_EQ(WritePrivateProfileString("S]", "A", "1", file), 0);
    EXPECT_EQ(ReadBytes(file), "[S]\r\nA=1\r\n");
}

TEST(ProfileFile, KeepsPermissionsAndCreatesPrivateDirectories)
{
    ScratchDir dir;
    const std::string file = dir.File("a/b/ZV.INI");
    ASSERT_NE(WritePrivateProfileString("S", "A", "1", file), 0);
    EXPECT_EQ(ModeOf(dir.File("a")), 0700);
    EXPECT_EQ(ModeOf(dir.File("a/b")), 0700);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(file), static_cast<int>(0666 & ~mask));
    ::chmod(file.c_str(), 0640);
    ASSERT_NE(WritePrivateProfileString("S", "A", "2", file), 0);
    EXPECT_EQ(ModeOf(file), 0640);
}

TEST(ProfileFile, FollowsALinkToTheFile)
{
    ScratchDir dir;
    WriteBytes(dir.File("real.ini"), "[S]\r\nA=1\r\n");
    ASSERT_EQ(::symlink(dir.File("real.ini").c_str(), dir.File("ZV.INI").c_str()), 0);
    ASSERT_NE(WritePrivateProfileString("S", "A", "2", dir.File("ZV.INI")), 0);
    struct stat st {};
    ASSERT_EQ(::lstat(dir.File("ZV.INI").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(dir.File("real.ini")), "[S]\r\nA=2\r\n");
}

struct DirectoryCase {
    const char *name;
    const char *xdg;
    const char *home;
    std::string expected; // empty: cannot be determined
};

class WindowsDirectoryCases : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(WindowsDirectoryCases, FollowsTheEnvironment)
{
    const DirectoryCase &c = GetParam();
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    char buffer[255];
    const size_t n = GetWindowsDirectory(buffer, sizeof buffer);
    if (c.expected.empty()) {
        EXPECT_EQ(n, 0u);
        return;
    }
    ASSERT_EQ(n, c.expected.size());
    EXPECT_EQ(std::string(buffer), c.expected);
    char small[4];
    EXPECT_EQ(GetWindowsDirectory(small, sizeof small), c.expected.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, WindowsDirectoryCases,
    ::testing::Values(DirectoryCase{"Xdg", "/cfg", "/home/u", "/cfg/zvcalc"},
                      DirectoryCase{"XdgRelativeIgnored", "cfg", "/home/u", "/home/u/.config/zvcalc"},
                      DirectoryCase{"XdgEmptyIgnored", "", "/home/u", "/home/u/.config/zvcalc"},
                      DirectoryCase{"HomeOnly", nullptr, "/home/u/", "/home/u/.config/zvcalc"},
                      DirectoryCase{"RootHome", nullptr, "/", "/.config/zvcalc"},
                      DirectoryCase{"HomeRelative", nullptr, "home", ""},
                      DirectoryCase{"Neither", nullptr, nullptr, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileFile, FallbackIsAPrivateDirectoryOfTheUser)
{
    ScratchDir dir;
    ScopedEnv tmp("TMPDIR", dir.Path().c_str());
    const std::string expected = dir.File("zvcalc-" + std::to_string(::geteuid()));
    EXPECT_EQ(FallbackDirectory(), expected);
    EXPECT_EQ(ModeOf(expected), 0700);
    EXPECT_EQ(FallbackDirectory(), expected);

    // A name taken by an open directory, a file or a link is not used.
    ::chmod(expected.c_str(), 0777);
    const std::string instead = FallbackDirectory();
    EXPECT_NE(instead, expected);
    EXPECT_EQ(ModeOf(instead), 0700);
    ::rmdir(expected.c_str());
    WriteBytes(expected, "x");
    EXPECT_NE(FallbackDirectory(), expected);
    ::unlink(expected.c_str());
    ::symlink(dir.Path().c_str(), expected.c_str());
    EXPECT_NE(FallbackDirectory(), expected);
}

} // namespace
} // namespace zv::test
