// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The schedule declared once: for every value, its key number (Value N in
// the settings file, Text N in the editor), the field of CommissionSchedule
// it is, its default text, its display format, and its box in the editor.
// Loading, saving, the defaults and the editor are all driven by this table.
#include <array>
#include <string_view>

#include "core/twips_rect.h"
#include "schedule/schedule_values.h"

namespace zv {

struct ScheduleField {
    int key;                                // N of Value N and Text N
    Single &(*field)(CommissionSchedule &); // where the value lives
    std::string_view defaultText;           // stands for the value when its key is missing
    std::string_view format;                // the editor's display pattern
    std::string_view spokenName;            // the box's accessible name
    TwipsRect box;                          // the box in the editor's client area
    int enterNext;                          // the key of the box Enter moves to
    int tabPosition;                        // 1 .. 48: the box's place in the Tab chain
};

// Every value, in key order: ScheduleFields()[n - 1] is Value n.
const std::array<ScheduleField, ScheduleSize> &ScheduleFields();
const ScheduleField &FieldOfKey(int n);

// The exact text that stands for value n when the settings file lacks its key.
std::string_view DefaultText(int n);
// The display pattern with which the schedule editor shows value n.
std::string_view DisplayFormat(int n);

} // namespace zv
