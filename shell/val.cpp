#include "shell/val.h"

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

} // namespace

double Val(std::string_view text)
{
    // Gather the number's characters, blanks dropped, in the form strtod_l reads.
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

} // namespace zv
