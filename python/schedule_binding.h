// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvquote.Schedule: the commission schedule's 48 values, the built-in
// defaults or a settings file's, readable by their keys (Value1 .. Value48).
#include <pybind11/pybind11.h>

#include "schedule/schedule_values.h"

namespace zv {

void BindSchedule(pybind11::module_ &module);

// The schedule an argument names: the defaults for None, else a Schedule
// (a TypeError for anything else).
CommissionSchedule ScheduleArgument(const pybind11::object &schedule);

} // namespace zv
