#pragma once
// The schedule zvquote calculates with: the built-in defaults, or the one
// the desktop program keeps in its settings file.
#include "schedule/schedule_values.h"

namespace zv {

// False (after a message on standard error) when the schedule can't be had.
bool LoadQuoteSchedule(CommissionSchedule &schedule, bool defaults);

} // namespace zv
