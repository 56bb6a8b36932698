#include "calculator/commission_rules.h"

namespace zv {

Single StockCommission(const Trade &trade, const CommissionSchedule &s)
{
    const double shares = trade.NumShares;
    const double price = trade.StkPrice;
    const double cost = trade.StkCost;
    auto v = [&s](int n) { return static_cast<double>(s.Value(n)); };

    Single com = 0;
    if (price > 0 && price < 1)
        com = ToSingle(v(46) * cost + v(47));

    if (price >= 1) {
        // Every tier whose test matches replaces the charge: the highest wins.
        if (cost < v(5))
            com = ToSingle(v(3) * cost + v(4));
        if (cost > v(2) && cost < v(9))
            com = ToSingle(v(7) * cost + v(8));
        if (cost > v(6) && cost < v(13))
            com = ToSingle(v(11) * cost + v(12));
        if (cost > v(10) && cost < v(17))
            com = ToSingle(v(15) * cost + v(16));
        if (cost > v(14) && cost < v(21))
            com = ToSingle(v(19) * cost + v(20));
        if (cost > v(18))
            com = ToSingle(v(22) * cost + v(23));
    }

    double minCom;
    if (shares <= v(36))
        minCom = shares * v(35);
    else
        minCom = (shares - v(36)) * v(37) + v(36) * v(35);
    if (minCom < v(38))
        minCom = v(38);
    if (com > 0 && com < minCom)
        com = ToSingle(minCom);

    double maxCom;
    if (shares < v(40))
        maxCom = v(39);
    else
        maxCom = (shares - v(40)) * v(41) + v(39);
    if (com > maxCom)
        com = ToSingle(maxCom);

    if (shares == 0)
        com = 0;
    return com;
}

Single OptionCommission(const Trade &trade, const CommissionSchedule &s)
{
    const double contracts = trade.NumOpt;
    const double premiums = trade.OptPrem;
    auto v = [&s](int n) { return static_cast<double>(s.Value(n)); };

    Single com = 0;
    if (premiums < v(28))
        com = ToSingle(premiums * v(26) + v(27));
    if (premiums > v(25) && premiums < v(32))
        com = ToSingle(premiums * v(30) + v(31));
    if (premiums > v(29))
        com = ToSingle(premiums * v(33) + v(34));

    const double minimum = contracts * v(43) + v(42);
    if (com < minimum)
        com = ToSingle(minimum);

    double optMax = 0;
    if (contracts < 3)
        optMax = contracts * v(44);
    if (contracts > 2)
        optMax = (contracts - 2) * v(45) + v(44) * 2;
    if (com > optMax)
        com = ToSingle(optMax);
    return com;
}

} // namespace zv
