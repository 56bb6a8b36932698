// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/display_format.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace zv {

namespace {

struct Pattern {
    std::string prefix; // literal text before the first digit place ("$")
    int wholeZeros = 0; // "0" places before the point
    int decimals = 0;   // digit places after the point
    bool point = false;
    bool grouping = false;
};

Pattern Parse(std::string_view text)
{
    Pattern p;
    size_t i = 0;
    while (i < text.size() && text[i] != '0' && text[i] != '#' && text[i] != '.' && text[i] != ',')
        p.prefix += text[i++];
    bool sawDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            p.point = true;
        } else if (c == '0' || c == '#') {
            if (p.point)
                ++p.decimals;
            else if (c == '0')
                ++p.wholeZeros;
            sawDigit = true;
        } else if (c == ',' && !p.point && sawDigit) {
            p.grouping = true;
        }
    }
    return p;
}

} // namespace

std::string Format(double value, std::string_view patternText)
{
    if (!std::isfinite(value))
        return "Overflow";
    const Pattern p = Parse(patternText);

    const bool negative = value < 0;
    // to_chars rounds the exact binary value to the wanted decimals, with "."
    // as the point whatever the user's locale.
    std::vector<char> buffer(static_cast<size_t>(p.decimals) + 330);
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::fixed, p.decimals);
    std::string digits(buffer.data(), written.ptr);

    std::string whole = digits;
    std::string fraction;
    if (const size_t dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        fraction = digits.substr(dot + 1);
    }
    // Strip the leading zeros, then put back as many as the pattern demands.
    size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    while (static_cast<int>(whole.size()) < p.wholeZeros)
        whole.insert(whole.begin(), '0');

    if (p.grouping && whole.size() > 3) {
        std::string grouped;
        const size_t lead = whole.size() % 3;
        for (size_t k = 0; k < whole.size(); ++k) {
            if (k != 0 && (k + 3 - lead) % 3 == 0)
                grouped += ',';
            grouped += whole[k];
        }
        whole = grouped;
    }

    std::string result = p.prefix + whole;
    if (p.decimals > 0)
        result += "." + fraction;
    else if (p.point)
        result += ".";

    // A value that rounds to zero is shown without a minus sign.
    const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero)
        result.insert(result.begin(), '-');
    return result;
}

} // namespace zv
