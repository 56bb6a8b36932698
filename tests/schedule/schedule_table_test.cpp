// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/schedule_table.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

namespace zv::test {
namespace {

// Each key reaches a field of its own: writing key n as n and reading the
// schedule's memory back finds every number exactly once, and the named
// fields the rules read hold the keys the price list gives them.
TEST(ScheduleTable, EveryKeyIsItsOwnField)
{
    CommissionSchedule schedule;
    for (int n = 1; n <= ScheduleSize; ++n)
        schedule.SetValue(n, n);
    Single raw[ScheduleSize];
    static_assert(sizeof raw == sizeof(ScheduleOf<Single>));
    std::memcpy(raw, static_cast<const ScheduleOf<Single> *>(&schedule), sizeof raw);
    std::multiset<Single> seen(std::begin(raw), std::end(raw));
    for (int n = 1; n <= ScheduleSize; ++n) {
        EXPECT_EQ(seen.count(static_cast<Single>(n)), 1u) << "Value" << n;
        EXPECT_EQ(schedule.Value(n), static_cast<Single>(n));
        EXPECT_EQ(FieldOfKey(n).key, n);
    }

    struct Named {
        Single value;
        int key;
    };
    const Named named[] = {
        {schedule.stockTiers[0].from, 1},
        {schedule.stockTiers[0].to, 2},
        {schedule.stockTiers[2].rate, 11},
        {schedule.stockTiers[4].fixed, 20},
        {schedule.stockTop.from, 21},
        {schedule.stockTop.fixed, 23},
        {schedule.optionTiers[0].from, 24},
        {schedule.optionTiers[1].to, 29},
        {schedule.optionTop.rate, 33},
        {schedule.stockMinimum.perShare, 35},
        {schedule.stockMinimum.perTransaction, 38},
        {schedule.stockMaximum.firstBand, 39},
        {schedule.stockMaximum.perShareAfter, 41},
        {schedule.optionMinimum.base, 42},
        {schedule.optionMaximum.perContract, 44},
        {schedule.optionMaximum.perContractAfter, 45},
        {schedule.lowPrice.rate, 46},
        {schedule.lowPrice.fixed, 47},
        {schedule.optionMaximum.firstContracts, 48},
    };
    for (const Named &n : named)
        EXPECT_EQ(n.value, static_cast<Single>(n.key)) << "Value" << n.key;
}

// The editor's chains: Tab visits every box once, and Enter, followed from
// the first box, goes round all 48 before it comes back.
TEST(ScheduleTable, TabAndEnterChainsVisitEveryBoxOnce)
{
    std::set<int> tabPlaces;
    for (const ScheduleField &f : ScheduleFields())
        tabPlaces.insert(f.tabPosition);
    EXPECT_EQ(tabPlaces.size(), size_t(ScheduleSize));
    EXPECT_EQ(*tabPlaces.begin(), 1);
    EXPECT_EQ(*tabPlaces.rbegin(), ScheduleSize);

    std::set<int> visited;
    int n = 1;
    for (int step = 0; step < ScheduleSize; ++step) {
        EXPECT_TRUE(visited.insert(n).second) << "Text" << n << " reached twice";
        n = FieldOfKey(n).enterNext;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, ScheduleSize);
    }
    EXPECT_EQ(n, 1);
    EXPECT_EQ(visited.size(), size_t(ScheduleSize));
}

} // namespace
} // namespace zv::test
