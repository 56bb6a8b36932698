// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// KeySet: the characters a text box accepts, as ranges of character codes.
// Plain C++, so the command-line front end checks its fields against the
// very sets the windows' key filters use.
#include <bitset>
#include <initializer_list>
#include <utility>

namespace zv {

class KeySet {
public:
    KeySet() = default;
    // Inclusive ranges of character codes.
    KeySet(std::initializer_list<std::pair<int, int>> ranges);
    bool Contains(int code) const { return code >= 0 && code < 256 && codes_.test(static_cast<size_t>(code)); }
    // The same for a byte of a text, which is always in range.
    bool ContainsByte(unsigned char byte) const { return codes_[byte]; }

private:
    std::bitset<256> codes_;
};

} // namespace zv
