// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The arithmetic of CalculateResults for a group of trades side by side, one
// trade to each lane of a vector of doubles: two lanes in SSE2 registers,
// four in AVX ones. The arithmetic itself is TradeArithmetic, the same code
// the one-trade calculation runs, here on the compiler's vector types; Ops
// gives the conversions between a register of doubles and one of floats,
// which the processor does in one instruction each. A choice is a lane mask
// instead of a branch, so a trade costs the same whichever tier it falls in.
//
// Each source file that includes this header gets its own private copy of
// everything in it (an unnamed namespace): the copies are built for
// different instruction sets and must never be merged by the linker.
#include <cstddef>
#include <utility>

#include "calculator/trade.h"
#include "calculator/trade_arithmetic.h"
#include "schedule/schedule_values.h"

namespace zv {
namespace {

// D is a register of doubles, one trade to a lane; F a register of floats
// whose first places hold the same lanes as singles. Ops::Narrow(D) gives an
// F, Ops::Widen(F) a D, each rounding or widening lane by lane.
template <class D, class F, class Ops>
struct BatchLanes {
    static constexpr int Lanes = sizeof(D) / sizeof(double);
    using Index = std::make_index_sequence<Lanes>;

    // The schedule's values as the arithmetic uses them, each in every lane.
    using Values = ScheduleOf<D>;

    static D Spread(double value)
    {
        D lanes;
        for (int i = 0; i < Lanes; ++i)
            lanes[i] = value;
        return lanes;
    }

    // The numbers of TradeArithmetic, a trade to a lane.
    struct Math {
        using Num = D;
        static D Widen(D value) { return value; }
        static D Constant(double value) { return Spread(value); }
        // Each lane as a single-precision store leaves it: rounded to
        // nearest, to an infinity past the float range (as ToSingle does).
        static D Round(D x) { return Ops::Widen(Ops::Narrow(x)); }
        template <class Mask>
        static Mask Both(Mask a, Mask b)
        {
            return a & b;
        }
        // The kept value is already a single, so rounding once after the
        // choice gives what rounding the chosen value alone would.
        template <class Mask>
        static D RoundedChoice(Mask test, D value, D kept)
        {
            return Round(test ? value : kept);
        }
    };
    using Arithmetic = TradeArithmetic<Math>;

    // The stored single of each lane. A result that is not a number is
    // stored as the one quiet NaN that ToSingle gives, whatever sign and
    // payload the arithmetic left on it.
    static F Store(D x)
    {
        const F single = Ops::Narrow(x);
        const F nan = F{} + __builtin_nanf("");
        return single != single ? nan : single;
    }

    // One field of each trade, lane by lane, and back.
    template <size_t... I>
    static D Load(const Trade *t, Single Trade::*field, std::index_sequence<I...>)
    {
        return Ops::Widen(F{(t[I].*field)...});
    }
    template <size_t... I>
    static void Put(Trade *t, Single Trade::*field, F value, std::index_sequence<I...>)
    {
        ((t[I].*field = value[I]), ...);
    }

    // Calculates trades t[0] .. t[Lanes - 1].
    static void Calculate(Trade *t, const Values &v)
    {
        const auto r = Arithmetic::Calculate(Load(t, &Trade::NumShares, Index{}), Load(t, &Trade::StkPrice, Index{}),
                                             Load(t, &Trade::NumOpt, Index{}), Load(t, &Trade::Prem, Index{}), v);
        Put(t, &Trade::StkCost, Store(r.stkCost), Index{});
        Put(t, &Trade::StkCom, Store(r.stkCom), Index{});
        Put(t, &Trade::StkInv, Store(r.stkInv), Index{});
        Put(t, &Trade::StkRet, Store(r.stkRet), Index{});
        Put(t, &Trade::OptPrem, Store(r.optPrem), Index{});
        Put(t, &Trade::OptCom, Store(r.optCom), Index{});
        Put(t, &Trade::OptInv, Store(r.optInv), Index{});
        Put(t, &Trade::OptRet, Store(r.optRet), Index{});
    }

    // Calculates as many whole groups of Lanes trades as count holds and
    // returns how many trades that was.
    static size_t CalculateGroups(Trade *trades, size_t count, const CommissionSchedule &schedule)
    {
        const Values v = schedule.Map<D>([](Single value) { return Spread(value); });
        size_t done = 0;
        for (; done + Lanes <= count; done += Lanes)
            Calculate(trades + done, v);
        return done;
    }
};

} // namespace
} // namespace zv
