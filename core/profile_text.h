// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The profile-file functions (profile_file.h) on a file's bytes in memory,
// which the file functions are built on: a read of several keys of a section
// from the bytes as they are read, a piece at a time, and a save's checks of
// its names and values, its edit and its size rule on the text the file held.
// The file functions add only what concerns the file: opening and reading it,
// its size, and replacing it safely.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile_edit.h"
#include "core/profile_file.h"
#include "core/profile_reader.h"

namespace zv {

// How many bytes of a file a read takes at a time; a text in memory is fed
// in pieces of the same size.
inline constexpr std::size_t ProfileReadChunk = 64 * 1024;

// One read of several keys of one section (GetPrivateProfileStrings): the
// keys asked for, then the file's bytes in the order they are read, then
// each value's text, what the file holds for its key or its default, as
// GetPrivateProfileString would copy it into a buffer of `size`. The section,
// the values' keys and defaults must stay unchanged until Finish.
class ProfileRead {
public:
    ProfileRead(std::string_view section, std::vector<ProfileValue> &values, std::size_t size);
    ProfileRead(const ProfileRead &) = delete;
    ProfileRead &operator=(const ProfileRead &) = delete;

    // False when nothing is asked for (a blank section name, or no key named):
    // then the file is not read at all.
    bool Asks() const { return reader_.has_value(); }
    // The file's next bytes; a UTF-8 byte-order mark at the start of the first
    // piece is skipped. False once nothing more can change what is read.
    bool Feed(std::string_view piece);
    // Fills in every value's text: from the file when it was read to its end
    // (or as far as mattered), else (missing, unreadable, too large) its default.
    void Finish(bool fileRead);

private:
    std::vector<ProfileValue> &values_;
    std::size_t longest_;
    std::vector<SectionReader::Wanted> wanted_;
    std::vector<std::size_t> asked_; // for each value with a key, the wanted key it reads
    std::optional<SectionReader> reader_;
    bool first_ = true;
    bool more_ = true;
};

// GetPrivateProfileStrings on a file that holds `text`: the text is read in
// pieces of ProfileReadChunk bytes, as the file would be, and one larger than
// ProfileFileLimit reads as missing (TooLarge).
ProfileFileInfo GetProfileStringsOfText(std::string_view section, std::vector<ProfileValue> &values, std::size_t size,
                                        std::string_view text);

// The edits of a save (WritePrivateProfileStrings), the keys trimmed and
// pointing into entries. Returns false, *reason (when given) saying why, when
// a name or value is refused: a blank section or key name, a line break or
// NUL anywhere, "]" in the section's name, "=" in a key or a key that starts
// with ";" or "[".
bool CheckProfileEntries(std::string_view section, const std::vector<ProfileEntry> &entries,
                         std::vector<ProfileEdit> &edits, std::string *reason = nullptr);

// The text a file holding `text` holds after a save of the edits (checked,
// into the trimmed section): EditedProfileText. Returns false, *reason
// saying why, when the file would grow beyond ProfileFileLimit; `edited` is
// then unspecified.
bool EditProfileText(std::string_view text, std::string_view section, const std::vector<ProfileEdit> &edits,
                     std::string &edited, std::string *reason = nullptr);

// A whole save of the entries into a file that holds `text` (at most
// ProfileFileLimit bytes; a larger file is refused before it is read), in
// memory: what WritePrivateProfileStrings checks and does between reading
// the file and replacing it. Returns false, *reason saying why, when the save
// is refused (`edited` is then unspecified); a save of no entries leaves the
// text as it is.
bool SaveProfileText(std::string_view section, const std::vector<ProfileEntry> &entries, std::string_view text,
                     std::string &edited, std::string *reason = nullptr);

} // namespace zv
