// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "calculator/sixteenths.h"

#include <array>

#include "core/val.h"

namespace zv {

namespace {

// Indexed by the count of sixteenths, reduced to lowest terms; entry 0 is the blank for no
// fraction.
constexpr std::array<std::string_view, 16> Fractions = {
    " ",    " 1/16", " 1/8", " 3/16",  " 1/4", " 5/16",  " 3/8", " 7/16",
    " 1/2", " 9/16", " 5/8", " 11/16", " 3/4", " 13/16", " 7/8", " 15/16",
};

} // namespace

std::string_view FractionText(int n)
{
    return n >= 1 && n <= 15 ? Fractions[static_cast<size_t>(n)] : Fractions[0];
}

double FractionValue(int n)
{
    return n >= 1 && n <= 15 ? n / 16.0 : 0.0;
}

PriceReading ReadSixteenths(std::string_view text)
{
    std::string_view whole = text;
    std::string_view sixteenths;
    // The first point splits the text, and what follows it is a count, not decimals: "12.8" is 12
    // and 8/16, so 12.5, while "12.1" is 12.0625 and "12.10" is 12.625.
    if (const size_t dot = text.find('.'); dot != std::string_view::npos) {
        whole = text.substr(0, dot);
        sixteenths = text.substr(dot + 1);
    }

    PriceReading reading;
    std::string_view fractionText = FractionText(0);
    double fraction = 0.0;
    const double n = Val(sixteenths);
    // Only a whole count of 1 to 15 selects a fraction; 2.3 or 0.5 select nothing.
    if (n >= 1 && n <= 15 && n == static_cast<int>(n)) {
        const int k = static_cast<int>(n);
        fractionText = FractionText(k);
        fraction = FractionValue(k);
    }
    // The fraction is still blank and zero here, so "12.16" yields the value 12 with refocus set.
    if (n > 15)
        reading.refocus = true;

    reading.whole = whole;
    reading.fraction = fractionText;
    reading.value = ToSingle(Val(whole) + fraction);
    return reading;
}

} // namespace zv
