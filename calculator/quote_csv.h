#pragma once
// zvquote's batch mode: trades read from a CSV stream whose first line is the
// header "company,shares,price,contracts,premium", each quoted as the main
// window would and written to out as CSV with the eight figures after the
// five fields; a bad row is reported on err with its line and left out.
#include <cstdio>

#include "schedule/schedule_values.h"

namespace zv {

// The exit status of a run that met bad input.
constexpr int QuoteBadInput = 2;

// Quotes every row of input (called name in messages). Returns 0, or
// QuoteBadInput when any row was bad or the header is missing; every good
// row is written either way.
int QuoteCsv(std::FILE *input, const char *name, const CommissionSchedule &schedule, std::FILE *out,
             std::FILE *err);

} // namespace zv
