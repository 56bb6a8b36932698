// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Val, the display patterns and single-precision stores.
#include <gtest/gtest.h>

#include <ostream>

#include <cfloat>
#include <cmath>
#include <string>

#include "core/display_format.h"
#include "core/single.h"
#include "core/val.h"

namespace zv {
namespace {

// Checks how text becomes a number, how that number is stored in single precision, and how it is
// shown through a display pattern. The parameterized suites take one table row at a time: the case
// struct carries input and expected result, the test body fetches it with GetParam, and the stream
// operator labels it in failure output. Separate plain tests cover values at or past the edges of
// float and double. The cases share no state, so they can run in any order.
struct ValCase {
    const char *text;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would be listed as raw bytes.
std::ostream &operator<<(std::ostream &os, const ValCase &c)
{
    return os << '"' << c.text << '"';
}

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber)
{
    const ValCase &c = GetParam();
    // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, so this is not
    // a bit-exact check.
    EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

// Blanks and tabs inside a number are skipped, so "1 0" gives 10. Reading stops at the first
// character that cannot continue the number: "2,500" gives 2 and "1.2.3" gives 1.2. D works as an
// exponent letter like E, and an exponent without digits is dropped, so "1E+" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Examples, ValTest,
    ::testing::Values(ValCase{"2,500", 2}, ValCase{"2500", 2500}, ValCase{"", 0}, ValCase{" ", 0}, ValCase{"abc", 0},
                      ValCase{"1 0", 10}, ValCase{"  1 2 . 5 ", 12.5}, ValCase{".4", 0.4}, ValCase{"25.", 25},
                      ValCase{"-3.5", -3.5}, ValCase{"- 3", -3}, ValCase{"+7", 7}, ValCase{"1.2.3", 1.2},
                      ValCase{"1E3", 1000}, ValCase{"1e-2", 0.01}, ValCase{"2D2", 200}, ValCase{"2d+2", 200},
                      ValCase{"1 E 2", 100}, ValCase{"1E", 1}, ValCase{"1E+", 1}, ValCase{"12abc", 12}, ValCase{".", 0},
                      ValCase{"-", 0}, ValCase{"-.5", -0.5}, ValCase{"&H10", 0}, ValCase{"0.0045", 0.0045},
                      ValCase{"37.50", 37.5}, ValCase{"5E-1x", 0.5}, ValCase{"1\t5", 15}));

TEST(ValTest, NumbersBeyondSinglePrecisionStayDefined)
{
    // Forty nines are about 1e40: finite as a double, but above FLT_MAX (about 3.4e38), so the
    // infinity arises in ToSingle and not in Val.
    const std::string fortyDigits(40, '9');
    EXPECT_TRUE(std::isinf(ToSingle(Val(fortyDigits))));
    EXPECT_TRUE(std::isinf(ToSingle(Val("1e39"))));
    EXPECT_TRUE(std::isinf(ToSingle(Val("-1e39"))));
    EXPECT_EQ(ToSingle(Val("1e-50")), 0.0f);
    EXPECT_EQ(Val("1e99999"), HUGE_VAL);
    EXPECT_EQ(Format(ToSingle(Val(fortyDigits)), "###,##0.00"), "Overflow");
    const std::string tenMegabytes(10 * 1024 * 1024, '7');
    EXPECT_GT(Val(tenMegabytes), 1e300);
}

TEST(SingleTest, StoresRoundToFloat)
{
    EXPECT_EQ(ToSingle(0.014), 0.014f);
    // 16777217 is 2^24 + 1, halfway between two neighbouring floats; the tie goes to the even one,
    // 16777216.
    EXPECT_EQ(ToSingle(16777217.0), 16777216.0f);
    EXPECT_EQ(ToSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
    EXPECT_TRUE(std::isnan(ToSingle(NAN)));
}

// The value is a double, so a literal such as 0.014f arrives with its single-precision rounding
// already in it.
struct FormatCase {
    double value;
    const char *pattern;
    const char *expected;
};

std::ostream &operator<<(std::ostream &os, const FormatCase &c)
{
    return os << '"' << c.value << " " << c.pattern << '"';
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ShowsTheValueInThePattern)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// A # shows no digit for a zero whole part and a 0 does, so 0.75 is ".75" under "#.00". Whole
// digits beyond the pattern are kept: 12345 under ".00" is "12345.00". A negative value that
// rounds to zero loses its sign, as -0.001 does.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatTest,
    ::testing::Values(FormatCase{2500, "###,##0.00", "2,500.00"}, FormatCase{0, "###,##0.00", "0.00"},
                      FormatCase{0.014f, ".00000", ".01400"}, FormatCase{0.75, "#.00", ".75"},
                      FormatCase{1040, "$#,##0.00", "$1,040.00"}, FormatCase{30, "$#,##0.00", "$30.00"},
                      FormatCase{0, "$#,##0.00", "$0.00"}, FormatCase{2500, "###,##0", "2,500"},
                      FormatCase{22.4f, "#0", "22"}, FormatCase{37.5, "#0.00", "37.50"},
                      FormatCase{0.06f, ".00", ".06"}, FormatCase{0, "#0", "0"}, FormatCase{0, ".00", ".00"},
                      FormatCase{1.75, "#.00", "1.75"}, FormatCase{1234567.891, "###,##0.00", "1,234,567.89"},
                      FormatCase{123456789, "#,##0", "123,456,789"}, FormatCase{999, "###,##0", "999"},
                      FormatCase{1000, "###,##0", "1,000"}, FormatCase{-46, "###,##0.00", "-46.00"},
                      FormatCase{-1234.5, "###,##0.00", "-1,234.50"}, FormatCase{-0.001, "###,##0.00", "0.00"},
                      FormatCase{2500.5, "###,##0.00", "2,500.50"}, FormatCase{12345, ".00", "12345.00"},
                      FormatCase{0.00085f, ".00000", ".00085"}, FormatCase{1500, "###,##0", "1,500"},
                      FormatCase{49.3625f, "###,##0.00", "49.36"}, FormatCase{3e9, "###,##0", "3,000,000,000"},
                      // Exact halves of the last place go to the even neighbour.
                      FormatCase{0.125, "###,##0.00", "0.12"}, FormatCase{0.375, "###,##0.00", "0.38"},
                      FormatCase{-0.125, "###,##0.00", "-0.12"}, FormatCase{-37.375, "###,##0.00", "-37.38"},
                      FormatCase{37.625, "###,##0.00", "37.62"}, FormatCase{1040.625, "$#,##0.00", "$1,040.62"},
                      FormatCase{0.875, "#.00", ".88"}, FormatCase{2500.5, "###,##0", "2,500"},
                      FormatCase{22.5, "#0", "22"}, FormatCase{23.5, "#0", "24"}, FormatCase{0.0625, ".000", ".062"},
                      FormatCase{0.015625, ".00000", ".01562"}));

// Infinity of either sign and NaN give the same word under different patterns. FLT_MAX has 39
// whole digits, hence the expected length.
TEST(FormatTest, NonFiniteValuesHaveADefinedText)
{
    EXPECT_EQ(Format(INFINITY, "###,##0.00"), "Overflow");
    EXPECT_EQ(Format(-INFINITY, "#0"), "Overflow");
    EXPECT_EQ(Format(NAN, "$#,##0.00"), "Overflow");
    // The largest float is shown in full.
    EXPECT_EQ(Format(FLT_MAX, "#0").size(), 39u);
}

} // namespace
} // namespace zv
