// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// NumberText on any single-precision value: the text begins with a blank or
// "-", has no trailing zeros after a point, no point ending it and no zero
// before the point, and Val reads it back to the same value. A value that
// is the single-precision reading of a decimal of at most seven significant
// digits is written with at most seven.
// Input: a first byte choosing the form, then either the value's four bytes
// or a seven-digit mantissa and an exponent.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/single.h"
#include "core/val.h"
#include "schedule/number_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

int SignificantDigits(const std::string &text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'E' || c == 'e')
            break;
        if (c >= '0' && c <= '9')
            digits += c;
    }
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 1;
    const size_t last = digits.find_last_not_of('0');
    // Zeros at the end of a whole number without exponent are places, not digits.
    return static_cast<int>(last - first + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    zv::Single value;
    bool sevenDigits = false;
    if (data[0] & 1) {
        std::memcpy(&value, data + 1, sizeof value);
    } else {
        uint32_t raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        const uint32_t mantissa = raw % 10000000u;
        const int exponent = static_cast<int>(data[0] >> 1) - 64; // -64 .. 63
        const std::string typed = std::to_string(mantissa) + "E" + std::to_string(exponent);
        value = zv::ToSingle(zv::Val(typed));
        sevenDigits = std::isnormal(value);
    }
    const std::string text = zv::NumberText(value);

    ZV_FUZZ_CHECK(!text.empty() && (text[0] == ' ' || text[0] == '-'), "\"%s\" has no sign place", text.c_str());
    ZV_FUZZ_CHECK((text[0] == '-') == (value < 0), "\"%s\" for %.9g: sign", text.c_str(), double(value));
    const std::string number = text.substr(1);
    const size_t e = number.find('E');
    const std::string mantissa = number.substr(0, e);
    ZV_FUZZ_CHECK(!mantissa.empty() && mantissa.find_first_not_of("0123456789.") == std::string::npos,
                  "\"%s\" is not a number text", text.c_str());
    if (mantissa.find('.') != std::string::npos)
        ZV_FUZZ_CHECK(mantissa.back() != '0' && mantissa.back() != '.', "\"%s\": trailing zero or point", text.c_str());
    ZV_FUZZ_CHECK(mantissa.compare(0, 2, "0.") != 0, "\"%s\": a zero before the point", text.c_str());
    ZV_FUZZ_CHECK(mantissa.size() == 1 || mantissa[0] != '0', "\"%s\": a leading zero", text.c_str());

    if (std::isnan(value))
        return 0;
    const zv::Single back = zv::ToSingle(zv::Val(text));
    // A negative zero is written as 0: the same number everywhere the program uses it.
    ZV_FUZZ_CHECK(back == value && (value != 0 || !std::signbit(back)), "\"%s\" reads back as %.9g, not %.9g",
                  text.c_str(), double(back), double(value));
    ZV_FUZZ_CHECK(std::isinf(value) || std::memcmp(&back, &value, sizeof back) == 0 || value == 0,
                  "\"%s\": bits differ", text.c_str());
    if (sevenDigits)
        ZV_FUZZ_CHECK(SignificantDigits(text) <= 7, "\"%s\" for a value typed with seven digits", text.c_str());
    return 0;
}
