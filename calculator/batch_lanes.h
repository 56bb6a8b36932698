#pragma once
// The arithmetic of CalculateResults for a group of trades side by side, one
// trade to each lane of a vector of doubles: two lanes in SSE2 registers,
// four in AVX ones. The arithmetic is written once with the compiler's vector
// operators; Ops gives the conversions between a register of doubles and one
// of floats, which the processor does in one instruction each.
//
// The rules' arithmetic is done in double and every store rounded to single,
// exactly as in the one-trade code. A choice is a lane mask instead of a
// branch, so a trade costs the same whichever tier it falls in. Comparisons
// of vector lanes are ordered, as C++ comparisons are: false when either side
// is not a number.
//
// Each source file that includes this header gets its own private copy of
// everything in it (an unnamed namespace): the copies are built for
// different instruction sets and must never be merged by the linker.
#include <cstddef>
#include <utility>

#include "calculator/trade.h"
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

    // The schedule's values as the rules use them, Value N in every lane of v[N].
    struct Values {
        D v[ScheduleSize + 1];
        explicit Values(const Single *values)
        {
            v[0] = Spread(0.0);
            for (int n = 1; n <= ScheduleSize; ++n)
                v[n] = Spread(values[n - 1]);
        }
        const D &operator()(int n) const { return v[n]; }
    };

    static D Spread(double value)
    {
        D lanes;
        for (int i = 0; i < Lanes; ++i)
            lanes[i] = value;
        return lanes;
    }

    // Each lane as a single-precision store leaves it: rounded to nearest,
    // to an infinity past the float range (as ToSingle does).
    static D Round(D x) { return Ops::Widen(Ops::Narrow(x)); }

    // A choice between a new value and an earlier result needs no rounding of
    // its own: the earlier result is already a single, so rounding once after
    // the choice gives what rounding each candidate before it would.
    static D Stock(D shares, D price, D cost, const Values &v)
    {
        const D zero = Spread(0.0);
        const D one = Spread(1.0);

        // Every tier whose test matches replaces the charge: the highest wins.
        D tiered = cost < v(5) ? v(3) * cost + v(4) : zero;
        tiered = ((cost > v(2)) & (cost < v(9))) ? v(7) * cost + v(8) : tiered;
        tiered = ((cost > v(6)) & (cost < v(13))) ? v(11) * cost + v(12) : tiered;
        tiered = ((cost > v(10)) & (cost < v(17))) ? v(15) * cost + v(16) : tiered;
        tiered = ((cost > v(14)) & (cost < v(21))) ? v(19) * cost + v(20) : tiered;
        tiered = cost > v(18) ? v(22) * cost + v(23) : tiered;
        // Under a dollar the low-price formula; no price at all, no charge.
        const D low = ((price > zero) & (price < one)) ? v(46) * cost + v(47) : zero;
        D com = Round(price >= one ? tiered : low);

        D minCom = shares <= v(36) ? shares * v(35) : (shares - v(36)) * v(37) + v(36) * v(35);
        minCom = minCom < v(38) ? v(38) : minCom;
        com = Round(((com > zero) & (com < minCom)) ? minCom : com);

        const D maxCom = shares < v(40) ? v(39) : (shares - v(40)) * v(41) + v(39);
        com = Round(com > maxCom ? maxCom : com);

        return shares == zero ? zero : com;
    }

    static D Option(D contracts, D premiums, const Values &v)
    {
        D com = premiums < v(28) ? premiums * v(26) + v(27) : Spread(0.0);
        com = ((premiums > v(25)) & (premiums < v(32))) ? premiums * v(30) + v(31) : com;
        com = Round(premiums > v(29) ? premiums * v(33) + v(34) : com);

        const D minimum = contracts * v(43) + v(42);
        com = Round(com < minimum ? minimum : com);

        // Fewer than three contracts, more than two, or neither (not a number).
        const D two = Spread(2.0);
        D optMax = contracts < Spread(3.0) ? contracts * v(44) : Spread(0.0);
        optMax = contracts > two ? (contracts - two) * v(45) + v(44) * two : optMax;
        return Round(com > optMax ? optMax : com);
    }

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
        const D shares = Load(t, &Trade::NumShares, Index{});
        const D price = Load(t, &Trade::StkPrice, Index{});
        const D contracts = Load(t, &Trade::NumOpt, Index{});
        const D prem = Load(t, &Trade::Prem, Index{});
        const D cost = Round(shares * price);
        const D premiums = Round(contracts * Spread(100.0) * prem);
        const D stockCom = Stock(shares, price, cost, v);
        const D optionCom = Option(contracts, premiums, v);

        Put(t, &Trade::StkCost, Store(cost), Index{});
        Put(t, &Trade::StkCom, Store(stockCom), Index{});
        Put(t, &Trade::StkInv, Store(cost + stockCom), Index{});
        Put(t, &Trade::StkRet, Store(cost - stockCom), Index{});
        Put(t, &Trade::OptPrem, Store(premiums), Index{});
        Put(t, &Trade::OptCom, Store(optionCom), Index{});
        Put(t, &Trade::OptInv, Store(premiums + optionCom), Index{});
        Put(t, &Trade::OptRet, Store(premiums - optionCom), Index{});
    }

    // Calculates as many whole groups of Lanes trades as count holds and
    // returns how many trades that was.
    static size_t CalculateGroups(Trade *trades, size_t count, const Single *values)
    {
        const Values v(values);
        size_t done = 0;
        for (; done + Lanes <= count; done += Lanes)
            Calculate(trades + done, v);
        return done;
    }
};

} // namespace
} // namespace zv
