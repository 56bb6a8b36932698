// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/val.h"

#include <cstdlib>
#include <locale.h>
#include <string>

namespace zv {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal point is always ".", whatever locale the user runs under.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The common case, a plain decimal with no blank inside it and no exponent,
// of at most 15 significant digits and 22 decimals, read without strtod: the
// digits make an exact integer and one division by an exact power of ten
// rounds correctly, so the result is strtod's to the last bit. False for
// anything else, which the general reading below takes.
bool ReadPlainDecimal(std::string_view text, double &result)
{
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char *const first = p;
    unsigned long long mantissa = 0;
    while (p != end && IsDigit(*p))
        mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
    const char *const point = p;
    int decimals = 0;
    if (p != end && *p == '.') {
        ++p;
        while (p != end && IsDigit(*p))
            mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
        decimals = static_cast<int>(p - point - 1);
    }
    // Blanks may only trail the number: one that a digit, a point or an
    // exponent follows belongs to it, and so does an exponent.
    const char *next = p;
    while (next != end && IsBlank(*next))
        ++next;
    if (next != end) {
        const char c = *next;
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd')
            return false;
        if (next != p && (IsDigit(c) || c == '.'))
            return false;
    }
    const long digits = static_cast<long>(point - first) + decimals;
    if (digits == 0) {
        result = 0.0;
        return true;
    }
    if (digits > 15 || decimals > 22)
        return false; // perhaps beyond an exact integer: strtod reads it
    double magnitude = static_cast<double>(mantissa);
    if (decimals != 0)
        magnitude /= PowersOfTen[decimals];
    result = negative ? -magnitude : magnitude;
    return true;
}

// Any text: the number's characters, blanks dropped, gathered in the form
// strtod_l reads. Kept out of line so that the plain reading stays lean.
[[gnu::noinline]] double ReadGeneral(std::string_view text)
{
    std::string number;
    size_t i = 0;
    auto peek = [&]() -> char {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        return i < text.size() ? text[i] : '\0';
    };

    char c = peek();
    if (c == '+' || c == '-') {
        number += c;
        ++i;
    }
    number += '0'; // so that ".5" and "-.5" read as strtod_l expects
    bool digits = false;
    bool point = false;
    for (;; ++i) {
        c = peek();
        if (IsDigit(c))
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
        number += c;
    }
    if (!digits)
        return 0.0;

    c = peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        const size_t save = i;
        std::string exponent = "e";
        ++i;
        c = peek();
        if (c == '+' || c == '-') {
            exponent += c;
            ++i;
        }
        bool expDigits = false;
        while (IsDigit(c = peek())) {
            exponent += c;
            expDigits = true;
            ++i;
        }
        if (expDigits)
            number += exponent;
        else
            i = save; // "1E" or "1E+" ends before the letter
    }
    return strtod_l(number.c_str(), nullptr, CLocale());
}

} // namespace

double Val(std::string_view text)
{
    double plain;
    if (ReadPlainDecimal(text, plain))
        return plain;
    return ReadGeneral(text);
}

} // namespace zv
