// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// One start-up measurement: starts a program with ZV_REPORT_MAPPED=1, takes
// the time from just before the process starts to the "mapped <ns>" line the
// program prints when its first window is exposed, lets it settle, reads its
// peak resident memory (VmHWM) and ends it. Prints "<milliseconds> <kB>".
//   zvstartprobe PROGRAM [ARGS...]
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

extern char **environ;

namespace {

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long PeakKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zvstartprobe PROGRAM [ARGS...]\n");
        return 2;
    }
    setenv("ZV_REPORT_MAPPED", "1", 1);
    int out[2];
    if (pipe(out) != 0)
        return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    pid_t pid;
    const long long start = NowNs();
    if (posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ) != 0) {
        std::perror("zvstartprobe: posix_spawn");
        return 1;
    }
    close(out[1]);

    long long mapped = -1;
    std::string pending;
    char buffer[512];
    const long long deadline = start + 30'000'000'000LL;
    while (mapped < 0 && NowNs() < deadline) {
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, 1000) <= 0)
            continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t at; mapped < 0 && (at = pending.find("mapped ")) != std::string::npos;) {
            const size_t end = pending.find('\n', at);
            if (end == std::string::npos)
                break;
            mapped = std::strtoll(pending.c_str() + at + 7, nullptr, 10);
        }
    }
    int result = 0;
    if (mapped < 0) {
        std::fprintf(stderr, "zvstartprobe: %s never reported a mapped window\n", argv[1]);
        result = 1;
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::printf("%.2f %ld\n", (mapped - start) / 1e6, PeakKb(pid));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return result;
}
