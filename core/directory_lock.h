// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// DirectoryLock: an advisory lock (flock) on a directory, held while one save
// reads a file in it, edits it and puts the new file in its place, so that
// two copies of the program never save into the same directory at once and
// neither undoes what the other wrote. The lock ends with the object (or
// with the process, however it ends).
#include <chrono>
#include <string>

namespace zv {

class DirectoryLock {
public:
    DirectoryLock() = default;
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock &) = delete;
    DirectoryLock &operator=(const DirectoryLock &) = delete;

    // Opens the directory and locks it, waiting at most `patience` for
    // another holder to let go. On failure, *reason says why. Where the file
    // system cannot lock a directory at all, the directory is only opened.
    bool Acquire(const std::string &dir, std::chrono::milliseconds patience, std::string *reason);
    // The open directory, for work inside it while the lock is held.
    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace zv
