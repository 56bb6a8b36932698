// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The numbers of one trade at a time for TradeArithmetic: plain doubles,
// rounded to single by ToSingle.
#include "core/single.h"

namespace zv {

struct ScalarMath {
    using Num = double;
    static double Widen(Single value) { return value; }
    static double Constant(double value) { return value; }
    static bool Both(bool a, bool b) { return a && b; }
    static double Round(double value) { return ToSingle(value); }
    static double RoundedChoice(bool test, double value, double kept) { return test ? Round(value) : kept; }
};

} // namespace zv
