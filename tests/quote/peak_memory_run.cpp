// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Runs a program as its child and writes how it ended and its peak resident
// memory to a file:   zvpeakmem REPORT PROGRAM [ARGUMENT...]
// REPORT gets "status N" (or "signal N") and then the peak in kB. A process
// keeps the memory high-water mark of what it was forked from, even across
// exec; started fresh, this program is small, so the child's peak is its own
// and not that of a large test process.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 125;
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return 125;
    std::FILE *report = std::fopen(argv[1], "w");
    if (!report)
        return 125;
    if (WIFSIGNALED(status))
        std::fprintf(report, "signal %d\n%ld\n", WTERMSIG(status), usage.ru_maxrss);
    else
        std::fprintf(report, "status %d\n%ld\n", WEXITSTATUS(status), usage.ru_maxrss);
    return std::fclose(report) == 0 ? 0 : 125;
}
