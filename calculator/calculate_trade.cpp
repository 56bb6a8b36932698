// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "calculator/calculate_trade.h"

#include "calculator/scalar_math.h"
#include "calculator/trade_arithmetic.h"
#include "core/val.h"

namespace zv {

void ReadFigures(Trade &t, std::string_view compName, std::string_view numSharesText, std::string_view numOptText)
{
    // The length goes with the pointer because a string view need not end in a null character.
    t.CompName.assign(compName.data(), compName.size());
    t.NumShares = ToSingle(Val(numSharesText));
    t.NumOpt = ToSingle(Val(numOptText));
}

void CalculateFigures(Trade &t, const CommissionSchedule &schedule, std::string_view compName,
                      std::string_view numSharesText, std::string_view numOptText)
{
    ReadFigures(t, compName, numSharesText, numOptText);
    CalculateResults(t, schedule);
}

void CalculateResults(Trade &t, const CommissionSchedule &schedule)
{
    // All eight results are worked out before the first is stored, and each is narrowed to a
    // single as it goes into the trade. BatchLanes stores the same eight fields with its own
    // rounding, so a change to how a result is stored here has to be made there too, or the batch
    // would no longer match.
    const auto r = TradeArithmetic<ScalarMath>::Calculate(t.NumShares, t.StkPrice, t.NumOpt, t.Prem, schedule);
    t.StkCost = ToSingle(r.stkCost);
    t.OptPrem = ToSingle(r.optPrem);
    t.StkCom = ToSingle(r.stkCom);
    t.OptCom = ToSingle(r.optCom);
    t.StkInv = ToSingle(r.stkInv);
    t.StkRet = ToSingle(r.stkRet);
    t.OptInv = ToSingle(r.optInv);
    t.OptRet = ToSingle(r.optRet);
}

} // namespace zv
