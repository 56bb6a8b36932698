// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// One start-up measurement: starts a program with ZV_REPORT_MAPPED=1, takes
// the time from just before the process starts to the "mapped <ns>" line the
// program prints when its first window is exposed and to the "painted <ns>"
// line it prints when that window's first paint is done, and the processor
// time its main thread had used by then (less disturbed by other work on the
// machine than the elapsed time); lets it settle, reads its peak resident
// memory (VmHWM) and ends it. Prints
// "<ms to mapped> <ms to painted> <kB> <main thread's processor ms to painted>".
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

// The time the process's main thread has run, in nanoseconds (the first
// field of its schedstat), or -1.
long long MainThreadRunNs(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    long long ns = -1;
    schedstat >> ns;
    return ns;
}

// The clock reading of the first whole line "<word> <ns>" in the text, or -1.
long long Reported(const std::string &text, const std::string &word)
{
    const std::string key = word + " ";
    for (size_t at = 0; (at = text.find(key, at)) != std::string::npos; at += key.size()) {
        if ((at == 0 || text[at - 1] == '\n') && text.find('\n', at) != std::string::npos)
            return std::strtoll(text.c_str() + at + key.size(), nullptr, 10);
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

    long long mapped = -1, painted = -1, ran = -1;
    std::string pending;
    char buffer[512];
    const long long deadline = start + 30'000'000'000LL;
    while (painted < 0 && NowNs() < deadline) {
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, 1000) <= 0)
            continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<size_t>(n));
        mapped = Reported(pending, "mapped");
        painted = Reported(pending, "painted");
        if (painted >= 0)
            ran = MainThreadRunNs(pid);
    }
    int result = 0;
    if (mapped < 0 || painted < 0) {
        std::fprintf(stderr, "zvstartprobe: %s never reported its first %s\n", argv[1],
                     mapped < 0 ? "mapped window" : "paint");
        result = 1;
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::printf("%.2f %.2f %ld %.2f\n", (mapped - start) / 1e6, (painted - start) / 1e6, PeakKb(pid), ran / 1e6);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return result;
}
