// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/schedule_table.h"

#include "core/val.h"

namespace zv {

namespace {

// A lambda without captures converts to the plain function pointer that ScheduleField::field
// holds. A pointer to member could not do this job, since it cannot name something nested such as
// stockTiers[0].from. The accessor is bound to no object: it yields the field of whichever
// schedule it is given.
#define Field(member) [](CommissionSchedule &s) -> Single & { return s.member; }

// Rows in key order. A value added later takes the next key, so that the
// keys of a stored settings file keep their meaning.
// clang-format off
const std::array<ScheduleField, ScheduleSize> Fields = {{
    {1, Field(stockTiers[0].from), "0", "#0", "Stock tier 1 From"},
    {2, Field(stockTiers[0].to), "2500", "###,##0", "Stock tier 1 To"},
    {3, Field(stockTiers[0].rate), ".014", ".00000", "Stock tier 1 Rate"},
    {4, Field(stockTiers[0].fixed), "22", "###,##0", "Stock tier 1 Fixed"},
    {5, Field(stockTiers[1].from), "2501", "###,##0", "Stock tier 2 From"},
    {6, Field(stockTiers[1].to), "6000", "###,##0", "Stock tier 2 To"},
    {7, Field(stockTiers[1].rate), ".0045", ".00000", "Stock tier 2 Rate"},
    {8, Field(stockTiers[1].fixed), "38", "###,##0", "Stock tier 2 Fixed"},
    {9, Field(stockTiers[2].from), "6001", "###,##0", "Stock tier 3 From"},
    {10, Field(stockTiers[2].to), "22000", "###,##0", "Stock tier 3 To"},
    {11, Field(stockTiers[2].rate), ".0025", ".00000", "Stock tier 3 Rate"},
    {12, Field(stockTiers[2].fixed), "59", "###,##0", "Stock tier 3 Fixed"},
    {13, Field(stockTiers[3].from), "22001", "###,##0", "Stock tier 4 From"},
    {14, Field(stockTiers[3].to), "50000", "###,##0", "Stock tier 4 To"},
    {15, Field(stockTiers[3].rate), ".0017", ".00000", "Stock tier 4 Rate"},
    {16, Field(stockTiers[3].fixed), "77", "###,##0", "Stock tier 4 Fixed"},
    {17, Field(stockTiers[4].from), "50001", "###,##0", "Stock tier 5 From"},
    {18, Field(stockTiers[4].to), "500000", "###,##0", "Stock tier 5 To"},
    {19, Field(stockTiers[4].rate), ".00085", ".00000", "Stock tier 5 Rate"},
    {20, Field(stockTiers[4].fixed), "120", "###,##0", "Stock tier 5 Fixed"},
    {21, Field(stockTop.from), "500001", "###,##0", "Stock tier 6 From"},
    {22, Field(stockTop.rate), ".00068", ".00000", "Stock tier 6 Rate"},
    {23, Field(stockTop.fixed), "205", "###,##0", "Stock tier 6 Fixed"},
    {24, Field(optionTiers[0].from), "0", "#0", "Option tier 1 From"},
    {25, Field(optionTiers[0].to), "2500", "#,##0", "Option tier 1 To"},
    {26, Field(optionTiers[0].rate), ".016", ".000", "Option tier 1 Rate"},
    {27, Field(optionTiers[0].fixed), "29", "#0", "Option tier 1 Fixed"},
    {28, Field(optionTiers[1].from), "2501", "##,##0", "Option tier 2 From"},
    {29, Field(optionTiers[1].to), "10000", "##,##0", "Option tier 2 To"},
    {30, Field(optionTiers[1].rate), ".008", ".000", "Option tier 2 Rate"},
    {31, Field(optionTiers[1].fixed), "49", "#0", "Option tier 2 Fixed"},
    {32, Field(optionTop.from), "10001", "##,##0", "Option tier 3 From"},
    {33, Field(optionTop.rate), ".003", ".000", "Option tier 3 Rate"},
    {34, Field(optionTop.fixed), "99", "##0", "Option tier 3 Fixed"},
    {35, Field(stockMinimum.perShare), ".06", ".00", "Stock minimum charge per share on the first shares"},
    {36, Field(stockMinimum.firstShares), "1000", "#,##0", "Stock minimum charge, number of first shares"},
    {37, Field(stockMinimum.perShareAfter), ".03", ".00", "Stock minimum charge per share thereafter"},
    {38, Field(stockMinimum.perTransaction), "37.50", "#0.00", "Overriding minimum charge per transaction"},
    {39, Field(stockMaximum.firstBand), "49", "#0", "Stock maximum commission for the first shares"},
    {40, Field(stockMaximum.firstShares), "100", "##0", "Stock maximum commission, number of first shares"},
    {41, Field(stockMaximum.perShareAfter), ".50", ".00", "Stock maximum commission per share thereafter"},
    {42, Field(optionMinimum.base), "37.25", "#0.00", "Option minimum charge"},
    {43, Field(optionMinimum.perContract), "1.75", "#.00", "Option minimum charge per contract"},
    {44, Field(optionMaximum.perContract), "40", "#0", "Option maximum charge per contract for the first contracts"},
    {45, Field(optionMaximum.perContractAfter), "4", "#0", "Option maximum charge per additional contract"},
    {46, Field(lowPrice.rate), ".03", ".00", "Stocks priced less than $1 Rate"},
    {47, Field(lowPrice.fixed), "37", "#0", "Stocks priced less than $1 Fixed per transaction"},
    {48, Field(optionMaximum.firstContracts), "2", "#0", "Option maximum charge, number of first contracts"},
}};
// clang-format on

#undef Field

// Every field of the schedule has its row: the schedule is nothing but its
// 48 values (the tests check that each row names a field of its own).
static_assert(sizeof(ScheduleOf<Single>) == ScheduleSize * sizeof(Single));

} // namespace

const std::array<ScheduleField, ScheduleSize> &ScheduleFields()
{
    // The table has static storage and its texts are literals, so the reference, and the string
    // views taken from its rows, stay valid for the whole run.
    return Fields;
}

const ScheduleField &FieldOfKey(int n)
{
    // The row is found by position, not by searching for the key, so row n - 1 must carry key n:
    // key 22 is row 21, stockTop.rate. The index is not checked; n must be 1 to 48.
    return Fields[static_cast<size_t>(n - 1)];
}

int KeyOf(const CommissionSchedule &schedule, const Single &member)
{
    // The accessor hands out the field; asking where it is changes nothing.
    auto &asked = const_cast<CommissionSchedule &>(schedule);
    // Addresses are compared, not numbers, because different fields can hold equal values: by
    // default keys 2 and 25 are both 2500. It follows that member must refer into this very
    // schedule; a copy of the value, or the same field of another schedule, matches no row.
    for (const ScheduleField &f : Fields) {
        if (&f.field(asked) == &member)
            return f.key;
    }
    // Keys start at 1, so 0 cannot be mistaken for one. A caller has to test for it before passing
    // the result to FieldOfKey, which needs a real key.
    return 0;
}

std::string_view DefaultText(int n)
{
    // Kept as text because the spelling counts when the defaults are saved: key 38 is "37.50",
    // which a trip through a number and NumberText would turn into " 37.5".
    return FieldOfKey(n).defaultText;
}

std::string_view DisplayFormat(int n)
{
    // The pattern belongs to the single value, not to its kind: stock tier rates show five
    // decimals, option tier rates three and the low price rate two.
    return FieldOfKey(n).format;
}

// Access goes through the table because key order is not the order of the members in memory:
// lowPrice is declared before stockMinimum but has keys 46 and 47, and
// optionMaximum.firstContracts, declared before perContractAfter, has key 48 against 45.
Single CommissionSchedule::Value(int n) const
{
    // The accessor hands out the field; reading through it changes nothing.
    return FieldOfKey(n).field(const_cast<CommissionSchedule &>(*this));
}

void CommissionSchedule::SetValue(int n, double v)
{
    // The double is narrowed to single precision here, so Value(n) may differ slightly from v:
    // .014 is kept as a nearby single, while 2500 is kept exactly.
    FieldOfKey(n).field(*this) = ToSingle(v);
}

std::array<Single, ScheduleSize> CommissionSchedule::Values() const
{
    std::array<Single, ScheduleSize> values{};
    // Copied value by value through the keys, since a block copy of the schedule would give member
    // order. Element 45 is Value46, lowPrice.rate.
    for (int n = 1; n <= ScheduleSize; ++n)
        values[static_cast<size_t>(n - 1)] = Value(n);
    return values;
}

CommissionSchedule CommissionSchedule::Defaults()
{
    CommissionSchedule schedule;
    // Each row writes a field of its own, so the order of the rows does not matter and no field is
    // left at zero by omission. The text takes the same route as in LoadSchedule, Val and then
    // ToSingle, so a key missing from the settings file yields the same number as here: "37.50"
    // becomes 37.5 both ways.
    for (const ScheduleField &f : Fields)
        f.field(schedule) = ToSingle(Val(f.defaultText));
    return schedule;
}

} // namespace zv
