// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/schedule_table.h"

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

// KeyOf finds each value's key from its field, and nothing from outside
// the schedule.
TEST(ScheduleTable, KeyOfFindsEachFieldsKey)
{
    CommissionSchedule schedule;
    for (const ScheduleField &f : ScheduleFields())
        EXPECT_EQ(KeyOf(schedule, f.field(schedule)), f.key);
    EXPECT_EQ(KeyOf(schedule, schedule.optionMaximum.firstContracts), 48);
    EXPECT_EQ(KeyOf(schedule, schedule.stockTop.rate), 22);
    const CommissionSchedule other;
    EXPECT_EQ(KeyOf(schedule, other.stockTop.rate), 0);
    const Single outside = 0;
    EXPECT_EQ(KeyOf(schedule, outside), 0);
}

} // namespace
} // namespace zv::test
