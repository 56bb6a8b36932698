// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// PrintOut's thirteen fields, the texts of the calculation printout: loaded
// from a trade, counts as "###,##0", the eight results' amounts as
// "###,##0.00", the company and the two prices as they are. File > Print
// and zvquote --printout both fill the page from here.
#include <string>

#include "calculator/trade.h"
#include "calculator/trade_results.h"

namespace zv {

struct PrintOutFields {
    std::string CompNamePrn;
    std::string NumSharePrn;
    std::string NumOptPrn;
    std::string StkPricePrn;
    std::string PremPrn;
    // StkCostPrn .. OptRetPrn: the field of each result, in the order of
    // TradeResults, named after its role.
    std::string results[ResultCount];
};

PrintOutFields LoadPrintOut(const Trade &trade);

} // namespace zv
