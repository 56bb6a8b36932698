// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// CommissionSchedule: the broker's price list, as the rules read it: stock
// and option tiers, the rule for stocks under a dollar, and the minimum and
// maximum charges. The settings file and the editor know each value by its
// key number (Value1 .. Value48); schedule/schedule_table.h maps each field to
// that number, its default text, display format and spoken name, and the
// editor places its box (schedule/configure_layout.h).
#include <array>
#include <cstddef>

#include "core/single.h"

namespace zv {

// A band of the principal with its charge: principal x rate + fixed. A tier
// applies above the previous tier's To and below the next tier's From.
template <class Number>
struct Tier {
    Number from{}, to{}, rate{}, fixed{};
};
// The highest tier has no To.
template <class Number>
struct TopTier {
    Number from{}, rate{}, fixed{};
};

// The schedule's values as numbers of one kind: singles as stored, or a
// vector register of doubles, each value in every lane, for the batch.
template <class Number>
struct ScheduleOf {
    static constexpr size_t StockTierCount = 5; // below the top tier
    static constexpr size_t OptionTierCount = 2;

    std::array<Tier<Number>, StockTierCount> stockTiers{};
    TopTier<Number> stockTop{};
    std::array<Tier<Number>, OptionTierCount> optionTiers{};
    TopTier<Number> optionTop{};

    // Stocks priced under one dollar: principal x rate + fixed.
    struct {
        Number rate{}, fixed{};
    } lowPrice;
    // Stock minimum: perShare on the first firstShares shares, perShareAfter
    // on the rest, and never less than perTransaction.
    struct {
        Number perShare{}, firstShares{}, perShareAfter{}, perTransaction{};
    } stockMinimum;
    // Stock maximum: firstShares shares for firstBand dollars, then
    // perShareAfter a share.
    struct {
        Number firstBand{}, firstShares{}, perShareAfter{};
    } stockMaximum;
    // Option minimum: base plus perContract a contract.
    struct {
        Number base{}, perContract{};
    } optionMinimum;
    // Option maximum: perContract for each of the first firstContracts
    // contracts (the rule counts a fixed two), perContractAfter thereafter.
    struct {
        Number perContract{}, firstContracts{}, perContractAfter{};
    } optionMaximum;

    // The same schedule with every value passed through convert.
    template <class To, class Convert>
    ScheduleOf<To> Map(Convert convert) const
    {
        ScheduleOf<To> out;
        auto tier = [&](const Tier<Number> &t) {
            return Tier<To>{convert(t.from), convert(t.to), convert(t.rate), convert(t.fixed)};
        };
        auto top = [&](const TopTier<Number> &t) {
            return TopTier<To>{convert(t.from), convert(t.rate), convert(t.fixed)};
        };
        for (size_t i = 0; i < StockTierCount; ++i)
            out.stockTiers[i] = tier(stockTiers[i]);
        out.stockTop = top(stockTop);
        for (size_t i = 0; i < OptionTierCount; ++i)
            out.optionTiers[i] = tier(optionTiers[i]);
        out.optionTop = top(optionTop);
        out.lowPrice = {convert(lowPrice.rate), convert(lowPrice.fixed)};
        out.stockMinimum = {convert(stockMinimum.perShare), convert(stockMinimum.firstShares),
                            convert(stockMinimum.perShareAfter), convert(stockMinimum.perTransaction)};
        out.stockMaximum = {convert(stockMaximum.firstBand), convert(stockMaximum.firstShares),
                            convert(stockMaximum.perShareAfter)};
        out.optionMinimum = {convert(optionMinimum.base), convert(optionMinimum.perContract)};
        out.optionMaximum = {convert(optionMaximum.perContract), convert(optionMaximum.firstContracts),
                             convert(optionMaximum.perContractAfter)};
        return out;
    }
};

// The number of values, and of Value keys in the settings file.
constexpr int ScheduleSize = 48;

struct CommissionSchedule : ScheduleOf<Single> {
    // The value whose key is Value n, n = 1 .. 48.
    Single Value(int n) const;
    void SetValue(int n, double v);
    // Every value in key order, Value1 first.
    std::array<Single, ScheduleSize> Values() const;

    // A schedule whose every value is the number its default text reads as.
    static CommissionSchedule Defaults();
};

} // namespace zv
