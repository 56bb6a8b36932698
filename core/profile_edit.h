// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The text of a profile file after keys of one section are set, exactly as
// setting them one at a time in their order would leave it: an existing
// key's line becomes "Key=value" with the key spelled as in the file, a new
// key goes after the last key of its section, a missing section is added at
// the end of the file, and every other byte stays as it was. A replaced
// line keeps its own line end; the lines added end as the file's first line
// does (CR LF, LF or CR alone; CR LF in a file without one). A key set twice
// keeps its first place and its last value.
// Names and values are taken as valid: trimmed, no line break or NUL, no
// "=" in a key, no "]" in the section's name.
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct ProfileEdit {
    std::string_view key;
    std::string_view value;
};

std::string EditedProfileText(std::string_view text, std::string_view section, const std::vector<ProfileEdit> &edits);

} // namespace zv
