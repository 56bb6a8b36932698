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
// Reading never creates anything.
//
// Writing edits the file in place: an existing key's line becomes
// "Key=value" with the key spelled as in the file, a new key goes after the
// last key of its section, a new section at the end of the file; lines
// written end in CR LF and every other byte stays as it was. The file is
// replaced atomically (a new file in the same directory, flushed to disk,
// renamed over the old one, its permissions kept), so a failed write leaves
// the old file intact.
#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// Copies the key's value, or defaultText when the file, the section or the
// key is missing, into buffer: at most size - 1 characters and a NUL; the rest
// of the buffer is left as it was. A value ends at its first NUL byte, as a
// C string does. Returns the number of characters copied.
std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    char *buffer, std::size_t size, const std::string &fileName);

// Sets the key's value, creating the file's directory (mode 0700), the file,
// the section and the key as needed. Returns non-zero on success; on failure
// returns 0, the file is as it was, and *reason (when given) says why.
// Names and values that would break the line structure (a line break or NUL
// anywhere, "=" in a key, "]" in a section name) are refused.
int WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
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
