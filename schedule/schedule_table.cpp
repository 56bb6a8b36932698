// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/schedule_table.h"

#include "core/val.h"

namespace zv {

namespace {

#define Field(member) [](CommissionSchedule &s) -> Single & { return s.member; }

// Rows in key order. Boxes in the table rows (840 to 2640) and in the 3480
// row are 285 twips high, the others 255. Enter moves on in key order except
// around the option-maximum line (44, 48, 45, 46, 47, then back to 1); Tab
// takes the right-hand column (46, 47) before the minimum and maximum lines.
// clang-format off
const std::array<ScheduleField, ScheduleSize> Fields = {{
    {1, Field(stockTiers[0].from), "0", "#0", "Stock tier 1 From",
     {360, 840, 735, 285}, 2, 1},
    {2, Field(stockTiers[0].to), "2500", "###,##0", "Stock tier 1 To",
     {1440, 840, 735, 285}, 3, 2},
    {3, Field(stockTiers[0].rate), ".014", ".00000", "Stock tier 1 Rate",
     {2400, 840, 615, 285}, 4, 3},
    {4, Field(stockTiers[0].fixed), "22", "###,##0", "Stock tier 1 Fixed",
     {4320, 840, 375, 285}, 5, 4},
    {5, Field(stockTiers[1].from), "2501", "###,##0", "Stock tier 2 From",
     {360, 1200, 735, 285}, 6, 5},
    {6, Field(stockTiers[1].to), "6000", "###,##0", "Stock tier 2 To",
     {1440, 1200, 735, 285}, 7, 6},
    {7, Field(stockTiers[1].rate), ".0045", ".00000", "Stock tier 2 Rate",
     {2400, 1200, 615, 285}, 8, 7},
    {8, Field(stockTiers[1].fixed), "38", "###,##0", "Stock tier 2 Fixed",
     {4320, 1200, 375, 285}, 9, 8},
    {9, Field(stockTiers[2].from), "6001", "###,##0", "Stock tier 3 From",
     {360, 1560, 735, 285}, 10, 9},
    {10, Field(stockTiers[2].to), "22000", "###,##0", "Stock tier 3 To",
     {1440, 1560, 735, 285}, 11, 10},
    {11, Field(stockTiers[2].rate), ".0025", ".00000", "Stock tier 3 Rate",
     {2400, 1560, 615, 285}, 12, 11},
    {12, Field(stockTiers[2].fixed), "59", "###,##0", "Stock tier 3 Fixed",
     {4320, 1560, 375, 285}, 13, 12},
    {13, Field(stockTiers[3].from), "22001", "###,##0", "Stock tier 4 From",
     {360, 1920, 735, 285}, 14, 13},
    {14, Field(stockTiers[3].to), "50000", "###,##0", "Stock tier 4 To",
     {1440, 1920, 735, 285}, 15, 14},
    {15, Field(stockTiers[3].rate), ".0017", ".00000", "Stock tier 4 Rate",
     {2400, 1920, 615, 285}, 16, 15},
    {16, Field(stockTiers[3].fixed), "77", "###,##0", "Stock tier 4 Fixed",
     {4320, 1920, 375, 285}, 17, 16},
    {17, Field(stockTiers[4].from), "50001", "###,##0", "Stock tier 5 From",
     {360, 2280, 735, 285}, 18, 17},
    {18, Field(stockTiers[4].to), "500000", "###,##0", "Stock tier 5 To",
     {1440, 2280, 735, 285}, 19, 18},
    {19, Field(stockTiers[4].rate), ".00085", ".00000", "Stock tier 5 Rate",
     {2400, 2280, 615, 285}, 20, 19},
    {20, Field(stockTiers[4].fixed), "120", "###,##0", "Stock tier 5 Fixed",
     {4320, 2280, 375, 285}, 21, 20},
    {21, Field(stockTop.from), "500001", "###,##0", "Stock tier 6 From",
     {360, 2640, 735, 285}, 22, 21},
    {22, Field(stockTop.rate), ".00068", ".00000", "Stock tier 6 Rate",
     {2400, 2640, 615, 285}, 23, 22},
    {23, Field(stockTop.fixed), "205", "###,##0", "Stock tier 6 Fixed",
     {4320, 2640, 375, 285}, 24, 23},
    {24, Field(optionTiers[0].from), "0", "#0", "Option tier 1 From",
     {5160, 840, 615, 285}, 25, 24},
    {25, Field(optionTiers[0].to), "2500", "#,##0", "Option tier 1 To",
     {6120, 840, 615, 285}, 26, 25},
    {26, Field(optionTiers[0].rate), ".016", ".000", "Option tier 1 Rate",
     {7080, 840, 495, 285}, 27, 26},
    {27, Field(optionTiers[0].fixed), "29", "#0", "Option tier 1 Fixed",
     {8880, 840, 375, 285}, 28, 27},
    {28, Field(optionTiers[1].from), "2501", "##,##0", "Option tier 2 From",
     {5160, 1200, 615, 285}, 29, 28},
    {29, Field(optionTiers[1].to), "10000", "##,##0", "Option tier 2 To",
     {6120, 1200, 615, 285}, 30, 29},
    {30, Field(optionTiers[1].rate), ".008", ".000", "Option tier 2 Rate",
     {7080, 1200, 495, 285}, 31, 30},
    {31, Field(optionTiers[1].fixed), "49", "#0", "Option tier 2 Fixed",
     {8880, 1200, 375, 285}, 32, 31},
    {32, Field(optionTop.from), "10001", "##,##0", "Option tier 3 From",
     {5160, 1560, 615, 285}, 33, 32},
    {33, Field(optionTop.rate), ".003", ".000", "Option tier 3 Rate",
     {7080, 1560, 495, 285}, 34, 33},
    {34, Field(optionTop.fixed), "99", "##0", "Option tier 3 Fixed",
     {8880, 1560, 375, 285}, 35, 34},
    {35, Field(stockMinimum.perShare), ".06", ".00", "Stock minimum charge per share on the first shares",
     {1920, 3480, 735, 285}, 36, 37},
    {36, Field(stockMinimum.firstShares), "1000", "#,##0", "Stock minimum charge, number of first shares",
     {4320, 3480, 615, 285}, 37, 38},
    {37, Field(stockMinimum.perShareAfter), ".03", ".00", "Stock minimum charge per share thereafter",
     {6120, 3480, 615, 285}, 38, 39},
    {38, Field(stockMinimum.perTransaction), "37.50", "#0.00", "Overriding minimum charge per transaction",
     {5520, 3720, 615, 255}, 39, 40},
    {39, Field(stockMaximum.firstBand), "49", "#0", "Stock maximum commission for the first shares",
     {2400, 4080, 495, 255}, 40, 41},
    {40, Field(stockMaximum.firstShares), "100", "##0", "Stock maximum commission, number of first shares",
     {3840, 4080, 495, 255}, 41, 42},
    {41, Field(stockMaximum.perShareAfter), ".50", ".00", "Stock maximum commission per share thereafter",
     {5520, 4080, 495, 255}, 42, 43},
    {42, Field(optionMinimum.base), "37.25", "#0.00", "Option minimum charge",
     {1920, 4920, 495, 255}, 43, 44},
    {43, Field(optionMinimum.perContract), "1.75", "#.00", "Option minimum charge per contract",
     {3120, 4920, 615, 255}, 44, 45},
    {44, Field(optionMaximum.perContract), "40", "#0", "Option maximum charge per contract for the first contracts",
     {2040, 5280, 495, 255}, 48, 46},
    {45, Field(optionMaximum.perContractAfter), "4", "#0", "Option maximum charge per additional contract",
     {6000, 5280, 375, 255}, 46, 47},
    {46, Field(lowPrice.rate), ".03", ".00", "Stocks priced less than $1 Rate",
     {5280, 2400, 495, 285}, 47, 35},
    {47, Field(lowPrice.fixed), "37", "#0", "Stocks priced less than $1 Fixed per transaction",
     {7080, 2400, 615, 285}, 1, 36},
    {48, Field(optionMaximum.firstContracts), "2", "#0", "Option maximum charge, number of first contracts",
     {4080, 5280, 495, 255}, 45, 48},
}};
// clang-format on

#undef Field

// Every field of the schedule has its row: the schedule is nothing but its
// 48 values (the tests check that each row names a field of its own).
static_assert(sizeof(ScheduleOf<Single>) == ScheduleSize * sizeof(Single));

} // namespace

const std::array<ScheduleField, ScheduleSize> &ScheduleFields()
{
    return Fields;
}

const ScheduleField &FieldOfKey(int n)
{
    return Fields[static_cast<size_t>(n - 1)];
}

std::string_view DefaultText(int n)
{
    return FieldOfKey(n).defaultText;
}

std::string_view DisplayFormat(int n)
{
    return FieldOfKey(n).format;
}

Single CommissionSchedule::Value(int n) const
{
    // The accessor hands out the field; reading through it changes nothing.
    return FieldOfKey(n).field(const_cast<CommissionSchedule &>(*this));
}

void CommissionSchedule::SetValue(int n, double v)
{
    FieldOfKey(n).field(*this) = ToSingle(v);
}

std::array<Single, ScheduleSize> CommissionSchedule::Values() const
{
    std::array<Single, ScheduleSize> values{};
    for (int n = 1; n <= ScheduleSize; ++n)
        values[static_cast<size_t>(n - 1)] = Value(n);
    return values;
}

CommissionSchedule CommissionSchedule::Defaults()
{
    CommissionSchedule schedule;
    for (const ScheduleField &f : Fields)
        f.field(schedule) = ToSingle(Val(f.defaultText));
    return schedule;
}

} // namespace zv
