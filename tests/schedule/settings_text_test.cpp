// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// How the bytes of a settings-file value read as characters: UTF-8 where
// they are UTF-8, the old program's Windows-1252 otherwise.
#include "core/settings_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "schedule/settings_file.h"

namespace zv {
namespace {

std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
        hex += ' ';
    }
    return hex;
}

TEST(SettingsText, UTF8StaysAndEverythingElseReadsAsWindows1252)
{
    struct Case {
        std::string stored;
        bool utf8;
        std::string text; // in UTF-8
    };
    const std::string a253(253, 'a');
    const std::string a252(252, 'a');
    const std::string fffd = "\xEF\xBF\xBD";
    const std::vector<Case> cases = {
        {"", true, ""},
        {"Ann Lee", true, "Ann Lee"},
        {"Jos\xC3\xA9", true, "Jos\xC3\xA9"},
        {"\xF0\x9F\x98\x80 \xE2\x82\xAC", true, "\xF0\x9F\x98\x80 \xE2\x82\xAC"},
        {"Jos\xE9", false, "Jos\xC3\xA9"},
        {"\x80\x9F\xA0\xFF", false, "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF"},
        {"\x82\x84\x85\x8A\x8C\x8E\x91\x94\x96\x99\x9C\x9E", false,
         "\xE2\x80\x9A\xE2\x80\x9E\xE2\x80\xA6\xC5\xA0\xC5\x92\xC5\xBD\xE2\x80\x98\xE2\x80\x9D\xE2\x80\x93\xE2\x84\xA2"
         "\xC5\x93\xC5\xBE"},
        // No character in the code page: the replacement mark.
        {"\x81\x8D\x8F\x90\x9D", false, fffd + fffd + fffd + fffd + fffd},
        // Not UTF-8: an overlong form, a surrogate, a code point past U+10FFFF.
        {"\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
        {"\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"\xF4\x90\x80\x80", false, "\xC3\xB4" + fffd + "\xE2\x82\xAC\xE2\x82\xAC"},
        // One byte that is not UTF-8 makes the whole value Windows-1252.
        {"\xC3\xA9\xE9", false, "\xC3\x83\xC2\xA9\xC3\xA9"},
        // Cut inside a letter where a read cuts a value, and only there.
        {a253 + "\xC3", true, a253 + "\xC3"},
        {a252 + "\xE2\x82", true, a252 + "\xE2\x82"},
        {"a\xC3", false, "a\xC3\x83"},
        {a253 + "\xE9", true, a253 + "\xE9"},
        {a253 + "\x80", false, a253 + "\xE2\x82\xAC"},
        {a252 + "\xE9" + "b", false, a252 + "\xC3\xA9" + "b"},
    };
    ASSERT_EQ(a253.size() + 1, LongestIniValue);
    for (const Case &c : cases) {
        SCOPED_TRACE(Hex(c.stored.substr(0, 24)));
        EXPECT_EQ(ReadsAsUtf8(c.stored), c.utf8);
        EXPECT_EQ(SettingsTextUtf8(c.stored), c.text);
    }
}

} // namespace
} // namespace zv
