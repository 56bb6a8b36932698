// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/fault/child_process.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::test {

// Runs a function in a forked child that is reaped at most once, and offers a one-byte pipe for
// the two processes to wait on each other. The child leaves through _exit, so it neither runs the
// parent's exit handlers nor flushes its copied stdio buffers.
ChildProcess::ChildProcess(const std::function<int()> &work)
{
    pid_ = ::fork();
    if (pid_ == 0)
        ::_exit(work());
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0)
        Kill();
}

int ChildProcess::Wait()
{
    if (pid_ <= 0)
        return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    // Forgetting the pid keeps a later Kill or the destructor from signalling an unrelated process
    // that reuses it.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    Wait();
}

Signal::Signal()
{
    if (::pipe(fds_) != 0)
        fds_[0] = fds_[1] = -1;
}

Signal::~Signal()
{
    CloseReadEnd();
    CloseWriteEnd();
}

void Signal::Give()
{
    const char byte = 1;
    while (::write(fds_[1], &byte, 1) < 0 && errno == EINTR) {}
}

bool Signal::Await()
{
    char byte = 0;
    ssize_t n;
    // End of file arrives only once every copy of the write end is closed, including the reader's
    // own.
    while ((n = ::read(fds_[0], &byte, 1)) < 0 && errno == EINTR) {}
    return n == 1;
}

void Signal::CloseReadEnd()
{
    if (fds_[0] >= 0)
        ::close(fds_[0]);
    fds_[0] = -1;
}

void Signal::CloseWriteEnd()
{
    if (fds_[1] >= 0)
        ::close(fds_[1]);
    fds_[1] = -1;
}

} // namespace zv::test
