#pragma once
// CommissionSchedule: the broker's price list as 48 single-precision values,
// Value1 ... Value48, with each value's default text and display format.
#include <array>
#include <string_view>

#include "shell/single.h"

namespace zv {

constexpr int ScheduleSize = 48;

struct CommissionSchedule {
    std::array<Single, ScheduleSize> values{};

    // Value N, N = 1 .. 48, as the rules and the editor name them.
    Single Value(int n) const { return values[static_cast<size_t>(n - 1)]; }
    void SetValue(int n, double v) { values[static_cast<size_t>(n - 1)] = ToSingle(v); }

    // A schedule whose every value is the number its default text reads as.
    static CommissionSchedule Defaults();
};

// The exact text that stands for value N when the settings file lacks its key.
std::string_view DefaultText(int n);
// The display pattern with which the schedule editor shows value N.
std::string_view DisplayFormat(int n);

} // namespace zv
