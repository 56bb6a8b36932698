// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The display patterns on any value and any pattern text: Format never
// crashes, shows "Overflow" exactly for a non-finite value, and otherwise
// gives a well-formed number text: an optional "-", the pattern's prefix, the
// whole part's digits (grouped by commas in threes when the pattern groups),
// and as many decimals as the pattern has, rounded from the value.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/display_format.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool IsPlace(char c)
{
    return c == '0' || c == '#';
}

// What a pattern asks for, read from its text as the pattern rules state it.
struct Asked {
    std::string prefix;
    int wholeZeros = 0;
    int decimals = 0;
    bool point = false;
    bool grouping = false;
};

Asked Read(std::string_view pattern)
{
    Asked a;
    size_t i = pattern.find_first_of("0#.,");
    if (i == std::string_view::npos)
        i = pattern.size();
    a.prefix = std::string(pattern.substr(0, i));
    bool sawPlace = false;
    for (; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '.')
            a.point = true;
        else if (IsPlace(c) && a.point)
            ++a.decimals;
        else if (IsPlace(c)) {
            a.wholeZeros += c == '0';
            sawPlace = true;
        } else if (c == ',' && !a.point && sawPlace)
            a.grouping = true;
    }
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    // Keep the pattern to a size a window could hold; long ones only cost time.
    const std::string_view pattern(reinterpret_cast<const char *>(data) + sizeof value,
                                   std::min<size_t>(size - sizeof value, 400));
    const std::string shown = zv::Format(value, pattern);

    if (!std::isfinite(value)) {
        ZV_FUZZ_CHECK(shown == "Overflow", "non-finite value shown as \"%s\"", shown.c_str());
        return 0;
    }
    const Asked a = Read(pattern);
    std::string_view rest = shown;
    const bool minus = !rest.empty() && rest[0] == '-' && rest.substr(1, a.prefix.size()) == a.prefix;
    if (minus)
        rest.remove_prefix(1);
    ZV_FUZZ_CHECK(rest.substr(0, a.prefix.size()) == a.prefix, "\"%s\" lacks the prefix \"%s\"", shown.c_str(),
                  a.prefix.c_str());
    rest.remove_prefix(a.prefix.size());

    const size_t dot = rest.find('.');
    const std::string_view whole = rest.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    ZV_FUZZ_CHECK((dot != std::string_view::npos) == a.point, "\"%s\": point shown %d, asked %d", shown.c_str(),
                  dot != std::string_view::npos, a.point);
    ZV_FUZZ_CHECK(fraction.size() == static_cast<size_t>(a.decimals), "\"%s\": %zu decimals, asked %d", shown.c_str(),
                  fraction.size(), a.decimals);
    for (char c : fraction)
        ZV_FUZZ_CHECK(c >= '0' && c <= '9', "\"%s\": not a digit in the decimals", shown.c_str());

    // The whole part: digits, with a comma before every group of three from
    // the right when the pattern groups, and no comma otherwise.
    std::string digits;
    for (size_t k = 0; k < whole.size(); ++k) {
        const size_t fromRight = whole.size() - k;
        if (a.grouping && fromRight % 4 == 0) {
            ZV_FUZZ_CHECK(whole[k] == ',' && k != 0, "\"%s\": comma misplaced", shown.c_str());
            continue;
        }
        ZV_FUZZ_CHECK(whole[k] >= '0' && whole[k] <= '9', "\"%s\": not a digit in the whole part", shown.c_str());
        digits += whole[k];
    }
    ZV_FUZZ_CHECK(digits.size() >= static_cast<size_t>(a.wholeZeros), "\"%s\": fewer than %d whole digits",
                  shown.c_str(), a.wholeZeros);
    ZV_FUZZ_CHECK(digits.size() <= static_cast<size_t>(a.wholeZeros) || digits[0] != '0',
                  "\"%s\": a leading zero the pattern does not ask for", shown.c_str());

    // The shown number is the value rounded to the pattern's decimals.
    const std::string number = digits + "." + std::string(fraction);
    const double read = std::strtod(number.c_str(), nullptr);
    const double step = std::pow(10.0, -a.decimals);
    const double tolerance = 0.5 * step * (1 + 1e-9) + std::fabs(value) * DBL_EPSILON;
    ZV_FUZZ_CHECK(std::fabs(read - std::fabs(value)) <= tolerance, "\"%s\" for %.17g", shown.c_str(), value);
    const bool zero = number.find_first_not_of("0.") == std::string::npos;
    ZV_FUZZ_CHECK(minus == (value < 0 && !zero), "\"%s\" for %.17g: sign", shown.c_str(), value);
    return 0;
}
