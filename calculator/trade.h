// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// CurrentTrade: the trade last calculated, inputs as read and the results.
#include <string>

#include "core/single.h"

namespace zv {

struct Trade {
    std::string CompName;
    Single NumShares = 0;
    Single StkPrice = 0;
    std::string StkPriceStr;
    Single NumOpt = 0;
    Single Prem = 0;
    std::string PremStr;
    Single StkCost = 0;
    Single StkCom = 0;
    Single StkInv = 0;
    Single StkRet = 0;
    Single OptPrem = 0;
    Single OptCom = 0;
    Single OptInv = 0;
    Single OptRet = 0;
};

} // namespace zv
