// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "printing/printout_fields.h"

#include "calculator/calculate_trade.h"
#include "core/display_format.h"

namespace zv {

PrintOutFields LoadPrintOut(const Trade &trade)
{
    PrintOutFields fields;
    fields.CompNamePrn = trade.CompName;
    fields.NumSharePrn = Format(trade.NumShares, CountPattern);
    fields.NumOptPrn = Format(trade.NumOpt, CountPattern);
    fields.StkPricePrn = trade.StkPriceStr;
    fields.PremPrn = trade.PremStr;
    fields.StkCostPrn = Format(trade.StkCost, MoneyPattern);
    fields.StkComPrn = Format(trade.StkCom, MoneyPattern);
    fields.StkInvPrn = Format(trade.StkInv, MoneyPattern);
    fields.StkRetPrn = Format(trade.StkRet, MoneyPattern);
    fields.OptPremPrn = Format(trade.OptPrem, MoneyPattern);
    fields.OptComPrn = Format(trade.OptCom, MoneyPattern);
    fields.OptInvPrn = Format(trade.OptInv, MoneyPattern);
    fields.OptRetPrn = Format(trade.OptRet, MoneyPattern);
    return fields;
}

} // namespace zv
