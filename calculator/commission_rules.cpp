// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "calculator/commission_rules.h"

#include "calculator/scalar_math.h"
#include "calculator/trade_arithmetic.h"

namespace zv {

using OneTrade = TradeArithmetic<ScalarMath>;

Single StockCommission(const Trade &trade, const CommissionSchedule &s)
{
    // Starts from the StkCost already stored in the trade, rounded to a single, so the cost has to
    // be filled in first.
    return ToSingle(OneTrade::StockCommission(trade.NumShares, trade.StkPrice, trade.StkCost, s));
}

Single OptionCommission(const Trade &trade, const CommissionSchedule &s)
{
    // OptPrem likewise has to be up to date before this call.
    return ToSingle(OneTrade::OptionCommission(trade.NumOpt, trade.OptPrem, s));
}

} // namespace zv
