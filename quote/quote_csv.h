// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvquote's batch mode: trades read from a CSV stream whose first line is the
// header "company,shares,price,contracts,premium", each quoted as the main
// window would and written to out as CSV with the eight figures after the
// five fields; a bad row is reported on err with its line and left out.
#include <cstddef>
#include <cstdio>

#include "schedule/schedule_values.h"

namespace zv {

// The exit status of a run that met bad input, and of one whose input could
// not be read to its end or whose output could not be written.
constexpr int QuoteBadInput = 2;
constexpr int QuoteIoError = 1;

// How many bytes of records are read and quoted at a time.
constexpr size_t QuoteChunkSize = size_t{128} << 10;

// Quotes every row of input (called name in messages), on `jobs` threads
// besides the one reading and writing (1: on that one alone); the output and
// the messages are the same whatever the number. Returns 0; QuoteBadInput
// when any row was bad or the header is missing (every good row is written
// all the same); QuoteIoError when reading or writing failed.
int QuoteCsv(std::FILE *input, const char *name, const CommissionSchedule &schedule, std::FILE *out, std::FILE *err,
             unsigned jobs = 1);

} // namespace zv
