// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Prices and premiums are typed as dollars "." sixteenths (12.8 is 12 8/16)
// and shown as dollars and a reduced fraction (12 1/2).
#include <string>
#include <string_view>

#include "core/single.h"

namespace zv {

// The box's text after rewriting is the whole-dollar text followed by the
// fraction text; both are views (into the text read and into a constant
// table), so reading a price copies nothing.
struct PriceReading {
    std::string_view whole;    // the text before the first "."
    std::string_view fraction; // " 1/2" and the like, or " "
    Single value = 0;          // dollars plus the fraction
    bool refocus = false;      // more than 15 sixteenths: the focus goes back to the box

    std::string BoxText() const
    {
        std::string text;
        AssignBoxText(text);
        return text;
    }
    // The same into a string kept for reuse, without a new allocation.
    void AssignBoxText(std::string &text) const { text.assign(whole).append(fraction); }
};

// The fraction text (" 1/16" ... " 15/16") and value for n sixteenths, n = 1 .. 15.
std::string_view FractionText(int n);
double FractionValue(int n);

// The views of the result point into text, which must outlive it.
PriceReading ReadSixteenths(std::string_view text);

} // namespace zv
