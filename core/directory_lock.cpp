// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/directory_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace zv {

namespace {

// Takes an exclusive lock on a directory by polling: Acquire opens it, tries the lock without
// blocking, and after a refusal sleeps this long and tries again until the deadline passes. The
// descriptor in fd_ carries the lock, so it stays open after success and is closed on failure.
constexpr std::chrono::milliseconds Retry{10};

} // namespace

DirectoryLock::~DirectoryLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the last descriptor lets the lock go
}

bool DirectoryLock::Acquire(const std::string &dir, std::chrono::milliseconds patience, std::string *reason)
{
    auto fail = [&](std::string text) {
        if (reason)
            *reason = std::move(text);
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        return false;
    };
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, which would hold
    // the lock beyond this object's life.
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return fail("The directory " + dir + " could not be opened: " + std::strerror(errno) + ".");
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == ENOLCK || errno == EBADF || errno == EINVAL || errno == EOPNOTSUPP)
            return true; // a file system that cannot lock a directory (NFS): the save goes on unlocked
        if (errno != EWOULDBLOCK)
            return fail("The directory " + dir + " could not be locked: " + std::strerror(errno) + ".");
        // Tested after the attempt, so even a patience of zero gets one try.
        if (std::chrono::steady_clock::now() >= deadline) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience).count();
            return fail("Another save into " + dir + " (another copy of the program) did not finish within "
                        + std::to_string(seconds) + " seconds.");
        }
        std::this_thread::sleep_for(Retry);
    }
}

} // namespace zv
