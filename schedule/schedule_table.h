// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The schedule declared once: for every value, its key number (Value N in
// the settings file, Text N in the editor), the field of CommissionSchedule
// it is, its default text, its display format and what a screen reader calls
// its box. Loading, saving, the defaults and the editor's boxes are all
// driven by this table; where the editor places a box, and the Tab and Enter
// chains through them, is the editor's own (schedule/configure_layout.h).
#include <array>
#include <string_view>

#include "schedule/schedule_values.h"

namespace zv {

struct ScheduleField {
    int key;                                // N of Value N and Text N
    Single &(*field)(CommissionSchedule &); // where the value lives
    std::string_view defaultText;           // stands for the value when its key is missing
    std::string_view format;                // the editor's display pattern
    std::string_view spokenName;            // the box's accessible name
};

// Every value, in key order: ScheduleFields()[n - 1] is Value n.
const std::array<ScheduleField, ScheduleSize> &ScheduleFields();
const ScheduleField &FieldOfKey(int n);
// The key of the value that the schedule holds in member, one of its fields
// (KeyOf(s, s.stockTop.rate) is 22); 0 for anything else.
int KeyOf(const CommissionSchedule &schedule, const Single &member);

// The exact text that stands for value n when the settings file lacks its key.
std::string_view DefaultText(int n);
// The display pattern with which the schedule editor shows value n.
std::string_view DisplayFormat(int n);

} // namespace zv
