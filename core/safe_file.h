// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Replacing a file so that it is always the old one or the new one, and only
// where the user may write: the one way the program writes a file (the
// settings file, zvquote's printout).
//
// The name must be a regular file, or no file yet, or a symbolic link to a
// regular file of the user's own (written through; the link stays). Anything
// else is refused and left as it was: a directory, a device, a FIFO, a link
// to another user's file, a link loop or a link that leads nowhere. A file
// whose permission bits grant nobody write access is refused even for the
// superuser; a file of another user is never given a new owner: the
// superuser gives the new file the old owner and group, others are refused.
// The new bytes go to a new file beside the old one, flushed to disk, given
// the old file's permissions and renamed over it; then the directory is
// flushed. Every write, the flush and the close are checked: a failed write
// (a full disk, a file-size limit) leaves the old file whole and says why.
#include <functional>
#include <string>
#include <string_view>

namespace zv {

struct SafeWriteOptions {
    // Creates the file's missing directories (mode 0700).
    bool makeDirectories = false;
    // Locks the directory (DirectoryLock) from the first look at the file to
    // the rename, and removes the new files of earlier writes that were cut
    // short: for files that are read, changed and written back.
    bool lockDirectory = false;
};

// What the maker of the new text decided.
enum class SafeWriteStep {
    Write,     // the text is to be written
    Unchanged, // nothing to write: the file stays as it is (a success)
    Failed,    // nothing is written; *reason says why
};

// Makes the new text of the file. `path` is the file written (the name given
// or the regular file its link leads to), `exists` whether it is there yet;
// it may be read. Called once the file has passed every check.
using SafeWriteMaker =
    std::function<SafeWriteStep(const std::string &path, bool exists, std::string &text, std::string *reason)>;

// Writes the file as above. False on failure, with *reason (when given) a
// sentence saying why ("The file is read-only.").
bool WriteFileSafely(const std::string &fileName, const SafeWriteOptions &options, const SafeWriteMaker &make,
                     std::string *reason);

// The same with the new bytes given.
bool WriteFileSafely(const std::string &fileName, std::string_view bytes, std::string *reason);

} // namespace zv
