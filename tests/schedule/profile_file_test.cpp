// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/profile_file.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/schedule/scratch_dir.h"

using namespace std::string_literals;

namespace zv::test {
namespace {

// Cuts the path before its last slash, so /dev/null gives /dev. The link tests use it to count the
// entries beside a link's target.
std::string DirectoryOf(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

// Without a slash, rfind gives npos and adding one wraps to 0, so the whole path is returned as
// the name.
std::string BaseNameOf(const std::string &path)
{
    return path.substr(path.rfind('/') + 1);
}

// Reads one key through the call that fills a caller's buffer. The buffer starts full of '#', so a
// missing terminator at the returned length shows up as a failed expectation. The default text is
// one that no case stores as a value, which keeps a missing key apart from a key with an empty
// value.
std::string Read(const std::string &file, std::string_view section, std::string_view key,
                 std::string_view def = "<default>", size_t size = 255)
{
    std::string buffer(size, '#');
    const size_t n = GetPrivateProfileString(section, key, def, buffer.data(), size, file);
    EXPECT_EQ(buffer[n], '\0');
    return buffer.substr(0, n);
}

// One file content, the key to look up in it and the text expected back. The content is a
// std::string rather than a plain pointer because some cases hold zero bytes, which would
// otherwise end it early.
struct ReadCase {
    const char *name;
    std::string content;
    const char *section;
    const char *key;
    std::string expected;
    // Counts the terminating zero too, so the usual 255 leaves room for 254 characters of text.
    size_t size = 255;
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

// Checks each case through both readers, the one that fills a buffer for one key and the one that
// fills a list of keys, so that the two cannot drift apart in their rules.
TEST_P(ProfileRead, ReadsByTheRules)
{
    ScratchDir dir;
    const ReadCase &c = GetParam();
    WriteBytes(dir.File("ZV.INI"), c.content);
    EXPECT_EQ(Read(dir.File("ZV.INI"), c.section, c.key, "<default>", c.size), c.expected);

    // Read among other keys in one pass, the key asked for twice (once in
    // other letters), the same.
    std::string upper = c.key;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char &ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The wanted key stands between one that is absent and one that is blank, and comes again at
    // the end. This shows that finding a key does not stop the search for the others, that a
    // repeated request is answered both times, and that each entry falls back to its own default.
    std::vector<ProfileValue> values = {
        {"Missing", "<none>", {}}, {c.key, "<default>", {}}, {" ", "<blank key>", {}}, {upper, "<default>", {}}};
    const ProfileFileInfo info = GetPrivateProfileStrings(c.section, values, c.size, dir.File("ZV.INI"));
    // The state tells whether the file could be read, not whether a key was found: it is Read for
    // the empty file of DefaultCutToo as well.
    EXPECT_EQ(info.state, ProfileFileState::Read);
    EXPECT_EQ(values[1].text, c.expected);
    EXPECT_EQ(values[3].text, c.expected);
    EXPECT_EQ(values[0].text, std::string("<none>").substr(0, c.size - 1));
    EXPECT_EQ(values[2].text, std::string("<blank key>").substr(0, c.size - 1));
}

const std::string Long300(300, 'x');

// The case name becomes part of the test's name, so it must be unique here and made of letters,
// digits or underscores. Some results follow from the order of the rules. Quotes come off before
// the cut, so 'abcdef' with a size of 4 gives abc and not 'ab. A header runs to the last bracket
// of its line, so "[S] x ]" names "S] x" and S is not found. A line that opens with a bracket but
// has no closing one is an ordinary key line: "[A=1" holds the key "[A", while "[A=1]" starts a
// new section.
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
        ReadCase{"SizeOne", "[S]\r\nA=abcdef\r\n", "S", "A", "", 1}, ReadCase{"DefaultCutToo", "", "S", "A", "<de", 4},
        ReadCase{"QuotedLongerThanTheBuffer", "[S]\r\nA=\"" + Long300 + "\"\r\n", "S", "A", std::string(254, 'x')},
        ReadCase{"QuotedCutBeforeItsEnd", "[S]\r\nA='abcdef'\r\n", "S", "A", "abc", 4},
        ReadCase{"ManyBlanksBeforeEquals", "[S]\r\nA" + std::string(1000, ' ') + "\t=5\r\n", "S", "A", "5"},
        ReadCase{"BlanksInsideTheName", "[S]\r\nA B=1\r\nA  B=2\r\n", "S", "A  B", "2"},
        ReadCase{"LongerNameIsNotTheKey", "[S]\r\nAB=1\r\nA=2\r\n", "S", "A", "2"},
        ReadCase{"ManyBlanksAfterEquals", "[S]\r\nA=" + std::string(1000, ' ') + "v" + std::string(1000, '\t') + "\r\n",
                 "S", "A", "v"},
        ReadCase{"HeaderBlanksTrimmed", "[" + std::string(300, ' ') + "S" + std::string(300, '\t') + "]\r\nA=1\r\n",
                 "S", "A", "1"},
        ReadCase{"HeaderRunsToTheLastBracket", "[S] x ]\r\nA=1\r\n", "S", "A", "<default>"},
        ReadCase{"BracketInTheHeaderName", "[S]x]\r\nA=1\r\n", "S]x", "A", "1"},
        ReadCase{"BracketKeyInsideTheSection", "[S]\r\n[A=1\r\nB=2\r\n", "S", "B", "2"},
        ReadCase{"BracketKeyRead", "[S]\r\n[A=1\r\n", "S", "[A", "1"},
        ReadCase{"BracketLineEndsTheSection", "[S]\r\n[A=1]\r\nB=2\r\n", "S", "B", "<default>"},
        ReadCase{"KeyAfterTheSectionIsNotRead", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n", "S", "B", "<default>"},
        ReadCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", "S", "A", "<default>"},
        ReadCase{"PartOfAByteOrderMark", "\xEF\xBB[S]\r\nA=1\r\n", "S", "A", "<default>"},
        ReadCase{"NoFinalLineEndAfterQuote", "[S]\r\nA=\"q\"", "S", "A", "q"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileFile, MissingFileOrDirectoryGivesDefaultAndCreatesNothing)
{
    ScratchDir dir;
    // Both the directory and the file are absent here, and the read must not make either of them,
    // although a save to such a path does create the directories.
    const std::string missing = dir.File("sub/ZV.INI");
    EXPECT_EQ(Read(missing, "Schedule", "Value1", "2500"), "2500");
    EXPECT_FALSE(Exists(dir.File("sub")));
    ::mkdir(dir.File("ZV.INI").c_str(), 0700);
    // The name now belongs to a directory. That must end in the default text just as a missing
    // file does, not in an error or a stray value.
    EXPECT_EQ(Read(dir.File("ZV.INI"), "Schedule", "Value1", "2500"), "2500");
}

TEST(ProfileFile, LeavesTheRestOfTheBuffer)
{
    ScratchDir dir;
    WriteBytes(dir.File("ZV.INI"), "[S]\r\nA=ab\r\n");
    // Ten marks in the buffer: two are replaced by the value and one by the terminator, and the
    // other seven must survive. The expected text needs the s suffix, because as a plain literal
    // it would end at its zero byte.
    std::string buffer(10, '#');
    EXPECT_EQ(GetPrivateProfileString("S", "A", "", buffer.data(), buffer.size(), dir.File("ZV.INI")), 2u);
    EXPECT_EQ(buffer, "ab\0#######"s);
}

TEST(ProfileFile, DamagedFilesReadWithoutHarm)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    // The fixed seed gives the same files on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 20; ++round) {
        // The length runs from 0 to 65535, so an empty file is a possible round too.
        std::string bytes(static_cast<size_t>(random() % 65536), '\0');
        for (char &c : bytes)
            c = static_cast<char>(random() % 256);
        WriteBytes(file, bytes);
        // The text read is of no interest here. What counts is that the read returns, and that the
        // terminator check inside Read holds.
        Read(file, "Schedule", "Value1");
        // Whatever the damage, a key written can be read back, and nothing
        // before the key's place is disturbed.
        ASSERT_NE(WritePrivateProfileString("Schedule", "Value1", "42", file), 0);
        EXPECT_EQ(Read(file, "Schedule", "Value1"), "42");
        // Random bytes hold no "[Schedule]" line: the section is added after
        // them, its lines ended as the first line of the bytes is.
        const std::string after = ReadBytes(file);
        // The old bytes must be an exact prefix of the new file. Nothing is inserted, dropped or
        // converted among them, whatever line ends or zero bytes they hold.
        EXPECT_EQ(after.compare(0, bytes.size(), bytes), 0) << "round " << round;
        const size_t first = bytes.find_first_of("\r\n");
        // Works out the line end that the save should have taken from the file. No line end at
        // all, or CR LF as the first one, gives CR LF; otherwise it is the single byte found. For
        // "a\r\rb" the two bytes compared are "\r\r", so the result is a lone CR. A CR as the very
        // last byte also counts as a lone CR, since the comparison then sees one byte only.
        const std::string end =
            first == std::string::npos || bytes.compare(first, 2, "\r\n") == 0 ? "\r\n" : bytes.substr(first, 1);
        const std::string added = "[Schedule]" + end + "Value1=42" + end;
        // Compares just the tail, because a line end may stand between the old bytes and the new
        // section when the old bytes do not finish with one. The size is tested first so that the
        // subtraction cannot wrap below zero.
        EXPECT_TRUE(after.size() >= added.size()
                    && after.compare(after.size() - added.size(), added.size(), added) == 0)
            << "round " << round;
    }
}

TEST(ProfileFile, TenMegabyteLines)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    // One line far larger than any buffer a reader would hold. It is used first as a value that
    // must be cut to 254 characters and skipped to reach the next key, then as a line without "="
    // that must be passed over.
    const std::string huge(10 * 1024 * 1024, 'x');
    WriteBytes(file, "[Schedule]\r\nValue1=" + huge + "\r\nValue2=5\r\n");
    // Comparing inside EXPECT_TRUE keeps a failure message short; EXPECT_EQ would print both
    // texts, which matters most for the whole-file comparison below.
    EXPECT_TRUE(Read(file, "Schedule", "Value1") == std::string(254, 'x'));
    EXPECT_EQ(Read(file, "Schedule", "Value2"), "5");
    WriteBytes(file, "[Schedule]\r\n" + huge);
    EXPECT_EQ(Read(file, "Schedule", "Value2"), "<default>");
    ASSERT_NE(WritePrivateProfileString("Schedule", "Value2", "6", file), 0);
    EXPECT_EQ(Read(file, "Schedule", "Value2"), "6");
    // The long line has no "=", so the section has no key yet.
    EXPECT_TRUE(ReadBytes(file) == "[Schedule]\r\nValue2=6\r\n" + huge);
}

TEST(ProfileFile, LinesAcrossTheReadBuffersEdge)
{
    // The reader holds 64 KiB of the file at a time: the edge falls at every
    // place of the lines that matter.
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    // Holds the constructs a split could spoil: blanks inside the header, blanks around a key and
    // inside quotes, a commented key, and CR LF, LF and CR line ends. Value2 is commented out in
    // the first section and set in the second, so a comment mark lost at the edge would show as
    // "no" instead of the default.
    const std::string lines = "[ Schedule ]\r\n  Value1 =  'quoted '  \r\n;Value2=no\r\nCusName=Ann Lee\n"
                              "[Other]\rValue2=7\r\n";
    const size_t edge = 64 * 1024;
    // The last round, with at equal to the length, puts the edge just after the final byte, where
    // the end of the file and the end of the buffer meet.
    for (size_t at = 0; at <= lines.size(); ++at) {
        SCOPED_TRACE("edge at byte " + std::to_string(at) + " of the lines");
        // The padding is a comment line of exactly edge - at bytes: one for the semicolon, edge -
        // at - 3 letters and two for CR LF. Byte number at of the lines therefore falls at offset
        // 65536 of the file.
        std::string text = ";" + std::string(edge - at - 3, 'p') + "\r\n" + lines;
        ASSERT_EQ(text.size() - lines.size(), edge - at);
        WriteBytes(file, text);
        std::vector<ProfileValue> values = {{"Value1", "d", {}}, {"Value2", "d", {}}, {"CusName", "d", {}}};
        GetPrivateProfileStrings("Schedule", values, 255, file);
        EXPECT_EQ(values[0].text, "quoted ");
        EXPECT_EQ(values[1].text, "d");
        EXPECT_EQ(values[2].text, "Ann Lee");
        // The list is built anew because the earlier call has already filled in its texts.
        values = {{"Value2", "d", {}}};
        GetPrivateProfileStrings("Other", values, 255, file);
        EXPECT_EQ(values[0].text, "7");
    }
}

// One save and the exact bytes it must leave. A missing file and an empty one are separate cases,
// told apart by exists; before is not used when exists is false.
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

// Compares the whole file byte for byte rather than reading the key back, because the places,
// spellings and line ends around the key are what these cases are about.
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

// Two kinds of edit are covered. A replaced line keeps the file's spelling of the key and its own
// line end but loses the blanks around the key. An added line goes directly after the last key of
// the first matching section, ahead of blank lines and comments, or right after the header if
// there is no key. In CommentedKeyNotReplaced the comment is no key, so A=2 lands above it. In
// FirstLineEndCounts the file's first line end is LF, so the new line ends in LF although its
// neighbours end in CR and CR LF.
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
        WriteCase{"ByteOrderMarkKept", true, "\xEF\xBB\xBF[S]\r\nA=1\r\n", "S", "A", "2", "\xEF\xBB\xBF[S]\r\nA=2\r\n"},
        WriteCase{"ByteOrderMarkOnly", true, "\xEF\xBB\xBF", "S", "A", "1", "\xEF\xBB\xBF[S]\r\nA=1\r\n"},
        WriteCase{"ValueExactlyAsGiven", true, "[S]\r\nA=1\r\n", "S", "A", " 'q' ", "[S]\r\nA= 'q' \r\n"},
        WriteCase{"KeysBeforeHeaderLeftAlone", true, "Value1=5\r\n", "Schedule", "Value1", "6",
                  "Value1=5\r\n[Schedule]\r\nValue1=6\r\n"},
        WriteCase{"OtherBytesKept", true, "\x01\x02 junk\r\n[S]\r\nA=1\r\n\xff\xfe"s, "S", "A", "2",
                  "\x01\x02 junk\r\n[S]\r\nA=2\r\n\xff\xfe"s},
        WriteCase{"CommentedKeyNotReplaced", true, "[S]\r\n;A=1\r\n", "S", "A", "2", "[S]\r\nA=2\r\n;A=1\r\n"},
        // Added lines end as the file's first line does (CR LF in a file
        // without a line end); a replaced line keeps its own line end.
        WriteCase{"NewKeyInLfFile", true, "[S]\nA=1\n", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        WriteCase{"NewKeyInCrFile", true, "[S]\rA=1\r", "S", "B", "2", "[S]\rA=1\rB=2\r"},
        WriteCase{"NewKeyInCrLfFile", true, "[S]\r\nA=1\r\n", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        WriteCase{"NewKeyInFileWithoutLineEnd", true, "[S]", "S", "B", "2", "[S]\r\nB=2\r\n"},
        WriteCase{"NewKeyAfterUnendedLfLine", true, "[S]\nA=1", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        WriteCase{"NewKeyAfterUnendedCrLine", true, "[S]\rA=1", "S", "B", "2", "[S]\rA=1\rB=2\r"},
        WriteCase{"NewSectionInLfFile", true, "[O]\nX=1\n", "S", "A", "1", "[O]\nX=1\n[S]\nA=1\n"},
        WriteCase{"NewSectionInCrFile", true, "[O]\rX=1", "S", "A", "1", "[O]\rX=1\r[S]\rA=1\r"},
        WriteCase{"NewSectionInFileWithoutLineEnd", true, "X=1", "S", "A", "1", "X=1\r\n[S]\r\nA=1\r\n"},
        WriteCase{"FirstLineEndCounts", true, "[O]\nX=1\r\n[S]\rA=1\r\n", "S", "B", "2",
                  "[O]\nX=1\r\n[S]\rA=1\r\nB=2\n"},
        WriteCase{"ReplacedLineKeepsItsLineEnd", true, "[S]\r\nA=1\rB=2\n", "S", "A", "9", "[S]\r\nA=9\rB=2\n"},
        // A lone CR before an empty LF line would join it into one CR LF.
        WriteCase{"NewKeyBeforeAnLfLineInCrFile", true, "[O]\rX=1\r[S]\r\nA=1\r\n\n[T]\r", "S", "B", "2",
                  "[O]\rX=1\r[S]\r\nA=1\r\nB=2\r\n\n[T]\r"}),
    [](const auto &info) { return std::string(info.param.name); });

// A starting file and a list of keys to save. There is no expected text: saving the same keys
// singly supplies it. The order of the entries matters, since it decides the order of added lines
// and which of two values for one key stands.
struct BatchCase {
    const char *name;
    bool exists;
    std::string before;
    std::vector<ProfileEntry> entries;
};

class ProfileBatch : public ::testing::TestWithParam<BatchCase> {};

// Several keys in one save give the bytes that saving them one at a time
// gives: same places, same spelling, same line ends.
TEST_P(ProfileBatch, OneSaveIsTheKeysWrittenOneByOne)
{
    const BatchCase &c = GetParam();
    ScratchDir one;
    ScratchDir each;
    // Both directories must start from identical bytes, or from no file at all, for the comparison
    // at the end to mean anything.
    if (c.exists) {
        WriteBytes(one.File("ZV.INI"), c.before);
        WriteBytes(each.File("ZV.INI"), c.before);
    }
    // The reference result. Each write sees the file left by the one before, so a key given twice
    // is first added and then replaced.
    for (const ProfileEntry &entry : c.entries)
        ASSERT_NE(WritePrivateProfileString("Schedule", entry.key, entry.value, each.File("ZV.INI")), 0);
    // The section name has blanks around it here but not in the loop above, so the test also shows
    // that they do not make it another section.
    ASSERT_NE(WritePrivateProfileStrings(" Schedule ", c.entries, one.File("ZV.INI")), 0);
    EXPECT_EQ(ReadBytes(one.File("ZV.INI")), ReadBytes(each.File("ZV.INI")));
    EXPECT_EQ(Entries(one.Path()).size(), 1u) << "a temporary file was left behind";
}

// In InPlaceAndAfterTheLastKey, Value1 is new and goes after VALUE2, VALUE2 is changed where it
// stands, and Value3 follows Value1, all ahead of the blank line. In KeysGivenTwice, A receives 1,
// 2 and then 6: a single line remains, with the capital letter it was first added with and the
// last value. Cases with an unended last line matter because the first added line must supply a
// line end, and the later ones must not supply it again.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileBatch,
    ::testing::Values(
        BatchCase{"NewFile", false, "", {{"Value1", " 0"}, {"Value2", " 2500"}, {"CusName", "Ann"}}},
        BatchCase{"EmptyFile", true, "", {{"A", "1"}, {"B", "2"}}},
        BatchCase{"InPlaceAndAfterTheLastKey",
                  true,
                  "[schedule]\r\nVALUE2=5\r\n\r\n;c\r\n[O]\r\nX=1\r\n",
                  {{"Value1", "1"}, {"Value2", "2"}, {"Value3", "3"}}},
        BatchCase{"SectionAddedToAnUnendedFile", true, "[O]\r\nX=1", {{"A", "1"}, {"B", "2"}}},
        BatchCase{"LastLineUnended", true, "[Schedule]\r\nA=1", {{"B", "2"}, {"A", "3"}, {"C", "4"}}},
        BatchCase{"ReplacedLastLineUnended", true, "[Schedule]\r\nA=1", {{"A", "2"}, {"B", "3"}}},
        BatchCase{"HeaderOnlyUnended", true, "[Schedule]", {{"A", "2"}, {"B", "3"}}},
        BatchCase{"KeysGivenTwice",
                  true,
                  "[Schedule]\r\nX=0\r\n",
                  {{"A", "1"}, {"a", "2"}, {"B", "3"}, {" X ", "4"}, {"b", "5"}, {"A", "6"}, {"x", "7"}}},
        BatchCase{"FirstOfTwoSections",
                  true,
                  "[Schedule]\r\nA=1\r\n[Schedule]\r\nB=1\r\n",
                  {{"B", "2"}, {"A", "3"}, {"C", "4"}}},
        BatchCase{"ByteOrderMarkOnly", true, "\xEF\xBB\xBF", {{"A", "1"}, {"B", "2"}}},
        BatchCase{
            "SpellingAndBlanksOfTheFile", true, "[Schedule]\r\n  a  = 1\r\nB=2", {{"A", "x"}, {"b", "y"}, {"c", "z"}}},
        BatchCase{"KeysBeforeTheHeader", true, "A=5\r\n[Schedule]\r\n", {{"A", "6"}, {"B", "7"}}},
        BatchCase{"LfLines", true, "[Schedule]\nA=1\nB=2\n", {{"B", "3"}, {"C", "4"}, {"A", "5"}}},
        BatchCase{"CrLines", true, "[Schedule]\rA=1\rB=2", {{"B", "3"}, {"C", "4"}}},
        BatchCase{"CrFileWithAnLfLineAfterTheSection",
                  true,
                  ";\r[Schedule]\nA=1\n\n[O]\r",
                  {{"B", "2"}, {"A", "3"}, {"C", "4"}}},
        BatchCase{"CommentedKey", true, "[Schedule]\r\n;A=1\r\n", {{"A", "2"}, {"B", "3"}}},
        BatchCase{"EmptySectionBeforeAnother", true, "[Schedule]\r\n[O]\r\n", {{"A", "1"}, {"B", "2"}}},
        BatchCase{"OtherBytesKept", true, "\x01 junk\r\n[Schedule]\r\nA=1\r\n\xff\xfe"s, {{"B", "2"}, {"A", "3"}}},
        BatchCase{"NothingChanges", true, "[Schedule]\r\nA=1\r\nB=2\r\n", {{"B", "2"}, {"A", "1"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileFile, ASaveWithOneRefusedKeySavesNone)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    WriteBytes(file, "[S]\r\nA=1\r\n");
    std::string reason;
    // The refused value stands between two good ones. A save that checked each key just before
    // writing it would already have changed A; the unchanged file shows that nothing is stored
    // unless the whole list is accepted.
    EXPECT_EQ(WritePrivateProfileStrings("S", {{"A", "2"}, {"B", "3\r\n[X]"}, {"C", "4"}}, file, &reason), 0);
    EXPECT_EQ(reason, "A name or value contains a line break.");
    EXPECT_EQ(ReadBytes(file), "[S]\r\nA=1\r\n");
    // An empty list succeeds without touching the disk, so the missing directory is not created
    // either.
    EXPECT_NE(WritePrivateProfileStrings("S", {}, dir.File("none/ZV.INI")), 0) << "nothing to save succeeds";
    EXPECT_FALSE(Exists(dir.File("none")));
}

// A way to make a save fail. The function must leave a directory "box" that holds ZV.INI and
// nothing else, because the test counts exactly one entry there afterwards. It is a plain function
// pointer, so the lambdas given for it cannot capture anything.
struct FailureCase {
    const char *name;
    void (*prepare)(const ScratchDir &dir);
    // Needs changing only where the value itself is the cause of the failure.
    std::string value = " 9";
};

class ProfileWriteFailure : public ::testing::TestWithParam<FailureCase> {};

// After a failed save three things must hold: the caller is given a reason, the old bytes are
// intact, and no half-made file remains beside them. The wording of the reason is not compared,
// just that there is one.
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

// Each case stops the save for a different cause. The read-only file is the least obvious:
// renaming a new file over it needs write permission on the directory, not on the file, so the
// system would allow it, and the save has to respect the file's mode by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteFailure,
    ::testing::Values(FailureCase{"ReadOnlyFile",
                                  [](const ScratchDir &dir) {
                                      ::mkdir(dir.File("box").c_str(), 0700);
                                      WriteBytes(dir.File("box/ZV.INI"), "[Schedule]\r\nValue1=1\r\n");
                                      ::chmod(dir.File("box/ZV.INI").c_str(), 0444);
                                  }},
                      FailureCase{"ReadOnlyDirectory",
                                  [](const ScratchDir &dir) {
                                      ::mkdir(dir.File("box").c_str(), 0700);
                                      // The file has to exist before the directory loses its write
                                      // permission, since afterwards none can be created in it.
                                      WriteBytes(dir.File("box/ZV.INI"), "[Schedule]\r\nValue1=1\r\n");
                                      ::chmod(dir.File("box").c_str(), 0555);
                                  }},
                      FailureCase{"DirectoryInPlaceOfFile",
                                  [](const ScratchDir &dir) {
                                      ::mkdir(dir.File("box").c_str(), 0700);
                                      ::mkdir(dir.File("box/ZV.INI").c_str(), 0700);
                                  }},
                      FailureCase{"ValueWithLineBreak",
                                  [](const ScratchDir &dir) {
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
    // A line break in a value would turn its remainder into lines of their own, here a new section
    // or a second key. A zero byte is refused as well: reading ends a value there, so the text
    // after it could not be read back.
    for (const std::string &value : {"1\r\n[X]"s, "1\nB=2"s, "a\0b"s}) {
        std::string reason;
        EXPECT_EQ(WritePrivateProfileString("S", "A", value, file, &reason), 0);
        EXPECT_FALSE(reason.empty());
    }
    // An equals sign in the name would move the split: "A=B=1" reads back as key A with the value
    // "B=1".
    EXPECT_EQ(WritePrivateProfileString("S", "A=B", "1", file), 0);
    EXPECT_EQ(WritePrivateProfileString("S]", "A", "1", file), 0);
    // One comparison covers all five refused calls, as none of them may have changed the file.
    EXPECT_EQ(ReadBytes(file), "[S]\r\nA=1\r\n");
}

TEST(ProfileFile, KeepsPermissionsAndCreatesPrivateDirectories)
{
    ScratchDir dir;
    const std::string file = dir.File("a/b/ZV.INI");
    // Neither a nor b exists yet, so this single save has to make both levels.
    ASSERT_NE(WritePrivateProfileString("S", "A", "1", file), 0);
    EXPECT_EQ(ModeOf(dir.File("a")), 0700);
    EXPECT_EQ(ModeOf(dir.File("a/b")), 0700);
    // The process's mask can be read only by setting it, so it is set to 0 for a moment and put
    // straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new file gets the mode an ordinary program would give it, for example 0644 under a mask of
    // 022.
    EXPECT_EQ(ModeOf(file), static_cast<int>(0666 & ~mask));
    ::chmod(file.c_str(), 0640);
    // A save puts a new file in the place of the old one, so the old mode survives only if it is
    // carried over; 0640 differs from the mode a mask of 022 would give.
    ASSERT_NE(WritePrivateProfileString("S", "A", "2", file), 0);
    EXPECT_EQ(ModeOf(file), 0640);
}

// A snapshot for telling whether a path was touched at all. The inode number catches a file
// replaced by another with the same bytes, and the mode includes the file type. A path that does
// not exist keeps the zero values, so two snapshots of a missing target are equal.
struct FileState {
    std::string bytes;
    ino_t inode = 0;
    uid_t owner = 0;
    mode_t mode = 0;
    bool operator==(const FileState &other) const
    {
        return bytes == other.bytes && inode == other.inode && owner == other.owner && mode == other.mode;
    }
};

FileState StateOf(const std::string &path)
{
    FileState state;
    // lstat describes the path itself and does not follow a link in its last part, so a link put
    // in place of the file would show as a change of type.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        state.inode = st.st_ino;
        state.owner = st.st_uid;
        state.mode = st.st_mode;
        // Only regular files are opened, because reading a pipe with no writer would block the
        // test.
        if (S_ISREG(st.st_mode))
            state.bytes = ReadBytes(path);
    }
    return state;
}

// Returns the text stored in a link, not what it leads to. readlink adds no terminator, so the
// string is cut to the count returned; a failure gives an empty text.
std::string LinkTarget(const std::string &link)
{
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    target.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return target;
}

// A user who is not the one running the tests.
constexpr uid_t OtherUser = 65534;

// What the settings file's name leads to when it is a link, and whether a save may go through it.
// The text that make returns is stored in the link unchanged, so it may be relative.
struct LinkCase {
    const char *name;
    // Makes what the link leads to and returns the link's text.
    std::string (*make)(const ScratchDir &dir);
    bool written;           // written through the link, or refused
    std::string reason;     // the reason a refusal gives; "TARGET" stands for the real path
    bool needsRoot = false; // making another user's file takes the superuser
};

class ProfileLink : public ::testing::TestWithParam<LinkCase> {};

// Places a link at zvcalc/ZV.INI, saves through it and looks at both ends. In each case the link
// must stay a link with the same text. An accepted target gets the new value and keeps its mode; a
// refused one must be untouched, with the exact reason reported.
TEST_P(ProfileLink, WritesOnlyThroughToTheUsersOwnRegularFile)
{
    const LinkCase &c = GetParam();
    // This comes before make is called, so the case that changes a file's owner does not run
    // without the right to do so.
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of another user";
    ScratchDir dir;
    const std::string linkText = c.make(dir);
    const std::string link = dir.File("zvcalc/ZV.INI");
    ::mkdir(dir.File("zvcalc").c_str(), 0700);
    ASSERT_EQ(::symlink(linkText.c_str(), link.c_str()), 0);
    // With a null second argument realpath allocates the result, which has to be freed after it is
    // copied. It returns null for a link that leads nowhere, and the link's own text then serves
    // as the target.
    char *resolved = ::realpath(link.c_str(), nullptr);
    const std::string target = resolved ? resolved : linkText;
    std::free(resolved);
    // The snapshot and the count of entries must be taken before the save, as they are the measure
    // of "unchanged" below.
    const FileState before = StateOf(target);
    const size_t entries = Entries(DirectoryOf(target)).size();

    std::string reason;
    const int result = WritePrivateProfileString("S", "A", "2", link, &reason);
    EXPECT_EQ(LinkTarget(link), linkText) << "the link stays as it was";
    if (c.written) {
        EXPECT_NE(result, 0) << reason;
        EXPECT_EQ(ReadBytes(target), "[S]\r\nA=2\r\n");
        // Just the mode is compared here, not the whole snapshot: a successful save changes the
        // bytes and may give the file a new inode.
        EXPECT_EQ(StateOf(target).mode, before.mode);
        EXPECT_EQ(Read(link, "S", "A"), "2");
        return;
    }
    EXPECT_EQ(result, 0);
    std::string expected = c.reason;
    // The real path is known only at run time, so it is filled in here. The Device case names its
    // path in full and has nothing to replace.
    if (const size_t at = expected.find("TARGET"); at != std::string::npos)
        expected.replace(at, 6, target);
    EXPECT_EQ(reason, expected);
    EXPECT_TRUE(StateOf(target) == before) << "what the link leads to was changed";
    // Entries are counted only when the target lies inside the scratch directory. Other programs
    // may add or remove files in /dev during the test, which would make the count unreliable.
    if (target.rfind(dir.Path(), 0) == 0) {
        EXPECT_EQ(Entries(DirectoryOf(target)).size(), entries) << "something was made beside it";
    }
}

// The first three cases reach a regular file of the user directly, by a relative path and through
// a second link, and are written. The rest are refused for the owner, for the type of file, or
// because nothing is there.
INSTANTIATE_TEST_SUITE_P(
    Links, ProfileLink,
    ::testing::Values(
        LinkCase{"OwnFile",
                 [](const ScratchDir &dir) {
                     WriteBytes(dir.File("real.ini"), "[S]\r\nA=1\r\n");
                     ::chmod(dir.File("real.ini").c_str(), 0640);
                     return dir.File("real.ini");
                 },
                 true, ""},
        LinkCase{"OwnFileByARelativeLink",
                 [](const ScratchDir &dir) {
                     ::mkdir(dir.File("dotfiles").c_str(), 0700);
                     WriteBytes(dir.File("dotfiles/ZV.INI"), "[S]\r\nA=1\r\n");
                     // A relative link is resolved from the directory that holds it, here zvcalc,
                     // and not from the current directory of the process; hence the step up.
                     return std::string("../dotfiles/ZV.INI");
                 },
                 true, ""},
        LinkCase{"OwnFileThroughTwoLinks",
                 [](const ScratchDir &dir) {
                     WriteBytes(dir.File("real.ini"), "[S]\r\nA=1\r\n");
                     ::symlink(dir.File("real.ini").c_str(), dir.File("middle.ini").c_str());
                     // The outer link names the middle one, so the save has to follow both to
                     // reach real.ini, and the test checks that the outer link's text still names
                     // middle.ini.
                     return dir.File("middle.ini");
                 },
                 true, ""},
        LinkCase{"AnotherUsersFile",
                 [](const ScratchDir &dir) {
                     WriteBytes(dir.File("theirs.ini"), "[S]\r\nA=1\r\n");
                     ::chmod(dir.File("theirs.ini").c_str(), 0666);
                     // The file was made writable for everyone first, so a refusal can come only
                     // from the owner and not from missing permission.
                     [[maybe_unused]] const int ignored = ::chown(dir.File("theirs.ini").c_str(), OtherUser, OtherUser);
                     return dir.File("theirs.ini");
                 },
                 false, "It is a link to TARGET, a file that belongs to another user; nothing was written to it.",
                 true},
        LinkCase{"Directory",
                 [](const ScratchDir &dir) {
                     ::mkdir(dir.File("folder").c_str(), 0700);
                     return dir.File("folder");
                 },
                 false, "It is a link to TARGET, which is not a regular file; nothing was written to it."},
        LinkCase{"Pipe",
                 [](const ScratchDir &dir) {
                     ::mkfifo(dir.File("pipe").c_str(), 0600);
                     // Opening a pipe that has no other end open can block, so the type has to be
                     // found out without an ordinary open.
                     return dir.File("pipe");
                 },
                 false, "It is a link to TARGET, which is not a regular file; nothing was written to it."},
        LinkCase{"Device", [](const ScratchDir &) { return std::string("/dev/null"); }, false,
                 "It is a link to /dev/null, which is not a regular file; nothing was written to it."},
        LinkCase{"Nowhere", [](const ScratchDir &dir) { return dir.File("gone.ini"); }, false,
                 "It is a link to TARGET, which leads nowhere (No such file or directory); nothing was written."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileFile, ASaveRemovesTheNewFilesOfSavesCutShort)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    WriteBytes(file, "[S]\r\nA=1\r\n");
    // What a killed save leaves, and names that only look like it.
    const std::vector<std::string> leftovers = {".ZV.INI.Ab3dE6gH", ".ZV.INI.00000000"};
    // Each name misses the pattern ".ZV.INI." plus eight letters or digits in one way: seven
    // characters, nine, a hyphen among them, no leading dot, or another file's name. Deleting any
    // of these would destroy a file the save did not make.
    const std::vector<std::string> kept = {".ZV.INI.Ab3dE6g", ".ZV.INI.Ab3dE6gH9", ".ZV.INI.Ab3-E6gH",
                                           "ZV.INI.Ab3dE6gH", ".ZV.INX.Ab3dE6gH",  ".OTHER.Ab3dE6gH",
                                           "notes.txt"};
    for (const std::string &name : leftovers)
        WriteBytes(dir.File(name), "[S]\r\nA=half");
    for (const std::string &name : kept)
        WriteBytes(dir.File(name), "mine");
    ::mkdir(dir.File(".ZV.INI.Folder12").c_str(), 0700);
    ::symlink(dir.File("notes.txt").c_str(), dir.File(".ZV.INI.Link1234").c_str());
    // Giving a file to another user takes the superuser, so that part is left out in other runs
    // and the final count allows for it.
    const bool root = ::geteuid() == 0;
    if (root) {
        WriteBytes(dir.File(".ZV.INI.Theirs12"), "theirs");
        ASSERT_EQ(::chown(dir.File(".ZV.INI.Theirs12").c_str(), OtherUser, OtherUser), 0);
    }

    ASSERT_NE(WritePrivateProfileString("S", "A", "2", file), 0);
    for (const std::string &name : leftovers)
        EXPECT_FALSE(Exists(dir.File(name))) << name;
    // The contents are compared too, so a file that was emptied or rewritten under the same name
    // is also noticed.
    for (const std::string &name : kept)
        EXPECT_EQ(ReadBytes(dir.File(name)), "mine") << name;
    // This name and the next do fit the pattern with their eight characters, but they belong to a
    // directory and a link. The name alone is not enough for removal: the entry must also be a
    // regular file, and one of the user's own.
    EXPECT_TRUE(Exists(dir.File(".ZV.INI.Folder12")));
    EXPECT_TRUE(Exists(dir.File(".ZV.INI.Link1234")));
    if (root) {
        EXPECT_TRUE(Exists(dir.File(".ZV.INI.Theirs12")));
    }
    EXPECT_EQ(ReadBytes(file), "[S]\r\nA=2\r\n");
    // The three are ZV.INI, the folder and the link. With the seven kept names that makes ten
    // entries, or eleven as the superuser; one more would be a new file left by this save.
    EXPECT_EQ(Entries(dir.Path()).size(), kept.size() + 3 + (root ? 1 : 0));
}

// The saves of one run of `profile_save` under strace, in order: "fsync PATH"
// for each fsync or fdatasync, "rename FROM TO" for each rename, of the paths
// in dir only. Empty when strace cannot trace here.
std::vector<std::string> SaveCalls(const std::string &dir, const std::string &file)
{
    // The log is written beside the directory, not in it, so that tracing does not add a file to
    // the directory being observed.
    const std::string log = dir + "/../" + BaseNameOf(dir) + ".strace";
    // The leak checker of a sanitizer build cannot run under a tracer.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" strace -f -qq -y -o " + log
        + " -e trace=fsync,fdatasync,rename,renameat,renameat2 " PROFILE_SAVE_PATH " " + file + " S A 2";
    // strace passes on the exit status of the program it runs, so this also checks that the save
    // itself succeeded.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> calls;
    std::istringstream lines(ReadBytes(log));
    ::unlink(log.c_str());
    for (std::string line; std::getline(lines, line);) {
        const size_t open = line.find('(');
        if (open == std::string::npos)
            continue;
        // A traced line starts with a process number, as in "1234 fsync(5</tmp/x>) = 0". The name
        // is what stands between the last blank before the bracket and the bracket; without such a
        // blank it starts the line.
        const size_t nameStart =
            line.find_last_of(' ', open) == std::string::npos ? 0 : line.find_last_of(' ', open) + 1;
        const std::string name = line.substr(nameStart, open - nameStart);
        std::string call;
        if (name == "fsync" || name == "fdatasync") {
            // The -y option prints the path of a descriptor in angle brackets after its number,
            // which is how an fsync can be matched to a file.
            const size_t from = line.find('<', open) + 1;
            call = "fsync " + line.substr(from, line.find('>', from) - from);
        } else if (name.rfind("rename", 0) == 0) {
            // The last two quoted strings: the old name and the new.
            std::vector<std::string> quoted;
            // Each step goes from an opening quote past its closing quote to the next opening one.
            // Taking the last two texts serves rename and renameat alike, since the directory
            // arguments of the latter are not quoted.
            for (size_t q = line.find('"', open); q != std::string::npos; q = line.find('"', line.find('"', q + 1) + 1))
                quoted.push_back(line.substr(q + 1, line.find('"', q + 1) - q - 1));
            if (quoted.size() < 2)
                continue;
            call = "rename " + quoted[quoted.size() - 2] + " " + quoted.back();
        } else {
            continue;
        }
        // The blank in front makes the directory match at the start of a path and not in the
        // middle of one.
        if (call.find(" " + dir) != std::string::npos)
            calls.push_back(call);
    }
    return calls;
}

// The new file reaches the disk before it takes the old one's name, and the
// directory, holding the new name, after: a crash at any moment leaves the
// old file or the whole new one.
TEST(ProfileFile, ASaveFlushesTheNewFileThenRenamesItThenFlushesTheDirectory)
{
    // Having strace installed is not enough, as a container may forbid tracing; a trial run on a
    // harmless command finds out both.
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is missing or cannot trace here";
    ScratchDir scratch;
    char real[PATH_MAX];
    // Traced descriptors show the real path. If the scratch directory were reached through a link,
    // its own spelling would not match and the calls would be filtered out.
    ASSERT_TRUE(::realpath(scratch.Path().c_str(), real));
    const std::string dir = real;
    const std::string file = dir + "/ZV.INI";
    WriteBytes(file, "[S]\r\nA=1\r\n");
    const std::vector<std::string> calls = SaveCalls(dir, file);
    EXPECT_EQ(ReadBytes(file), "[S]\r\nA=2\r\n");
    ASSERT_FALSE(calls.empty());
    std::string temp;
    for (const std::string &call : calls) {
        // The new file's name differs from save to save, so it is taken from the rename: the text
        // after the seven characters of "rename " up to the next blank. This relies on paths
        // without blanks.
        if (call.rfind("rename ", 0) == 0)
            temp = call.substr(7, call.find(' ', 7) - 7);
    }
    // A missing rename would leave temp empty, and this stops the test there with the list of
    // calls in the message.
    ASSERT_EQ(BaseNameOf(temp).rfind(".ZV.INI.", 0), 0u) << ::testing::PrintToString(calls);
    // Comparing the full list checks the order and also that no further flush or rename took place
    // in the directory.
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync " + temp, "rename " + temp + " " + file, "fsync " + dir}));
}

// The two environment variables as one case sets them, and the directory expected to follow from
// them.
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
    // Zero is the answer when neither variable holds an absolute path, and the buffer is not
    // looked at then.
    if (c.expected.empty()) {
        EXPECT_EQ(n, 0u);
        return;
    }
    // On success the length comes back without the terminator.
    ASSERT_EQ(n, c.expected.size());
    EXPECT_EQ(std::string(buffer), c.expected);
    char small[4];
    // When the buffer is too small the result is the size needed, terminator included:
    // "/cfg/zvcalc" has 11 characters, so 12 is returned. A caller can tell the two outcomes apart
    // by comparing the result with its buffer's size.
    EXPECT_EQ(GetWindowsDirectory(small, sizeof small), c.expected.size() + 1);
}

// XDG_CONFIG_HOME counts only if it is an absolute path; a relative or empty one gives way to
// HOME, which must be absolute as well. A slash at the end of HOME is not doubled, so "/home/u/"
// and "/home/u" lead to the same place and "/" gives "/.config/zvcalc".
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
    // Points the temporary directory at the scratch one, so the test neither meets nor leaves a
    // fallback directory of a real run.
    ScopedEnv tmp("TMPDIR", dir.Path().c_str());
    const std::string expected = dir.File("zvcalc-" + std::to_string(::geteuid()));
    EXPECT_EQ(FallbackDirectory(), expected);
    EXPECT_EQ(ModeOf(expected), 0700);
    // A second call must find the directory made by the first and accept it, so that settings
    // saved there are found again.
    EXPECT_EQ(FallbackDirectory(), expected);

    // A name taken by an open directory, a file or a link is not used.
    ::chmod(expected.c_str(), 0777);
    // With mode 0777 other users could put files into the directory, so it is passed over and
    // another private one is made instead of tightening this one.
    const std::string instead = FallbackDirectory();
    EXPECT_NE(instead, expected);
    EXPECT_EQ(ModeOf(instead), 0700);
    ::rmdir(expected.c_str());
    // The name is now held by a regular file. The directory could be removed just before because
    // it was still empty, which rmdir requires.
    WriteBytes(expected, "x");
    EXPECT_NE(FallbackDirectory(), expected);
    ::unlink(expected.c_str());
    ::symlink(dir.Path().c_str(), expected.c_str());
    // The link leads to a directory that does exist, so following it would look fine; the name
    // must be judged by the link itself.
    EXPECT_NE(FallbackDirectory(), expected);
}

} // namespace
} // namespace zv::test
