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

#if defined(__SSE2__)
// The same for the four 32-bit lanes of v, each below 10^8, all side by side
// in sixteen-bit lanes: the first two values' digits in low (the first in its
// low half), the others' in high.
inline void FourTimesEightDigits(__m128i v, __m128i &low, __m128i &high)
{
    // Each value's upper and lower four digits: v / 10^4 is
    // (v * 0xD1B71759) >> 45, two lanes at a time.
    const __m128i tenThousandth = _mm_set1_epi32(static_cast<int>(0xD1B71759u));
    const __m128i even = _mm_srli_epi64(_mm_mul_epu32(v, tenThousandth), 45);
    const __m128i odd = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(v, 32), tenThousandth), 45);
    const __m128i upper = _mm_or_si128(even, _mm_slli_epi64(odd, 32));
    const __m128i lower = _mm_sub_epi32(v, _mm_madd_epi16(upper, _mm_set1_epi32(10000)));
    // Sixteen-bit lanes, each value's upper four digits before its lower.
    const __m128i fours = _mm_or_si128(upper, _mm_slli_epi32(lower, 16));
    // Each four into two pairs (x / 100 is (x * 5243) >> 19 below 10^4),
    // each pair into a tens and a units digit (y / 10 is (y * 6554) >> 16
    // below 100), the tens digit in the lane's low byte.
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5243)), 3);
    const __m128i rest = _mm_sub_epi16(fours, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100)));
    const __m128i tenth = _mm_set1_epi16(6554), ten = _mm_set1_epi16(10);
    auto digits = [&](__m128i pair) {
        const __m128i tens = _mm_mulhi_epu16(pair, tenth);
        return _mm_or_si128(tens, _mm_slli_epi16(_mm_sub_epi16(pair, _mm_mullo_epi16(tens, ten)), 8));
    };
    const __m128i first = digits(hundreds), second = digits(rest);
    low = _mm_unpacklo_epi16(first, second);
    high = _mm_unpackhi_epi16(first, second);
}
#endif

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

// Writes values[0 .. count), each after a comma, as WritePlainMoney writes
// them; four at a time, side by side.
inline char *WriteMoneyAfterCommas(char *to, const Single *values, size_t count)
{
    using namespace plain_numbers;
    size_t done = 0;
#if defined(__SSE2__)
    if (LittleEndian) {
        for (const size_t fours = count / 4 * 4; done < fours; done += 4) {
            // Each value's hundredths, rounded in the current mode to 32
            // bits, as WritePlainMoney rounds them; out of range (or not a
            // number) the lowest 32-bit value, which is left to it.
            const __m128 four = _mm_loadu_ps(values + done);
            const __m128d hundred = _mm_set1_pd(100.0);
            const __m128i cents =
                _mm_unpacklo_epi64(_mm_cvtpd_epi32(_mm_mul_pd(_mm_cvtps_pd(four), hundred)),
                                   _mm_cvtpd_epi32(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(four, four)), hundred)));
            const __m128i sign = _mm_srai_epi32(cents, 31);
            const __m128i magnitude = _mm_sub_epi32(_mm_xor_si128(cents, sign), sign);
            const auto negative = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(cents)));
            const auto uncommon = static_cast<unsigned>(
                _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(cents, _mm_set1_epi32(INT32_MIN)))));
            // Dollars (m / 100 is (m * 0x51EB851F) >> 37) and cents (below
            // 100, so sixteen bits of the difference tell them).
            const __m128i hundredth = _mm_set1_epi32(0x51EB851F);
            const __m128i dollars = _mm_or_si128(
                _mm_srli_epi64(_mm_mul_epu32(magnitude, hundredth), 37),
                _mm_slli_epi64(_mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(magnitude, 32), hundredth), 37), 32));
            const __m128i cent = _mm_sub_epi16(magnitude, _mm_mullo_epi16(dollars, _mm_set1_epi16(100)));
            __m128i low, high;
            FourTimesEightDigits(dollars, low, high);
            alignas(16) std::uint64_t digits[4];
            alignas(16) std::uint32_t cents4[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(digits), low);
            _mm_store_si128(reinterpret_cast<__m128i *>(digits + 2), high);
            _mm_store_si128(reinterpret_cast<__m128i *>(cents4), cent);
#pragma GCC unroll 4
            for (unsigned k = 0; k < 4; ++k) {
                *to++ = ',';
                if (uncommon >> k & 1) {
                    to = WritePlainMoney(to, values[done + k]);
                    continue;
                }
                *to = '-';
                to += negative >> k & 1;
                // Leading zeros left out, the last dollar digit kept.
                const int zeros = __builtin_ctzll(digits[k] | (1ULL << 56)) / 8;
                const std::uint64_t text = (digits[k] >> (8 * zeros)) | 0x3030303030303030ULL;
                std::memcpy(to, &text, sizeof text);
                to += 8 - zeros;
                to[0] = '.';
                std::memcpy(to + 1, Pairs + 2 * (cents4[k] & 0xFFFF), 2);
                to += 3;
            }
        }
    }
#endif
    for (; done < count; ++done) {
        *to++ = ',';
        to = WritePlainMoney(to, values[done]);
    }
    return to;
}

inline char *WriteWholeNumber(char *to, Single value)
{
    using namespace plain_numbers;
    if (LittleEndian && value >= 0 && value < 1.0e8f)
        return BelowHundredMillion(to, static_cast<std::uint32_t>(value));
    return LargeWholeNumber(to, value);
}

} // namespace zv
