// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvquote run as a real child process, its standard input fed piece by piece
// from a generator (so inputs of any size need no file), its output and
// messages kept, its exit and its peak memory (its own maximum resident set,
// as the kernel counts it for a child) reported.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace zv::test {

struct QuoteProcess {
    std::string out;     // standard output, when kept
    size_t outLines = 0; // its lines, kept or not
    std::string err;
    int status = -1; // exit status, or -1 when a signal ended it
    int signal = 0;  // the signal that ended it, or 0
    long peakKb = 0; // the child's peak resident memory
};

// Gives the next piece of input in `piece`; false when there is no more.
using InputPieces = std::function<bool(std::string &piece)>;

struct QuoteProcessOptions {
    // Where standard output goes: kept in QuoteProcess::out when empty, else
    // written to this file (which it creates).
    std::string outFile;
    // The child's file-size limit (RLIMIT_FSIZE).
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // Whether standard output is kept, or only its lines counted.
    bool keepOutput = true;
    // The child's processor time limit in seconds (RLIMIT_CPU): a child that
    // spins is ended by the kernel's SIGXCPU instead of hanging the test.
    rlim_t cpuSecondsLimit = RLIM_INFINITY;
};

// Runs zvquote with arguments in a private settings directory.
QuoteProcess RunQuote(const std::vector<std::string> &arguments, const InputPieces &input,
                      const QuoteProcessOptions &options = {});
// The same with the whole input in one text.
QuoteProcess RunQuote(const std::vector<std::string> &arguments, const std::string &input,
                      const QuoteProcessOptions &options = {});

// Whether two outputs are the same, saying where they first differ (not the
// whole of two outputs of megabytes).
testing::AssertionResult SameOutput(const std::string &got, const std::string &expected);

} // namespace zv::test
