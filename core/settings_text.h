// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The bytes of a settings-file value as characters. The program writes its
// texts in UTF-8; the old program wrote them in its Windows code page,
// Windows-1252. A value reads as UTF-8 when its bytes are UTF-8 throughout,
// and otherwise as Windows-1252, one character a byte. A value of
// LongestIniValue bytes, where a read cuts it, may end in part of a UTF-8
// character and still reads as UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// The longest value that reads back whole: a read of the settings file keeps
// 254 characters.
inline constexpr std::size_t LongestIniValue = 254;

bool ReadsAsUtf8(std::string_view value);

// The value's characters in UTF-8: its own bytes when it reads as UTF-8,
// else its Windows-1252 characters, the five bytes that code page leaves
// without a character (81, 8D, 8F, 90 and 9D) each as U+FFFD.
std::string SettingsTextUtf8(std::string_view value);

} // namespace zv
