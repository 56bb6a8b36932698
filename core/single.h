// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Every stored number of the program is single precision. ToSingle rounds a
// wider result to float the way an IEEE store does, but without the undefined
// behaviour of a C++ cast when the value is beyond the float range: such a
// value becomes an infinity of its sign.
#include <cfloat>
#include <cmath>

namespace zv {

using Single = float;

inline Single ToSingle(double value)
{
    if (std::fabs(value) <= static_cast<double>(FLT_MAX))
        return static_cast<Single>(value); // the usual case, in range: one test
    if (std::isnan(value))
        return NAN;
    // Beyond the range: values that round to FLT_MAX still do so; only true
    // overflow is infinite.
    const double limit = 340282356779733661637539395458142568448.0; // FLT_MAX + half an ulp
    if (value >= limit)
        return INFINITY;
    if (value <= -limit)
        return -INFINITY;
    return value > 0 ? FLT_MAX : -FLT_MAX;
}

} // namespace zv
