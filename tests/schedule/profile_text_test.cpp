// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The profile functions on a text in memory read and save as the file
// functions do on a file of those bytes.
#include "core/profile_text.h"

#include <gtest/gtest.h>

#include "tests/schedule/scratch_dir.h"

using namespace std::string_literals;

namespace zv::test {
namespace {

// A new request list for each read, since a read puts its results into the list it is given. The
// keys cover a repeated key, which must be answered both times, a blank key, which matches no line
// and keeps its default, and a key whose case differs from the lines.
std::vector<ProfileValue> Asked()
{
    return {{"Value1", "d1", {}}, {" ", "blank", {}}, {"VALUE2", "d2", {}}, {"Value1", "again", {}}};
}

std::vector<std::string> Texts(const std::vector<ProfileValue> &values)
{
    std::vector<std::string> texts;
    for (const ProfileValue &value : values)
        texts.push_back(value.text);
    return texts;
}

TEST(ProfileText, ReadsAsTheFileReads)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    const size_t edge = ProfileReadChunk;
    // The lines mix CRLF, a lone CR and a lone LF as line ends. The lone CR ends the commented-out
    // Value2, so value2 after it is a live key and gives x.
    const std::string lines = "[ S ]\r\n Value1 = 'a b' \r\n;Value2=no\rvalue2=\"x\"\n[T]\r\nValue1=t\r\n";
    // A byte-order mark, then the piece's edge at every place of the lines.
    for (size_t at = 0; at <= lines.size(); at += 3) {
        SCOPED_TRACE("edge at byte " + std::to_string(at) + " of the lines");
        // Before the lines come 3 bytes of mark, 1 semicolon, edge - at - 5 fillers and 1 line
        // feed, edge - at bytes in all. So lines[at] lands at offset edge, the first byte of the
        // second piece: with at = 3, "[ S" ends the first piece and " ]" starts the second.
        const std::string text = "\xEF\xBB\xBF;" + std::string(edge - at - 5, 'p') + "\n" + lines;
        ASSERT_EQ(text.size() - lines.size(), edge - at);
        WriteBytes(file, text);
        for (const char *section : {"S", "t", "missing", " "}) {
            std::vector<ProfileValue> fromFile = Asked();
            std::vector<ProfileValue> fromText = Asked();
            const ProfileFileInfo fileInfo = GetPrivateProfileStrings(section, fromFile, 4, file);
            const ProfileFileInfo textInfo = GetProfileStringsOfText(section, fromText, 4, text);
            EXPECT_EQ(Texts(fromText), Texts(fromFile)) << section;
            EXPECT_EQ(textInfo.state, fileInfo.state) << section;
            EXPECT_EQ(textInfo.size, fileInfo.size) << section;
        }
    }
    std::vector<ProfileValue> values = Asked();
    // Comparing the two readers can't show an error they share, so this read is checked against
    // fixed texts: quotes and outer blanks are gone, and both Value1 requests are answered.
    GetProfileStringsOfText("S", values, 255, "\xEF\xBB\xBF" + lines);
    EXPECT_EQ(Texts(values), (std::vector<std::string>{"a b", "blank", "x", "a b"}));
}

TEST(ProfileText, SkipsAByteOrderMarkOnlyAtTheStart)
{
    // At the start of the second piece the mark is part of a line, so the
    // header there is no header.
    const std::string first = std::string(ProfileReadChunk - 1, ';') + "\n";
    std::vector<ProfileValue> values = {{"K", "default", {}}};
    // The filler line is ProfileReadChunk bytes with its line feed, so the mark begins exactly at
    // the second piece. K=1 then belongs to no section and the default stays.
    GetProfileStringsOfText("S", values, 255, first + "\xEF\xBB\xBF[S]\nK=1\n");
    EXPECT_EQ(values[0].text, "default");
    GetProfileStringsOfText("S", values, 255, "\xEF\xBB\xBF[S]\nK=1\n");
    EXPECT_EQ(values[0].text, "1");
}

TEST(ProfileText, ATextPastTheLimitReadsAsMissing)
{
    // The start is 9 bytes and the filler ProfileFileLimit - 8, one byte too many. Dropping the
    // last byte below gives exactly the limit, which still reads.
    const std::string text = "[S]\nK=1\n;" + std::string(ProfileFileLimit - 8, 'c');
    ASSERT_EQ(text.size(), ProfileFileLimit + 1);
    std::vector<ProfileValue> values = {{"K", "default", {}}};
    const ProfileFileInfo info = GetProfileStringsOfText("S", values, 255, text);
    EXPECT_EQ(info.state, ProfileFileState::TooLarge);
    EXPECT_EQ(values[0].text, "default");
    EXPECT_EQ(GetProfileStringsOfText("S", values, 255, text.substr(0, ProfileFileLimit)).state,
              ProfileFileState::Read);
    EXPECT_EQ(values[0].text, "1");
}

TEST(ProfileText, SavesAsTheFileIsSaved)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    const std::string before = "\xEF\xBB\xBF[s]\r\nA=1\r\n\r\n[T]\nB=2";
    const std::vector<std::vector<ProfileEntry>> saves = {
        {{" A ", "x"}},
        {{"New", "n"}, {"a", "y"}},
        {},
    };
    for (const auto &entries : saves) {
        WriteBytes(file, before);
        // The marker text shows that a save must fill edited even when the entry list is empty.
        std::string edited = "unchanged";
        ASSERT_TRUE(SaveProfileText("S", entries, before, edited));
        ASSERT_NE(WritePrivateProfileStrings("S", entries, file), 0);
        EXPECT_EQ(edited, ReadBytes(file));
    }
    std::string edited;
    ASSERT_TRUE(SaveProfileText(" T ", {{"B", "3"}, {"C", "4"}}, before, edited));
    // The old last line had no line end; the edit gives it CRLF before C is appended, while the
    // bare LF after the header stays.
    EXPECT_EQ(edited, "\xEF\xBB\xBF[s]\r\nA=1\r\n\r\n[T]\nB=3\r\nC=4\r\n");
}

