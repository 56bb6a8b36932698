// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The arithmetic of one calculation, shared by the main window and zvquote.
#include <string_view>

#include "calculator/trade.h"
#include "schedule/schedule_values.h"

namespace zv {

// The arithmetic of a trade whose counts, price and premium are read: both
// costs, both commissions, investments and returns.
void CalculateResults(Trade &trade, const CommissionSchedule &schedule);

// Takes the company and the two count texts as the boxes hold them into the
// trade: the company as it stands, the counts read as numbers.
void ReadFigures(Trade &trade, std::string_view compName, std::string_view numSharesText, std::string_view numOptText);

// ReadFigures, then CalculateResults with the price and premium last read
// into the trade: every result filled in.
void CalculateFigures(Trade &trade, const CommissionSchedule &schedule, std::string_view compName,
                      std::string_view numSharesText, std::string_view numOptText);

// The pattern of the eight result labels and of the printout's amounts.
constexpr std::string_view MoneyPattern = "###,##0.00";
// The pattern of the two counts on the printout.
constexpr std::string_view CountPattern = "###,##0";

} // namespace zv
