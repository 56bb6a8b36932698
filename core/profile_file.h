// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The program's own profile-file functions, in place of the old system's
// GetPrivateProfileString, WritePrivateProfileString and GetWindowsDirectory.
//
// Reading: section and key names match without regard to case; blanks around
// names and values are dropped, and one pair of matching quotes ('...' or
// "...") around the whole value is removed. A line whose first non-blank
// character is ";" is a comment; CR LF, LF and CR all end a line; a line
// without "=" is no key; a UTF-8 byte-order mark at the start is skipped.
// Only the first section of a name counts, and in it the first key of a name.
// Reading never creates anything; it is one pass over the file in a buffer of
// fixed size, whatever the file's lines hold.
//
// Writing edits the file in place: an existing key's line becomes
// "Key=value" with the key spelled as in the file, a new key goes after the
// last key of its section, a new section at the end of the file; lines
// added end as the file's first line does (CR LF in a file without a line
// end) and every other byte stays as it was. Several keys are
// written as one save, with the bytes that writing them one after another
// would give. A save locks the file's directory against other saves (a lock
// not had within a few seconds fails the save), reads the file, puts a new
// file beside it (flushed to disk, the old permissions kept) and renames it
// over the old one: the file is always the old one or the new one, and a
// failed save leaves the old file intact. New files left by a save that was
// cut short are removed by the next one.
//
// A file larger than ProfileFileLimit is no profile file: reading takes it as
// missing, writing refuses it. A link is written through only to a regular
// file of the user's own; the link stays.
//
// What these functions do with a file's text is done by the same functions on
// a text in memory (profile_text.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The largest file taken for a profile file: 16 MiB, far above any real one.
inline constexpr std::uint64_t ProfileFileLimit = std::uint64_t{16} << 20;

// What a read found.
enum class ProfileFileState {
    Read,     // the file was read
    Missing,  // no file, or none that can be read (a directory, a device, no permission)
    TooLarge, // larger than ProfileFileLimit: read as missing
};

struct ProfileFileInfo {
    ProfileFileState state = ProfileFileState::Missing;
    std::uint64_t size = 0; // the file's size in bytes, where known
};

// Copies the key's value, or defaultText when the file, the section or the
// key is missing, into buffer: at most size - 1 characters and a NUL; the rest
// of the buffer is left as it was. A value ends at its first NUL byte, as a
// C string does. Returns the number of characters copied.
std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    char *buffer, std::size_t size, const std::string &fileName);

// One key of a read of several.
struct ProfileValue {
    std::string key;
    std::string defaultText;
    std::string text; // filled in: what GetPrivateProfileString copies for it into a buffer of the given size
};

// Reads several keys of one section in one pass over the file.
ProfileFileInfo GetPrivateProfileStrings(std::string_view section, std::vector<ProfileValue> &values, std::size_t size,
                                         const std::string &fileName);

// Sets the key's value, creating the file's directory (mode 0700), the file,
// the section and the key as needed. Returns non-zero on success; on failure
// returns 0, the file is as it was, and *reason (when given) says why.
// Names and values that would break the line structure (a line break or NUL
// anywhere, "=" in a key, "]" in a section name) are refused.
int WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                              const std::string &fileName, std::string *reason = nullptr);

// One key of a save of several.
struct ProfileEntry {
    std::string key;
    std::string value;
};

// Sets several keys of one section in one save, in their order: all of them
// or, on failure (0, *reason saying why), none. Any name or value refused
// refuses the whole save.
int WritePrivateProfileStrings(std::string_view section, const std::vector<ProfileEntry> &entries,
                               const std::string &fileName, std::string *reason = nullptr);

// The program's per-installation directory: $XDG_CONFIG_HOME/zvcalc when
// XDG_CONFIG_HOME is an absolute path, else $HOME/.config/zvcalc when HOME is
// one. Fills buffer with it and a NUL and returns its length; returns the
// size needed (length + 1) when the buffer is too small, and 0 when no
// directory can be determined. Nothing is created.
std::size_t GetWindowsDirectory(char *buffer, std::size_t size);

// Where the settings go when GetWindowsDirectory fails: a directory of this
// user's own under $TMPDIR (or /tmp), "zvcalc-<uid>", created with mode 0700.
// If that name is taken by anything but a private directory owned by the
// user, a fresh private directory is made instead and kept for the run.
// Returns an empty text only if no private directory can be made at all.
std::string FallbackDirectory();

} // namespace zv
