// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A real child process for the fault tests: forked from the test, running
// the program's own functions, killed or waited for like any other process.
#include <functional>
#include <sys/types.h>

namespace zv::test {

class ChildProcess {
public:
    // Forks; the child runs `work` and exits with its result (or is killed).
    explicit ChildProcess(const std::function<int()> &work);
    ~ChildProcess(); // kills and reaps a child still running
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t Pid() const { return pid_; }
    // Waits for the child; its exit status, or -1 when a signal ended it.
    int Wait();
    // SIGKILL, then waits.
    void Kill();

private:
    pid_t pid_ = -1;
};

// A pipe the parent and a child use to say "go" or "ready": one byte, or the
// write end closed.
class Signal {
public:
    Signal();
    ~Signal();
    Signal(const Signal &) = delete;
    Signal &operator=(const Signal &) = delete;

    void Give();  // writes the byte
    bool Await(); // reads one byte; false when the other side closed without one
    void CloseReadEnd();
    void CloseWriteEnd();

private:
    int fds_[2] = {-1, -1};
};

} // namespace zv::test
