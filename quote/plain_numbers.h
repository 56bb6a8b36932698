// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Amounts and counts as plain decimals, as zvquote writes them: amounts with
// exactly two places, no grouping, a leading minus for negatives (the same
// rounding as the display patterns); counts as whole numbers; a value past
// the single range as "Overflow", as the windows show it. Inline, since a
// row of zvquote's output holds ten of them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/single.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zv {

// Room that each writer needs at its destination: it may write scratch
// bytes after its text, within that room.
constexpr size_t NumberRoom = 64;

namespace plain_numbers {

// "00" to "99", for writing two digits at a time.
inline constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                "8081828384858687888990919293949596979899";

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline constexpr bool LittleEndian = true;
#else
inline constexpr bool LittleEndian = false;
#endif

// The eight decimal digits of v < 10^8 as byte values 0 to 9 in a word whose
// lowest byte holds the first digit (so that, stored in memory on a
// little-endian machine, they come in reading order): four digits a half,
// then two a quarter, then one a byte, by multiplications and shifts only.
inline std::uint64_t EightDigits(std::uint32_t v)
{
    const std::uint64_t halves = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & ((0x7FULL << 32) | 0x7F);
    const std::uint64_t quarters = ((halves - 100 * hundreds) << 16) + hundreds;
    std::uint64_t tens = ((quarters * 103) >> 10) & ((0xFULL << 48) | (0xFULL << 32) | (0xFULL << 16) | 0xF);
    tens += (quarters - 10 * tens) << 8;
    return tens;
}

// Writes v < 10^8 without leading zeros in one 8-byte store; returns its end.
inline char *BelowHundredMillion(char *to, std::uint32_t v)
{
    const std::uint64_t digits = EightDigits(v);
    const int zeros = digits == 0 ? 7 : __builtin_ctzll(digits) / 8;
    const std::uint64_t text = (digits >> (8 * zeros)) | 0x3030303030303030ULL;
    std::memcpy(to, &text, sizeof text);
    return to + (8 - zeros);
}

// The uncommon values: large, or past the single range (hundredths is the
// value times 100).
char *LargeMoney(char *to, Single value, double hundredths);
char *LargeWholeNumber(char *to, Single value);

} // namespace plain_numbers

inline char *WritePlainMoney(char *to, Single value)
{
    using namespace plain_numbers;
    // Hundredths of a float are exact in a double, so rounding them to the
    // nearest whole number (ties to even, the processor's rounding mode)
    // gives exactly what the display patterns give.
    const double hundredths = static_cast<double>(value) * 100.0;
#if defined(__SSE2__)
    // One conversion that rounds in the current mode; out of range (or not
    // a number) it gives the lowest 64-bit value, which the test below sends
    // to the uncommon path.
    const long long cents = _mm_cvtsd_si64(_mm_set_sd(hundredths));
    const unsigned long long magnitude =
        cents < 0 ? 0 - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
    // The common amounts, below some 42 million dollars: 32-bit arithmetic.
    if (LittleEndian && magnitude < (1ULL << 32)) {
        *to = '-';
        to += cents < 0 ? 1 : 0;
        const auto whole = static_cast<std::uint32_t>(magnitude);
        const std::uint32_t dollars = whole / 100;
        const std::uint32_t cent = whole - dollars * 100;
        to = BelowHundredMillion(to, dollars);
        to[0] = '.';
        std::memcpy(to + 1, Pairs + 2 * cent, 2);
        return to + 3;
    }
#endif
    return LargeMoney(to, value, hundredths);
}

inline char *WriteWholeNumber(char *to, Single value)
{
    using namespace plain_numbers;
    if (LittleEndian && value >= 0 && value < 1.0e8f)
        return BelowHundredMillion(to, static_cast<std::uint32_t>(value));
    return LargeWholeNumber(to, value);
}

} // namespace zv
