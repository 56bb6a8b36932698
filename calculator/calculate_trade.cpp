#include "calculator/calculate_trade.h"

#include "calculator/commission_rules.h"
#include "shell/val.h"

namespace zv {

void ReadFigures(Trade &t, std::string_view compName, std::string_view numSharesText, std::string_view numOptText)
{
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
    t.StkCost = ToSingle(static_cast<double>(t.NumShares) * t.StkPrice);
    t.OptPrem = ToSingle(static_cast<double>(t.NumOpt) * 100.0 * t.Prem);
    t.StkCom = StockCommission(t, schedule);
    t.OptCom = OptionCommission(t, schedule);
    t.StkInv = ToSingle(static_cast<double>(t.StkCost) + t.StkCom);
    t.StkRet = ToSingle(static_cast<double>(t.StkCost) - t.StkCom);
    t.OptInv = ToSingle(static_cast<double>(t.OptPrem) + t.OptCom);
    t.OptRet = ToSingle(static_cast<double>(t.OptPrem) - t.OptCom);
}

} // namespace zv
