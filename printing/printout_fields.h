// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// PrintOut's thirteen fields, the texts of the calculation printout: loaded
// from a trade in the printout's order, counts as "###,##0", amounts as
// "###,##0.00", the company and the two prices as they are. File > Print
// and zvquote --printout both fill the page from here.
#include <string>

#include "calculator/trade.h"

namespace zv {

struct PrintOutFields {
    std::string CompNamePrn;
    std::string NumSharePrn;
    std::string NumOptPrn;
    std::string StkPricePrn;
    std::string PremPrn;
    std::string StkCostPrn;
    std::string StkComPrn;
    std::string StkInvPrn;
    std::string StkRetPrn;
    std::string OptPremPrn;
    std::string OptComPrn;
    std::string OptInvPrn;
    std::string OptRetPrn;
};

PrintOutFields LoadPrintOut(const Trade &trade);

} // namespace zv
