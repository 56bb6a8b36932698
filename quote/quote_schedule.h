// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The schedule zvquote calculates with: the built-in defaults, or the one
// the desktop program keeps in its settings file.
#include <string>
#include <vector>

#include "schedule/schedule_values.h"

namespace zv {

// The defaults, or the settings file's schedule (a missing file or key reads
// as its default; an undeterminable settings directory is said on standard
// error before the fallback directory is read; a file too large to be a
// settings file is said there too, and read as absent).
void LoadQuoteSchedule(CommissionSchedule &schedule, bool defaults);

// The settings file's schedule, from the file at iniPath or, when it is
// empty, from the desktop program's own; returns what LoadQuoteSchedule says
// about it on standard error, each a sentence without the program's name
// (none when there is nothing to say).
std::vector<std::string> LoadSettingsSchedule(CommissionSchedule &schedule, const std::string &iniPath = {});

} // namespace zv
