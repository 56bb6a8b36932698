// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The arithmetic of a trade, written once for every way it is calculated:
// one trade at a time in doubles (the window, zvquote's one-trade mode) and
// several trades side by side in vector registers (zvquote's batch).
//
// M is the kind of number: M::Num is a double or a vector of doubles, one
// trade to a lane; M::Widen gives the Num of a stored schedule value (a
// single, or a value already spread over the lanes); M::Constant a number
// in every lane; M::Round each lane as a single-precision store leaves it;
// M::RoundedChoice(test, value, kept) the value rounded where the test holds
// and else the kept value, which is already a single; M::Both(a, b) the
// tests a and b together.
// Every store of the rules is rounded to single, every step between done in
// double. A choice is written as a selection, `test ? a : b`, which is a
// branch for a double and a lane mask for a vector, so both forms make the
// same choices; comparisons are false when either side is not a number.
#include <array>
#include <cstddef>

#include "schedule/schedule_values.h"

namespace zv {

template <class M>
struct TradeArithmetic {
    using N = typename M::Num;

    // The charge of the tier the principal falls in: each tier applies
    // above the previous tier's To and below the next tier's From, and every
    // tier whose test matches replaces the charge, so the highest wins. No
    // tier at all (a gap, or not a number) leaves no charge.
    template <class S, size_t K>
    static N TierCharge(N principal, const std::array<Tier<S>, K> &tiers, const TopTier<S> &top)
    {
        static_assert(K >= 1);
        const N zero = M::Constant(0.0);
        N com = principal < M::Widen(Below(tiers, top, 0)) ? Charge(principal, tiers[0]) : zero;
        com = MiddleTiers(principal, tiers, top, com, std::make_index_sequence<K - 1>{});
        return principal > M::Widen(tiers[K - 1].to) ? Charge(principal, top) : com;
    }

    // Tiers 2 .. K, each over the one before, unrolled.
    template <class S, size_t K, size_t... I>
    static N MiddleTiers(N principal, const std::array<Tier<S>, K> &tiers, const TopTier<S> &top, N com,
                         std::index_sequence<I...>)
    {
        ((com = M::Both(principal > M::Widen(tiers[I].to), principal < M::Widen(Below(tiers, top, I + 1)))
              ? Charge(principal, tiers[I + 1])
              : com),
         ...);
        return com;
    }

    // The From of the tier after tier k.
    template <class S, size_t K>
    static const S &Below(const std::array<Tier<S>, K> &tiers, const TopTier<S> &top, size_t k)
    {
        return k + 1 < K ? tiers[k + 1].from : top.from;
    }

    template <class T>
    static N Charge(N principal, const T &tier)
    {
        return principal * M::Widen(tier.rate) + M::Widen(tier.fixed);
    }

    // The stock commission of shares at price, cost being their principal.
    template <class S>
    static N StockCommission(N shares, N price, N cost, const ScheduleOf<S> &s)
    {
        const N zero = M::Constant(0.0);
        const N one = M::Constant(1.0);

        // A dollar and over by the tiers, under a dollar by the low-price
        // formula, no price at all no charge. (Written as one selection, so
        // that one trade at a time works out only the branch it takes.)
        N com = M::Round(price >= one ? TierCharge(cost, s.stockTiers, s.stockTop)
                             : M::Both(price > zero, price < one)
                             ? M::Widen(s.lowPrice.rate) * cost + M::Widen(s.lowPrice.fixed)
                             : zero);

        const auto &minimum = s.stockMinimum;
        const N firstShares = M::Widen(minimum.firstShares);
        const N perShare = M::Widen(minimum.perShare);
        N minCom = shares <= firstShares
            ? shares * perShare
            : (shares - firstShares) * M::Widen(minimum.perShareAfter) + firstShares * perShare;
        minCom = minCom < M::Widen(minimum.perTransaction) ? M::Widen(minimum.perTransaction) : minCom;
        com = M::RoundedChoice(M::Both(com > zero, com < minCom), minCom, com);

        const auto &maximum = s.stockMaximum;
        const N maxShares = M::Widen(maximum.firstShares);
        const N maxCom = shares < maxShares
            ? M::Widen(maximum.firstBand)
            : (shares - maxShares) * M::Widen(maximum.perShareAfter) + M::Widen(maximum.firstBand);
        com = M::RoundedChoice(com > maxCom, maxCom, com);

        return shares == zero ? zero : com;
    }

    // The option commission of contracts whose premiums are the principal.
    // The maximum counts a fixed two first contracts.
    template <class S>
    static N OptionCommission(N contracts, N premiums, const ScheduleOf<S> &s)
    {
        N com = M::Round(TierCharge(premiums, s.optionTiers, s.optionTop));

        const N minimum = contracts * M::Widen(s.optionMinimum.perContract) + M::Widen(s.optionMinimum.base);
        com = M::RoundedChoice(com < minimum, minimum, com);

        // Fewer than three contracts, more than two, or neither (not a number).
        const N two = M::Constant(2.0);
        const N perContract = M::Widen(s.optionMaximum.perContract);
        N optMax = contracts < M::Constant(3.0) ? contracts * perContract : M::Constant(0.0);
        optMax = contracts > two ? (contracts - two) * M::Widen(s.optionMaximum.perContractAfter) + perContract * two
                                 : optMax;
        return M::RoundedChoice(com > optMax, optMax, com);
    }

    // The eight results of a trade, each as its single-precision store will
    // hold it once rounded.
    struct Results {
        N stkCost, stkCom, stkInv, stkRet, optPrem, optCom, optInv, optRet;
    };

    template <class S>
    static Results Calculate(N shares, N price, N contracts, N prem, const ScheduleOf<S> &s)
    {
        Results r;
        r.stkCost = M::Round(shares * price);
        r.optPrem = M::Round(contracts * M::Constant(100.0) * prem);
        r.stkCom = StockCommission(shares, price, r.stkCost, s);
        r.optCom = OptionCommission(contracts, r.optPrem, s);
        r.stkInv = r.stkCost + r.stkCom;
        r.stkRet = r.stkCost - r.stkCom;
        r.optInv = r.optPrem + r.optCom;
        r.optRet = r.optPrem - r.optCom;
        return r;
    }
};

} // namespace zv
