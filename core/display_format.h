// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Display patterns: the one way a number becomes text on screen or paper.
#include <string>
#include <string_view>

namespace zv {

// "0" is a digit always shown, "#" a digit shown only when significant, "."
// the decimal point, "," between digit places groups the whole part by
// thousands; a leading "$" is copied. The value is rounded to the pattern's
// decimals, the whole part is shown in full, a negative value gets a leading
// minus, and a pattern without "0" before the point shows no zero there.
// Infinite and NaN values, which no typed input yields, show as "Overflow".
std::string Format(double value, std::string_view pattern);

} // namespace zv
