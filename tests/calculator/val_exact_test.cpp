// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Val reads plain decimals without strtod; whichever way a text is read, the
// number is the correctly rounded one, to the last bit, and ToSingle stores
// in-range, boundary and overflowing values alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "core/single.h"
#include "core/val.h"

namespace zv {
namespace {

// The number a text stands for: its blanks dropped, read by strtod.
double Reference(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return std::strtod(text.c_str(), nullptr);
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ValExactTest, BoundariesOfThePlainReadingMatchStrtod)
{
    const char *texts[] = {
        "0.1",
        "0.3",
        "2.675",
        "123456789012345",
        "1234567890123456", // 15 and 16 significant digits
        "12345678901234.5",
        "9007199254740993",
        "0.0000000000000000000001", // 22 decimals
        "0.00000000000000000000001",
        "99999999999999.99",
        "-0",
        "-0.0",
        "+0.5",
        "000000000000000000001.25",
        "4503599627370497.5",
        " 400",
        "400 ",
        "25.",
        ".0625",
    };
    for (const char *text : texts)
        EXPECT_TRUE(SameBits(Val(text), Reference(text))) << '"' << text << '"';
}

TEST(ValExactTest, RandomPlainDecimalsMatchStrtod)
{
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const int length = 1 + static_cast<int>(random() % 20);
        const int point = static_cast<int>(random() % (length + 1));
        for (int k = 0; k < length; ++k) {
            if (k == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 4 == 0)
            text.insert(0, "-");
        ASSERT_TRUE(SameBits(Val(text), Reference(text))) << '"' << text << '"';
    }
}

TEST(ValExactTest, ToSingleRoundsAndOverflowsAsAnIeeeStore)
{
    const double halfUlpAboveMax = 340282356779733661637539395458142568448.0;
    const struct {
        double value;
        float expected;
    } rows[] = {
        {0.1, 0.1f},
        {-2.5, -2.5f},
        {double(FLT_MAX), FLT_MAX},
        {std::nextafter(halfUlpAboveMax, 0.0), FLT_MAX},
        {halfUlpAboveMax, INFINITY},
        {-halfUlpAboveMax, -INFINITY},
        {1e300, INFINITY},
        {1e-50, 0.0f},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ToSingle(row.value), row.expected) << row.value;
    EXPECT_TRUE(std::isnan(ToSingle(NAN)));
}

} // namespace
} // namespace zv