TEST(ProfileText, RefusesWhatTheFileFunctionsRefuse)
{
    ScratchDir dir;
    const std::string file = dir.File("ZV.INI");
    WriteBytes(file, "[S]\r\nA=1\r\n");
    struct Refused {
        std::string section;
        std::vector<ProfileEntry> entries;
        std::string reason;
    };
    // One bad entry refuses the whole save, even after a good one, as in the second case. The s
    // suffix keeps the null byte inside a\0b; as a plain literal the string would stop at a.
    const std::vector<Refused> cases = {
        {" ", {{"A", "1"}}, "A section and a key name are needed."},
        {"S", {{"A", "1"}, {"\t", "2"}}, "A section and a key name are needed."},
        {"S", {{"A", "1\r\n[X]"}}, "A name or value contains a line break."},
        {"S", {{"A", "a\0b"s}}, "A name or value contains a line break."},
        {"S]", {{"A", "1"}}, "The name \"A\" cannot be stored."},
        {"S", {{"A=B", "1"}}, "The name \"A=B\" cannot be stored."},
        {"S", {{" ;A", "1"}}, "The name \" ;A\" cannot be stored."},
        {"S", {{"[A", "1"}}, "The name \"[A\" cannot be stored."},
    };
    for (const Refused &c : cases) {
        std::string edited;
        std::string inMemory;
        std::string inFile;
        EXPECT_FALSE(SaveProfileText(c.section, c.entries, "[S]\r\nA=1\r\n", edited, &inMemory));
        EXPECT_EQ(WritePrivateProfileStrings(c.section, c.entries, file, &inFile), 0);
        EXPECT_EQ(inMemory, c.reason);
        EXPECT_EQ(inFile, c.reason);
    }
    EXPECT_EQ(ReadBytes(file), "[S]\r\nA=1\r\n");
}

TEST(ProfileText, RefusesToGrowPastTheLimit)
{
    // A file one byte short of the limit takes a value one byte longer than
    // the old one but not two.
    const std::string head = "[S]\r\nA=12\r\n;";
    const std::string text = head + std::string(ProfileFileLimit - 1 - head.size(), 'c');
    std::string edited;
    EXPECT_TRUE(SaveProfileText("S", {{"A", "123"}}, text, edited));
    EXPECT_EQ(edited.size(), ProfileFileLimit);
    std::string reason;
    EXPECT_FALSE(SaveProfileText("S", {{"A", "1234"}}, text, edited, &reason));
    EXPECT_EQ(reason, "The file would grow beyond 16 MiB, too large for a settings file; it is left as it is.");
}

} // namespace
} // namespace zv::test
