// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/quote/quote_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zv::test {

namespace {

// Writes all of text, false when the reader has gone.
bool WriteAll(int fd, const std::string &text)
{
    // A pipe may take only part of a piece, so `done` moves on by what each write accepted and the
    // rest is offered again. A write interrupted by a signal is simply repeated. An empty text
    // returns true without writing.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

// When the directory or the pipes cannot be made, the result is returned with its defaults, so a
// status of -1 with signal 0 means that no run was reported.
QuoteProcess RunQuote(const std::vector<std::string> &arguments, const InputPieces &input,
                      const QuoteProcessOptions &options)
{
    QuoteProcess result;
    // A reader that stops early must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    char dir[] = "/tmp/zvquote-process-XXXXXX";
    if (!::mkdtemp(dir))
        return result;
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0)
        return result;

    // zvquote as the child of a small helper that reports its end and peak.
    const std::string report = std::string(dir) + "/report";
    std::vector<std::string> argv{ZVPEAKMEM_PATH, report, ZVQUOTE_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char *> raw;
    // The pointers lead into the strings of `argv`, so `argv` must not change after this. execv
    // needs the null pointer that ends the list.
    for (std::string &a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], 0);
        if (options.outFile.empty())
            ::dup2(out[1], 1);
        else
            ::dup2(::open(options.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(err[1], 2);
        // The child must not keep its own copy of in[1]: while any write end is open, its standard
        // input never ends.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            ::close(fd);
        // Every signal as a fresh process has it, the file-size one included.
        std::signal(SIGXFSZ, SIG_DFL);
        // An ignored signal stays ignored across execv, so the SIG_IGN set in the parent is undone
        // here.
        std::signal(SIGPIPE, SIG_DFL);
        // Limits set before execv hold for the helper and for the process it starts.
        const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const rlimit cpu{options.cpuSecondsLimit, options.cpuSecondsLimit};
        ::setrlimit(RLIMIT_CPU, &cpu);
        ::setenv("XDG_CONFIG_HOME", dir, 1);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);

    // Input is written on its own thread while this one reads. Otherwise both processes could
    // block, each on a full pipe the other is not emptying. Closing the write end is what tells
    // the child that its input is over.
    std::thread writer([&input, fd = in[1]] {
        std::string piece;
        while (input(piece) && WriteAll(fd, piece))
            piece.clear();
        ::close(fd);
    });
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string *into[2] = {&result.out, &result.err};
    char buffer[1 << 16];
    // `open` counts the streams not yet at their end; the loop runs until both are closed.
    for (int open = 2; open > 0;) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0)
                continue;
            const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                if (k == 0) {
                    for (ssize_t i = 0; i < n; ++i)
                        result.outLines += buffer[i] == '\n' ? 1 : 0;
                }
                if (k == 1 || options.keepOutput)
                    into[k]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[k].fd);
                // poll passes over a negative descriptor, and so does the check at the top of this
                // loop.
                fds[k].fd = -1;
                --open;
            }
        }
    }
    // The writer ends when the input is used up or, with SIGPIPE ignored, when a write fails
    // because the reader has gone.
    writer.join();

    int status = 0;
    ::waitpid(child, &status, 0);
    std::string how;
    int code = -1;
    // The report is a word, a number and the peak: "status 2 5000" gives status 2 and signal 0,
    // "signal 9 5000" gives status -1 and signal 9. If the helper itself failed, status and signal
    // keep their defaults.
    if (std::ifstream in(report); WIFEXITED(status) && WEXITSTATUS(status) == 0 && in >> how >> code >> result.peakKb) {
        result.status = how == "status" ? code : -1;
        result.signal = how == "signal" ? code : 0;
    }
    std::system(("rm -rf " + std::string(dir)).c_str());
    return result;
}

QuoteProcess RunQuote(const std::vector<std::string> &arguments, const std::string &input,
                      const QuoteProcessOptions &options)
{
    bool given = false;
    return RunQuote(
        arguments,
        [&](std::string &piece) {
            // The first call hands over the whole text, even an empty one, and the second ends the
            // input.
            if (given)
                return false;
            piece = input;
            given = true;
            return true;
        },
        options);
}

testing::AssertionResult SameOutput(const std::string &got, const std::string &expected)
{
    if (got == expected)
        return testing::AssertionSuccess();
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    // Up to 80 bytes before the difference are shown: at byte 100 the excerpt starts at 20, at
    // byte 30 it starts at 0.
    const size_t from = at < 80 ? 0 : at - 80;
    return testing::AssertionFailure() << got.size() << " bytes against " << expected.size()
                                       << " expected, first different at byte " << at << ":\n  got      \""
                                       << got.substr(from, 160) << "\"\n  expected \"" << expected.substr(from, 160)
                                       << "\"";
}

} // namespace zv::test
