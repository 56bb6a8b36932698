// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The two commission rules with the default schedule (one trade at a time
// and in the lanes of the batch arithmetic), the price reader, and
// one whole calculation.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "calculator/calculate_batch.h"
#include "calculator/calculate_trade.h"
#include "calculator/commission_rules.h"
#include "calculator/sixteenths.h"
#include "core/display_format.h"

namespace zv {
namespace {

std::string Money(Single value)
{
    return Format(value, MoneyPattern);
}

// The schedule of a case: the defaults, with at most one value changed.
CommissionSchedule ScheduleWith(int key, double value)
{
    CommissionSchedule schedule = CommissionSchedule::Defaults();
    if (key != 0)
        schedule.SetValue(key, value);
    return schedule;
}

// The trade calculated in every lane of the batch arithmetic, two at a time
// and (where the processor has AVX2) four at a time: each way's name and the
// results of every lane.
std::vector<std::pair<const char *, Trade>> InBatchLanes(const Trade &trade, const CommissionSchedule &schedule)
{
    std::vector<std::pair<const char *, Trade>> results;
    std::vector<Trade> batch(4, trade);
    CalculateBatchByTwos(batch.data(), batch.size(), schedule);
    for (const Trade &t : batch)
        results.emplace_back("by twos", t);
    batch.assign(4, trade);
    if (CalculateBatchByFours(batch.data(), batch.size(), schedule)) {
        for (const Trade &t : batch)
            results.emplace_back("by fours", t);
    }
    return results;
}

struct StockCase {
    double shares;
    double price;
    const char *commission;
    int key = 0; // a schedule value changed for the case, 0 for none
    double value = 0;
};

std::ostream &operator<<(std::ostream &os, const StockCase &c)
{
    os << c.shares << " " << c.price;
    if (c.key != 0)
        os << ", Value" << c.key << " " << c.value;
    return os;
}

class StockRuleTest : public ::testing::TestWithParam<StockCase> {};

TEST_P(StockRuleTest, ChargesTheBrokersCommission)
{
    const StockCase &c = GetParam();
    const CommissionSchedule schedule = ScheduleWith(c.key, c.value);
    Trade trade;
    trade.NumShares = ToSingle(c.shares);
    trade.StkPrice = ToSingle(c.price);
    trade.StkCost = ToSingle(double(trade.NumShares) * trade.StkPrice);
    EXPECT_EQ(Money(StockCommission(trade, schedule)), c.commission) << c;
    for (const auto &[way, lane] : InBatchLanes(trade, schedule))
        EXPECT_EQ(Money(lane.StkCom), c.commission) << c << ", batch " << way;
}

INSTANTIATE_TEST_SUITE_P(DefaultSchedule, StockRuleTest,
                         ::testing::Values(StockCase{100, 25, "49.00"},     // tier 1 57.00, maximum 49
                                           StockCase{400, 6.25, "57.00"},   // 2,500 is still tier 1
                                           StockCase{400, 6.3125, "49.36"}, // 2,525 is tier 2
                                           StockCase{1000, 25, "119.50"},   // tier 4
                                           StockCase{10, 10, "37.50"},      // raised to the overriding minimum
                                           StockCase{200, 1, "37.50"},      // a dollar takes the tiers
                                           StockCase{1000, 1, "60.00"},     // per-share minimum
                                           StockCase{5000, 0.5, "180.00"},  // low-priced, per-share minimum
                                           StockCase{50, 0.5, "37.75"},     // low-priced formula kept
                                           StockCase{2000, 300, "613.00"},  // tier 6
                                           StockCase{100, 0, "0.00"},       // no price: no formula applies
                                           StockCase{0, 25, "0.00"},        // no shares
                                           StockCase{0, 0.5, "0.00"},
                                           StockCase{500, 5.0009765625, "49.25"}, // between tiers 1 and 2: tier 2 wins
                                           // Every tier edge from both sides, a dollar and a share
                                           // away, where neither the minimum nor the maximum applies.
                                           StockCase{400, 5, "50.00"},     // 2,000: tier 1
                                           StockCase{399, 6.25, "56.91"},  // 2,493.75: tier 1
                                           StockCase{401, 6.25, "49.28"},  // 2,506.25: tier 2
                                           StockCase{400, 7, "50.60"},     // 2,800: tier 2
                                           StockCase{400, 14, "63.20"},    // 5,600: tier 2
                                           StockCase{399, 15, "64.93"},    // 5,985: tier 2
                                           StockCase{400, 15, "65.00"},    // 6,000 is still tier 2 (tier 3: 74.00)
                                           StockCase{401, 15, "74.04"},    // 6,015: tier 3
                                           StockCase{400, 16, "75.00"},    // 6,400: tier 3
                                           StockCase{1000, 21, "111.50"},  // 21,000: tier 3
                                           StockCase{998, 22, "113.89"},   // 21,956: tier 3
                                           StockCase{1000, 22, "114.00"},  // 22,000 is still tier 3 (tier 4: 114.40)
                                           StockCase{1001, 22, "114.44"},  // 22,022: tier 4
                                           StockCase{1000, 23, "116.10"},  // 23,000: tier 4
                                           StockCase{1000, 49, "160.30"},  // 49,000: tier 4
                                           StockCase{998, 50, "161.83"},   // 49,900: tier 4
                                           StockCase{1000, 50, "162.00"},  // 50,000 is still tier 4 (tier 5: 162.50)
                                           StockCase{1001, 50, "162.54"},  // 50,050: tier 5
                                           StockCase{1000, 51, "163.35"},  // 51,000: tier 5
                                           StockCase{2000, 249, "543.30"}, // 498,000: tier 5
                                           StockCase{1999, 250, "544.79"}, // 499,750: tier 5
                                           StockCase{2001, 250, "545.17"}, // 500,250: tier 6
                                           StockCase{2000, 251, "546.36"}, // 502,000: tier 6
                                           // Tiers 5 and 6 charge the same 545.00 at 500,000; with tier
                                           // 6's fixed charge at 215 the edge shows (tier 6: 555.00).
                                           StockCase{2000, 250, "545.00", 23, 215},
                                           StockCase{2001, 250, "555.17", 23, 215},
                                           // With tier 6 from 600,000, 550,000 is above tier 5's To:
                                           // tier 6 (579.00), not tier 5 (587.50).
                                           StockCase{2200, 250, "579.00", 21, 600000}));

// From $100,000 up a cost's double and its single differ by cents: 102,362
// shares at 96 9/16 cost 9,884,330.625, stored as 9,884,331, whose commission
// is 6,926.35 (the double's would be 6,926.34).
INSTANTIATE_TEST_SUITE_P(CostAsASingle, StockRuleTest, ::testing::Values(StockCase{102362, 96.5625, "6,926.35"}));

TEST(StockRuleTest, TierTestsAreStrictAndTheHigherTierWins)
{
    CommissionSchedule schedule = CommissionSchedule::Defaults();
    Trade trade;
    trade.NumShares = 200; // minimum 37.50, maximum 99: neither interferes
    trade.StkPrice = 12.5025f;
    // 2,500.50 matches tiers 1 (< 2501) and 2 (> 2500): tier 2's 49.25 wins over tier 1's 57.01.
    trade.StkCost = 2500.5f;
    EXPECT_EQ(Money(StockCommission(trade, schedule)), "49.25");
    // 2,501 is not below tier 2's From: tier 2 only.
    trade.StkCost = 2501;
    EXPECT_EQ(Money(StockCommission(trade, schedule)), "49.25");

    // An edited schedule with a gap leaves the principal without a tier: the
    // charge stays 0 and no minimum raises it.
    schedule.SetValue(5, 3000); // tier 1 only below 3,000
    schedule.SetValue(2, 4000); // tier 2 only above 4,000
    trade.StkCost = 3500;
    EXPECT_EQ(StockCommission(trade, schedule), 0.0f);
}

TEST(StockRuleTest, MaximumWinsOverMinimum)
{
    CommissionSchedule schedule = CommissionSchedule::Defaults();
    schedule.SetValue(39, 20); // maximum 20 for the first 100 shares, below the 37.50 minimum
    Trade trade;
    trade.NumShares = 10;
    trade.StkPrice = 10;
    trade.StkCost = 100;
    EXPECT_EQ(Money(StockCommission(trade, schedule)), "20.00");
}

struct OptionCase {
    double contracts;
    double premium;
    const char *commission;
    int key = 0; // a schedule value changed for the case, 0 for none
    double value = 0;
};

std::ostream &operator<<(std::ostream &os, const OptionCase &c)
{
    os << c.contracts << " " << c.premium;
    if (c.key != 0)
        os << ", Value" << c.key << " " << c.value;
    return os;
}

class OptionRuleTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionRuleTest, ChargesTheBrokersCommission)
{
    const OptionCase &c = GetParam();
    const CommissionSchedule schedule = ScheduleWith(c.key, c.value);
    Trade trade;
    trade.NumOpt = ToSingle(c.contracts);
    trade.Prem = ToSingle(c.premium);
    trade.OptPrem = ToSingle(double(trade.NumOpt) * 100 * trade.Prem);
    EXPECT_EQ(Money(OptionCommission(trade, schedule)), c.commission) << c;
    for (const auto &[way, lane] : InBatchLanes(trade, schedule))
        EXPECT_EQ(Money(lane.OptCom), c.commission) << c << ", batch " << way;
}

INSTANTIATE_TEST_SUITE_P(
    DefaultSchedule, OptionRuleTest,
    ::testing::Values(OptionCase{1, 2, "39.00"}, OptionCase{2, 1, "40.75"}, OptionCase{3, 1, "42.50"},
                      OptionCase{10, 2.5, "69.00"}, OptionCase{25, 1, "81.00"}, OptionCase{10, 5, "89.00"},
                      OptionCase{20, 6, "135.00"}, OptionCase{100, 10, "399.00"}, OptionCase{5, 0, "46.00"},
                      OptionCase{0, 0, "0.00"}, OptionCase{0, 5, "0.00"},
                      // Both tier edges from both sides, where neither the minimum
                      // nor the maximum applies.
                      OptionCase{9, 2.5, "65.00"},      // 2,250: tier 1
                      OptionCase{10, 2.4375, "68.00"},  // 2,437.50: tier 1
                      OptionCase{10, 2.5625, "69.50"},  // 2,562.50: tier 2
                      OptionCase{11, 2.5, "71.00"},     // 2,750: tier 2
                      OptionCase{19, 5, "125.00"},      // 9,500: tier 2
                      OptionCase{20, 4.9375, "128.00"}, // 9,875: tier 2
                      OptionCase{20, 5, "129.00"},      // 10,000: tier 2 (tier 3 the same)
                      OptionCase{21, 5, "130.50"},      // 10,500: tier 3
                      OptionCase{20, 5.5, "132.00"},    // 11,000: tier 3
                      // At both edges the two tiers charge the same with the
                      // defaults; a fixed charge raised by 10 makes them differ.
                      OptionCase{10, 2.5, "69.00", 31, 59},   // 2,500 is still tier 1 (tier 2: 79.00)
                      OptionCase{11, 2.5, "81.00", 31, 59},   // 2,750: tier 2
                      OptionCase{20, 5, "129.00", 34, 109},   // 10,000 is still tier 2 (tier 3: 139.00)
                      OptionCase{21, 5, "140.50", 34, 109})); // 10,500: tier 3

TEST(OptionRuleTest, MaximumCountsTwoContractsWhateverValue48Says)
{
    CommissionSchedule schedule = CommissionSchedule::Defaults();
    schedule.SetValue(48, 5);
    Trade trade;
    trade.NumOpt = 4;
    trade.Prem = 50;
    trade.OptPrem = 20000; // tier 3: 60 + 99 = 159, maximum 2 x 40 + 2 x 4 = 88
    EXPECT_EQ(Money(OptionCommission(trade, schedule)), "88.00");
}

struct PriceCase {
    const char *typed;
    const char *shown;
    double value;
    bool refocus;
};

std::ostream &operator<<(std::ostream &os, const PriceCase &c)
{
    return os << c.typed;
}

class SixteenthsTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(SixteenthsTest, RewritesDollarsAndSixteenths)
{
    const PriceCase &c = GetParam();
    const PriceReading reading = ReadSixteenths(c.typed);
    EXPECT_EQ(reading.BoxText(), c.shown) << '"' << c.typed << '"';
    EXPECT_FLOAT_EQ(reading.value, ToSingle(c.value)) << '"' << c.typed << '"';
    EXPECT_EQ(reading.refocus, c.refocus) << '"' << c.typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SixteenthsTest,
    ::testing::Values(PriceCase{"25.8", "25 1/2", 25.5, false}, PriceCase{"25", "25 ", 25, false},
                      PriceCase{".4", " 1/4", 0.25, false}, PriceCase{"25.0", "25 ", 25, false},
                      PriceCase{"25.", "25 ", 25, false}, PriceCase{"25.16", "25 ", 25, true},
                      PriceCase{"12.5", "12 5/16", 12.3125, false}, PriceCase{"12.05", "12 5/16", 12.3125, false},
                      PriceCase{"12.50", "12 ", 12, true}, PriceCase{" ", "  ", 0, false}, PriceCase{"", " ", 0, false},
                      PriceCase{"2.15", "2 15/16", 2.9375, false}, PriceCase{"2.1", "2 1/16", 2.0625, false},
                      PriceCase{"2.2", "2 1/8", 2.125, false}, PriceCase{"2.3", "2 3/16", 2.1875, false},
                      PriceCase{"2.6", "2 3/8", 2.375, false}, PriceCase{"2.10", "2 5/8", 2.625, false},
                      PriceCase{"2.12", "2 3/4", 2.75, false}, PriceCase{"2.14", "2 7/8", 2.875, false},
                      PriceCase{"1.2.3", "1 ", 1, false}, PriceCase{" 7.4", " 7 1/4", 7.25, false}));

TEST(SixteenthsTest, EveryCountHasItsReducedFraction)
{
    const char *expected[] = {" 1/16", " 1/8", " 3/16",  " 1/4", " 5/16",  " 3/8", " 7/16", " 1/2",
                              " 9/16", " 5/8", " 11/16", " 3/4", " 13/16", " 7/8", " 15/16"};
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(FractionText(n), expected[n - 1]);
        EXPECT_DOUBLE_EQ(FractionValue(n), n / 16.0);
    }
}

TEST(CalculateFiguresTest, FillsEveryResultOfTheTrade)
{
    Trade trade;
    trade.StkPrice = 25.5f;
    trade.Prem = 2.5f;
    CalculateFigures(trade, CommissionSchedule::Defaults(), "ACME", "100", "10");
    EXPECT_EQ(trade.CompName, "ACME");
    EXPECT_EQ(Money(trade.StkCost), "2,550.00");
    EXPECT_EQ(Money(trade.StkCom), "49.00");
    EXPECT_EQ(Money(trade.StkInv), "2,599.00");
    EXPECT_EQ(Money(trade.StkRet), "2,501.00");
    EXPECT_EQ(Money(trade.OptPrem), "2,500.00");
    EXPECT_EQ(Money(trade.OptCom), "69.00");
    EXPECT_EQ(Money(trade.OptInv), "2,569.00");
    EXPECT_EQ(Money(trade.OptRet), "2,431.00");
}

} // namespace
} // namespace zv
