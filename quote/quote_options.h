// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvquote's command line: one table of its options (name, the value it
// takes, what it sets), each read as --name VALUE or --name=VALUE; "--" ends
// the options, and what follows is the CSV file.
#include <cstdio>

#include "quote/quote.h"

namespace zv {

struct QuoteOptions {
    // The trade of a one-trade quote; a text not given has no data.
    QuoteInput input;
    bool csv = false;
    bool defaults = false;
    bool help = false;
    bool version = false;
    const char *file = nullptr;     // the CSV input; none or "-" is standard input
    const char *printout = nullptr; // the PDF file the one trade's printout is written to
    unsigned jobs = 0;              // threads quoting the CSV input; 0: one a processor
    const char *badJobs = nullptr;  // a --jobs value that is not a number of threads
};

// Reads the arguments into options. On a mistake, says what is wrong on err
// and returns false (the exit status is then QuoteBadInput).
bool ParseQuoteOptions(int argc, char **argv, QuoteOptions &options, std::FILE *err);

// How zvquote is called, as --help shows it.
void WriteQuoteUsage(std::FILE *to);

} // namespace zv
