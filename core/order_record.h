// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// OrderRecord: what the user typed into the order form, kept for the run.
#include <string>

#include "core/order_amounts.h"

namespace zv {

struct OrderRecord {
    std::string OrdName, OrdAddress, OrdCity, OrdState, OrdZip, OrdPhone, OrdFax, OrdWhere;
    std::string OrdNum, OrdSite;
    OrderAmount OrdSub1 = 0; // whole dollars for single copies
    OrderAmount OrdSub2 = 0; // whole dollars for site licences
};

} // namespace zv
