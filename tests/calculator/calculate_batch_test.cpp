// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The batch arithmetic against the one-trade arithmetic: for every trade,
// every result must have the very bits CalculateResults gives it, whichever
// lane of a group the trade falls in and however the batch ends, on both the
// two-at-a-time and the four-at-a-time way.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/calculate_batch.h"
#include "calculator/calculate_trade.h"

namespace zv {
namespace {

uint32_t Bits(Single value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct Field {
    const char *name;
    Single Trade::*member;
};

const Field Fields[] = {
    {"NumShares", &Trade::NumShares}, {"StkPrice", &Trade::StkPrice}, {"NumOpt", &Trade::NumOpt},
    {"Prem", &Trade::Prem},           {"StkCost", &Trade::StkCost},   {"StkCom", &Trade::StkCom},
    {"StkInv", &Trade::StkInv},       {"StkRet", &Trade::StkRet},     {"OptPrem", &Trade::OptPrem},
    {"OptCom", &Trade::OptCom},       {"OptInv", &Trade::OptInv},     {"OptRet", &Trade::OptRet},
};

std::string Describe(const Trade &t)
{
    std::ostringstream out;
    out.precision(9);
    out << "shares " << t.NumShares << ", price " << t.StkPrice << ", contracts " << t.NumOpt << ", premium " << t.Prem;
    return out.str();
}

using BatchPath = std::function<void(Trade *, size_t, const CommissionSchedule &)>;

struct NamedPath {
    const char *name;
    BatchPath run;
};

// The ways there are to calculate a batch on this machine.
std::vector<NamedPath> Paths()
{
    std::vector<NamedPath> paths{{"CalculateBatch", CalculateBatch}, {"by twos", CalculateBatchByTwos}};
    Trade probe;
    if (CalculateBatchByFours(&probe, 1, CommissionSchedule::Defaults()))
        paths.push_back({"by fours", [](Trade *t, size_t n, const CommissionSchedule &s) {
                             ASSERT_TRUE(CalculateBatchByFours(t, n, s));
                         }});
    return paths;
}

// Runs each path on trades from each of the first four positions (so every
// trade passes through every lane and the groups end in every way) and
// compares every field of every trade with the one-trade arithmetic.
void ExpectSameAsOneByOne(const std::vector<Trade> &trades, const CommissionSchedule &schedule)
{
    std::vector<Trade> expected = trades;
    for (Trade &t : expected)
        CalculateResults(t, schedule);

    for (const NamedPath &path : Paths()) {
        for (size_t start = 0; start < 4 && start < trades.size(); ++start) {
            std::vector<Trade> batch = trades;
            path.run(batch.data() + start, batch.size() - start, schedule);
            int mismatches = 0;
            for (size_t i = start; i < batch.size(); ++i) {
                for (const Field &f : Fields) {
                    if (Bits(batch[i].*f.member) == Bits(expected[i].*f.member))
                        continue;
                    if (++mismatches <= 5)
                        ADD_FAILURE() << path.name << " from " << start << ", trade " << i << " ("
                                      << Describe(trades[i]) << "): " << f.name << " is " << batch[i].*f.member
                                      << " (bits " << std::hex << Bits(batch[i].*f.member) << "), not "
                                      << expected[i].*f.member << " (bits " << Bits(expected[i].*f.member) << ")"
                                      << std::dec;
                }
            }
            // Trades before the start are not the batch's and stay as they were.
            for (size_t i = 0; i < start; ++i)
                EXPECT_EQ(Bits(batch[i].StkCom), Bits(trades[i].StkCom)) << path.name << " wrote before its start";
            EXPECT_EQ(mismatches, 0) << path.name << " from " << start;
        }
    }
}

// Every pairing of a few counts with a few prices, and of a few contract
// counts with a few premiums, cycled against each other.
std::vector<Trade> Crossed(const std::vector<Single> &shares, const std::vector<Single> &prices,
                           const std::vector<Single> &contracts, const std::vector<Single> &premiums)
{
    std::vector<Trade> trades;
    const size_t stock = shares.size() * prices.size();
    const size_t option = contracts.size() * premiums.size();
    const size_t count = std::max(stock, option);
    for (size_t i = 0; i < count; ++i) {
        Trade t;
        const size_t s = i % stock, o = (i * 7) % option;
        t.NumShares = shares[s / prices.size()];
        t.StkPrice = prices[s % prices.size()];
        t.NumOpt = contracts[o / premiums.size()];
        t.Prem = premiums[o % premiums.size()];
        trades.push_back(t);
    }
    return trades;
}

// The value and its two neighbouring singles.
void AddAround(std::vector<Single> &list, Single value)
{
    list.push_back(std::nextafter(value, -INFINITY));
    list.push_back(value);
    list.push_back(std::nextafter(value, INFINITY));
}

TEST(CalculateBatchTest, EveryTierEdgeOfTheDefaultScheduleAsOneByOne)
{
    const CommissionSchedule s = CommissionSchedule::Defaults();
    // With one share the cost is the price itself, so prices at and beside
    // every boundary of the schedule put costs and premiums there too.
    std::vector<Single> prices = {0, -0.0f, 0.0625f, 0.5f, 0.9375f, 1, 6.25f, 6.3125f, 25, 99.9375f, 300};
    std::vector<Single> shares = {0, 1, 2, 10, 50, 99, 100, 101, 200, 400, 1000, 5000, 20000};
    std::vector<Single> contracts = {0, 1, 2, 2.5f, 3, 4, 10, 60, 1000};
    std::vector<Single> premiums = {0, 0.0625f, 0.5f, 1, 2.5f, 10, 25};
    for (int n = 1; n <= ScheduleSize; ++n) {
        AddAround(prices, s.Value(n));
        AddAround(shares, s.Value(n));
        AddAround(premiums, s.Value(n) / 100);
    }
    ExpectSameAsOneByOne(Crossed(shares, prices, contracts, premiums), s);
}

TEST(CalculateBatchTest, NumbersBeyondTheSingleRangeAsOneByOne)
{
    // Counts typed with 40 digits are infinite; infinity times a zero price is
    // not a number; products past the float range round to infinity, and
    // those just short of it to the largest float.
    const std::vector<Single> huge = {0,        1,         -1,  1e19f,   1.8e19f,      1e30f,    3.4e38f, FLT_MAX,
                                      INFINITY, -INFINITY, NAN, FLT_MIN, FLT_TRUE_MIN, -FLT_MAX, 1e-30f,  0.5f};
    ExpectSameAsOneByOne(Crossed(huge, huge, huge, huge), CommissionSchedule::Defaults());
}

TEST(CalculateBatchTest, RandomSchedulesAndTradesAsOneByOne)
{
    std::mt19937 random(19940117);
    // Schedules and trades as a user could type them, and some no user
    // would: negative and zero charges, limits in any order, fractions.
    auto value = [&random]() -> Single {
        switch (random() % 6) {
        case 0: return static_cast<Single>(random() % 100);
        case 1: return static_cast<Single>(random() % 1000000) / 100;
        case 2: return static_cast<Single>(random() % 200) / 1000;
        case 3: return -static_cast<Single>(random() % 5000) / 10;
        case 4: return 0;
        default: return std::ldexp(static_cast<Single>(random() % 65536), static_cast<int>(random() % 80) - 40);
        }
    };
    for (int round = 0; round < 40; ++round) {
        CommissionSchedule s;
        for (int n = 1; n <= ScheduleSize; ++n)
            s.SetValue(n, value());
        std::vector<Trade> trades(257);
        for (Trade &t : trades) {
            t.NumShares = static_cast<Single>(random() % 30000);
            t.StkPrice = random() % 4 ? static_cast<Single>(random() % 4800) / 16 : value();
            t.NumOpt = static_cast<Single>(random() % 100);
            t.Prem = random() % 4 ? static_cast<Single>(random() % 480) / 16 : value();
        }
        SCOPED_TRACE("schedule " + std::to_string(round));
        ExpectSameAsOneByOne(trades, s);
    }
}

TEST(CalculateBatchTest, AnEmptyBatchTouchesNothing)
{
    Trade t;
    t.StkCom = 123;
    for (const NamedPath &path : Paths()) {
        path.run(&t, 0, CommissionSchedule::Defaults());
        EXPECT_EQ(t.StkCom, 123) << path.name;
    }
}

} // namespace
} // namespace zv
