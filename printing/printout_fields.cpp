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
    // Slot i takes the trade member that TradeResults[i] points to, so the table's order alone
    // decides which amount lands in which slot; reordering the table changes what results[0]
    // holds.
    for (size_t i = 0; i < ResultCount; ++i)
        fields.results[i] = Format(trade.*TradeResults[i].field, MoneyPattern);
    return fields;
}

} // namespace zv
