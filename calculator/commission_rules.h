// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The broker's two commission rules. Both read the trade and the schedule and
// return the commission; neither keeps any state.
#include "calculator/trade.h"
#include "schedule/schedule_values.h"

namespace zv {

// Uses NumShares, StkPrice and StkCost.
Single StockCommission(const Trade &trade, const CommissionSchedule &schedule);
// Uses NumOpt and OptPrem. The maximum counts a fixed two first contracts.
Single OptionCommission(const Trade &trade, const CommissionSchedule &schedule);

} // namespace zv
