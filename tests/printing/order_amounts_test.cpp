// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The order form's money: quantity texts to 16-bit whole dollars, the total,
// and how amounts are shown, including those that do not fit in 16 bits.
#include <gtest/gtest.h>

#include "core/order_amounts.h"

namespace zv {
namespace {

struct AmountCase {
    const char *quantity;
    double price;
    const char *shown;
};

TEST(OrderAmounts, QuantityTimesPriceInWholeDollars)
{
    const AmountCase cases[] = {
        {"3", SingleCopyPrice, "$30.00"},
        {"2", SiteLicencePrice, "$80.00"},
        {"2.5", SingleCopyPrice, "$25.00"},
        {"1,000", SingleCopyPrice, "$10.00"},
        {"1 0", SingleCopyPrice, "$100.00"},
        {"", SingleCopyPrice, "$0.00"},
        {"104", SingleCopyPrice, "$1,040.00"},
        {"0.44", SingleCopyPrice, "$4.00"},
        {"0.46", SingleCopyPrice, "$5.00"},
        {"3276.7", SingleCopyPrice, "$32,767.00"},
        {"3276", SingleCopyPrice, "$32,760.00"},
        {"819", SiteLicencePrice, "$32,760.00"},
        // An exact half goes to the even neighbour.
        {"0.25", SingleCopyPrice, "$2.00"},
        {"1.25", SingleCopyPrice, "$12.00"},
        {"0.75", SingleCopyPrice, "$8.00"},
        {"0.0625", SiteLicencePrice, "$2.00"},
        {"0.4375", SiteLicencePrice, "$18.00"},
        // Beyond 16 bits: no amount.
        {"3277", SingleCopyPrice, "Overflow"},
        {"820", SiteLicencePrice, "Overflow"},
        {"99999999999999999999", SingleCopyPrice, "Overflow"},
        {"-3277", SingleCopyPrice, "Overflow"},
        {"-3276.8", SingleCopyPrice, "-$32,768.00"},
    };
    for (const AmountCase &c : cases)
        EXPECT_EQ(AmountText(QuantityAmount(c.quantity, c.price)), c.shown) << c.quantity << " at " << c.price;
}

TEST(OrderAmounts, TotalIsA16BitSum)
{
    struct TotalCase {
        OrderAmount first, second;
        const char *shown;
    };
    const TotalCase cases[] = {
        {30, 80, "$110.00"},
        {0, 0, "$0.00"},
        {32000, 767, "$32,767.00"},
        {32000, 768, "Overflow"},
        {30000, 4000, "Overflow"},
        {std::nullopt, 10, "Overflow"},
        {10, std::nullopt, "Overflow"},
    };
    for (const TotalCase &c : cases)
        EXPECT_EQ(AmountText(OrderTotal(c.first, c.second)), c.shown);
}

TEST(OrderAmounts, TheWidestTextsAreThe16BitExtremesAndOverflow)
{
    const std::array<std::string, 3> expected = {"-$32,768.00", "$32,767.00", "Overflow"};
    EXPECT_EQ(WidestAmountTexts(), expected);
}

} // namespace
} // namespace zv
