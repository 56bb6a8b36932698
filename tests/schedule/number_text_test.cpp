// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

#include "core/val.h"
#include "schedule/schedule_table.h"
#include "schedule/schedule_values.h"

namespace zv::test {
namespace {

// Builds a single from its raw bit pattern, so a test can name a value that no short decimal names
// exactly. The bytes are copied with memcpy because reading a uint32_t through a pointer to
// another type is undefined. The top bit is the sign: 0x95ae43fd is 0x15ae43fd negated.
Single FromBits(uint32_t bits)
{
    Single value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Rounds twice, first to what Val returns and then to a Single, so a text must survive both steps
// to count as read back.
Single ReadBack(const std::string &text)
{
    return ToSingle(Val(text));
}

struct TextCase {
    Single value;
    const char *text;
};

// GoogleTest finds this by argument-dependent lookup and prints failing parameters with it. Nine
// significant digits tell any two singles apart, and the old precision is put back because the
// stream belongs to the caller.
std::ostream &operator<<(std::ostream &os, const TextCase &c)
{
    const std::streamsize precision = os.precision(9);
    os << c.value << " as \"" << c.text << '"';
    os.precision(precision);
    return os;
}

class NumberTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextCases, WritesTheGeneralNumberText)
{
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
    // The infinities are written as 1E+39, a finite number beyond the single range, so no read
    // back is asked of them. Negative zero passes, since its text reads as 0 and the two zeros
    // compare equal.
    if (std::isfinite(GetParam().value)) {
        EXPECT_EQ(ReadBack(GetParam().text), GetParam().value) << GetParam().text;
    }
}

// Size alone does not choose the form: 16777215 is written plainly, while the smaller 1E+07 takes
// an exponent. 16777217 has no single of its own and becomes 16777216.
INSTANTIATE_TEST_SUITE_P(
    Examples, NumberTextCases,
    ::testing::Values(
        TextCase{2500, " 2500"}, TextCase{0.014f, " .014"}, TextCase{37.5f, " 37.5"}, TextCase{0.5f, " .5"},
        TextCase{0, " 0"}, TextCase{-0.0f, " 0"}, TextCase{-2.5f, "-2.5"}, TextCase{-0.25f, "-.25"},
        TextCase{0.00085f, " .00085"}, TextCase{0.00001f, " .00001"}, TextCase{123456.7f, " 123456.7"},
        TextCase{1000000, " 1000000"}, TextCase{9999999, " 9999999"}, TextCase{16777215, " 16777215"},
        TextCase{16777217.0f, " 16777216"}, TextCase{1e7f, " 1E+07"}, TextCase{2.5e12f, " 2.5E+12"},
        TextCase{1.5e-6f, " 1.5E-06"}, TextCase{3.4028235e38f, " 3.4028235E+38"}, TextCase{1e-45f, " 1E-45"},
        TextCase{INFINITY, " 1E+39"}, TextCase{-INFINITY, "-1E+39"},
        // The shortest digits of this single, 7.038531E-26, land one single off
        // when read through a double, as Val reads: the text takes one digit more.
        TextCase{FromBits(0x15ae43fd), " 7.0385307E-26"}, TextCase{FromBits(0x95ae43fd), "-7.0385307E-26"}));

TEST(NumberText, DefaultsComeBackInTheirShortestForm)
{
    for (int n = 1; n <= ScheduleSize; ++n) {
        const std::string text(DefaultText(n));
        const Single value = ReadBack(text);
        const std::string written = NumberText(value);
        EXPECT_EQ(ReadBack(written), value) << text;
        // The default texts differ only by a leading zero-less point or a
        // trailing zero: ".50" is written " .5", "37.50" " 37.5".
        std::string expected = text;
        // Without a point the zeros are part of the number: "2500" must not shrink to "25".
        if (expected.find('.') != std::string::npos) {
            while (expected.back() == '0')
                expected.pop_back();
        }
        EXPECT_EQ(written, " " + expected) << "Value" << n;
    }
}

TEST(NumberText, SevenTypedDigitsGiveAtMostSevenDigits)
{
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t digits = random() % 10000000; // up to seven digits
        const int point = static_cast<int>(random() % 9);
        std::string typed = std::to_string(digits);
        // The padding leaves at least one character before the point: 42 with five decimals
        // becomes "0000042", then "00.00042".
        if (point > 0)
            typed = std::string(static_cast<size_t>(point), '0') + typed;
        typed.insert(typed.size() - static_cast<size_t>(std::min<int>(point, static_cast<int>(typed.size()))), ".");
        const Single value = ReadBack(typed);
        const std::string written = NumberText(value);
        ASSERT_EQ(ReadBack(written), value) << typed;
        size_t count = 0;
        bool started = false;
        // Counting starts at the first nonzero digit and stops before the exponent, so " .00042"
        // counts two.
        for (char c : written.substr(0, written.find('E'))) {
            if (c >= '1' && c <= '9')
                started = true;
            if (started && c >= '0' && c <= '9')
                ++count;
        }
        ASSERT_LE(count, 7u) << typed << " was written as " << written;
    }
}

TEST(NumberText, ValReadsBackEverySampledSingle)
{
    // Every 2053rd bit pattern of the positive and negative finite singles,
    // plus every sixteenth from 0 to 70000 (the money range). The tool
    // number_text_check goes through all of them.
    for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 2053) {
        const Single value = FromBits(static_cast<uint32_t>(bits));
        // A NaN is unequal even to itself.
        if (!std::isfinite(value))
            continue;
        const std::string text = NumberText(value);
        ASSERT_EQ(ReadBack(text), value) << "bits " << bits << " written " << text;
    }
    // The largest i, 1120000, is below 2^24, so the conversion and the division by 16 are both
    // exact.
    for (int i = 0; i <= 70000 * 16; ++i) {
        const Single value = static_cast<Single>(i) / 16.0f;
        ASSERT_EQ(ReadBack(NumberText(value)), value) << i;
    }
}

} // namespace
} // namespace zv::test
