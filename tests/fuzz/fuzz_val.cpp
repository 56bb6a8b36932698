// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Val on any text: it never crashes, blanks anywhere do not change what it
// reads, and it reads what strtod reads from the number at the start of the
// text once the blanks are gone (D as exponent letter, nothing after it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/val.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The value of the longest prefix of the blank-free text that has the form
// [sign] digits [. digits] [exponent letter [sign] digits], read by strtod.
double Reference(std::string_view text)
{
    std::string clean;
    for (char c : text)
        if (!IsBlank(c))
            clean += c;

    size_t i = 0;
    std::string number;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-'))
        number += clean[i++];
    size_t mantissaDigits = 0;
    while (i < clean.size() && IsDigit(clean[i])) {
        number += clean[i++];
        ++mantissaDigits;
    }
    if (i < clean.size() && clean[i] == '.') {
        number += clean[i++];
        while (i < clean.size() && IsDigit(clean[i])) {
            number += clean[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0.0;
    if (i < clean.size() && std::strchr("EeDd", clean[i]) != nullptr && clean[i] != '\0') {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-'))
            exponent += clean[j++];
        const size_t firstDigit = j;
        while (j < clean.size() && IsDigit(clean[j]))
            exponent += clean[j++];
        if (j > firstDigit)
            number += exponent;
    }
    // strtod reads "." followed by digits, and "-5." alike; the C locale is in force.
    return std::strtod(number.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = zv::Val(text);

    const double expected = Reference(text);
    ZV_FUZZ_CHECK(SameBits(value, expected), "Val gave %.17g, the reference %.17g for \"%.*s\"", value, expected,
                  static_cast<int>(size), text.data());

    // The same text with a blank of each kind between every two characters.
    static const char Blanks[] = {' ', '\t', ' ', '\r', '\n'};
    std::string spread;
    for (size_t k = 0; k < text.size(); ++k) {
        spread += Blanks[k % sizeof Blanks];
        spread += text[k];
    }
    spread += ' ';
    const double spreadValue = zv::Val(spread);
    ZV_FUZZ_CHECK(SameBits(value, spreadValue), "Val gave %.17g, with blanks between %.17g", value, spreadValue);
    return 0;
}
