// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/settings_text.h"

#include <cstddef>

namespace zv {

namespace {

// Windows-1252's characters for the bytes 80 to 9F, 0 where it has none;
// the bytes below are ASCII and those above Latin-1, the code points they are.
constexpr char16_t Windows1252From80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char16_t Replacement = 0xFFFD;

// The length of the UTF-8 character at the start of `bytes`: 1 to 4, or 0
// when it is no well-formed character (overlong, a surrogate, past U+10FFFF,
// or cut short by the end of the bytes, then *cut is set).
size_t Utf8Length(std::string_view bytes, bool *cut)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (i == bytes.size()) {
            *cut = true;
            return 0;
        }
        const unsigned char next = byte(i);
        if (i == 1 ? next < low || next > high : (next & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// The character in UTF-8; every character of Windows-1252 lies below U+10000.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool ReadsAsUtf8(std::string_view value)
{
    for (size_t at = 0; at < value.size();) {
        bool cut = false;
        const size_t length = Utf8Length(value.substr(at), &cut);
        if (length == 0)
            return cut && value.size() == LongestIniValue;
        at += length;
    }
    return true;
}

std::string SettingsTextUtf8(std::string_view value)
{
    if (ReadsAsUtf8(value))
        return std::string(value);
    std::string text;
    text.reserve(value.size() * 2);
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t character = byte;
        if (byte >= 0x80 && byte <= 0x9F)
            character = Windows1252From80[byte - 0x80] ? Windows1252From80[byte - 0x80] : Replacement;
        AppendUtf8(text, character);
    }
    return text;
}

} // namespace zv
