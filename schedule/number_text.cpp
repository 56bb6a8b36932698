// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/val.h"

namespace zv {

namespace {

// The decimal digits of a value (no leading or trailing zeros) and the
// exponent of its first digit: value = d.ddd x 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits ScientificDigits(float magnitude, int precision)
{
    char buffer[64];
    const std::to_chars_result result = precision > 0
        ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1)
        : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    Digits d;
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

std::string PlainText(const Digits &d)
{
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    const int whole = d.exponent + 1;
    if (n <= whole)
        return d.digits + std::string(static_cast<size_t>(whole - n), '0');
    return d.digits.substr(0, static_cast<size_t>(whole)) + "." + d.digits.substr(static_cast<size_t>(whole));
}

std::string ExponentText(const Digits &d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int e = std::abs(d.exponent);
    text += d.exponent < 0 ? "E-" : "E+";
    if (e < 10)
        text += '0';
    text += std::to_string(e);
    return text;
}

std::string Compose(float magnitude, const Digits &d)
{
    const std::string plain = PlainText(d);
    if (magnitude >= 1e-5f && magnitude < 1e7f)
        return plain;
    const std::string exponent = ExponentText(d);
    return exponent.size() < plain.size() ? exponent : plain;
}

} // namespace

std::string NumberText(Single value)
{
    if (std::isnan(value))
        return " 0"; // no reading of a text yields one
    if (std::isinf(value))
        return value > 0 ? " 1E+39" : "-1E+39"; // beyond the single range: reads back as infinite
    if (value == 0)
        return " 0";
    const std::string sign = value < 0 ? "-" : " ";
    const float magnitude = std::fabs(value);
    // The shortest digits that convert back exactly; Val reads through a
    // double, so check the text and take more digits in the rare case where
    // that second rounding would land elsewhere. Nine digits always suffice.
    std::string text = sign + Compose(magnitude, ScientificDigits(magnitude, 0));
    for (int precision = 1; ToSingle(Val(text)) != value && precision <= 9; ++precision)
        text = sign + Compose(magnitude, ScientificDigits(magnitude, precision));
    return text;
}

} // namespace zv
