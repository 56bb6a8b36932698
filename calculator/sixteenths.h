#pragma once
// Prices and premiums are typed as dollars "." sixteenths (12.8 is 12 8/16)
// and shown as dollars and a reduced fraction (12 1/2).
#include <string>
#include <string_view>

#include "shell/single.h"

namespace zv {

struct PriceReading {
    std::string boxText;   // the box's text after rewriting, also the stored ...Str
    Single value = 0;      // dollars plus the fraction
    bool refocus = false;  // more than 15 sixteenths: the focus goes back to the box
};

// The fraction text (" 1/16" ... " 15/16") and value for n sixteenths, n = 1 .. 15.
std::string_view FractionText(int n);
double FractionValue(int n);

PriceReading ReadSixteenths(std::string_view text);

} // namespace zv
