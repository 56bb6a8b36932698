// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The schedule zvquote calculates with: the built-in defaults, or the one
// the desktop program keeps in its settings file.
#include "schedule/schedule_values.h"

namespace zv {

// The defaults, or the settings file's schedule (a missing file or key reads
// as its default; an undeterminable settings directory is said on standard
// error before the fallback directory is read; a file too large to be a
// settings file is said there too, and read as absent).
void LoadQuoteSchedule(CommissionSchedule &schedule, bool defaults);

} // namespace zv
