// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The eight results of a trade, listed once: each one's role (the name of
// its field in the trade, on which its controls' names are built: StkCostCap
// in the main window, StkCostPrn on the printout), its column in zvquote's
// CSV output, its caption in the main window, on the printout and in
// zvquote's text, what a screen reader calls its figure, and its field. The
// stock position's four come first, then the option position's, each in the
// order its frame shows them from the top.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "calculator/trade.h"

namespace zv {

struct TradeResult {
    const char *role;    // "StkCost"
    const char *column;  // "stock_cost"
    const char *caption; // "Stock Cost"
    const char *spoken;  // "Stock Cost"
    Single Trade::*field;
};

inline constexpr TradeResult TradeResults[] = {
    {"StkCost", "stock_cost", "Stock Cost", "Stock Cost", &Trade::StkCost},
    {"StkCom", "stock_commission", "Commission", "Stock Commission", &Trade::StkCom},
    {"StkInv", "stock_investment", "Investment", "Stock Investment", &Trade::StkInv},
    {"StkRet", "stock_return", "Return", "Stock Return", &Trade::StkRet},
    {"OptPrem", "option_premiums", "Premiums", "Option Premiums", &Trade::OptPrem},
    {"OptCom", "option_commission", "Commission", "Option Commission", &Trade::OptCom},
    {"OptInv", "option_investment", "Investment", "Option Investment", &Trade::OptInv},
    {"OptRet", "option_return", "Return", "Option Return", &Trade::OptRet},
};
inline constexpr std::size_t ResultCount = std::size(TradeResults);

// The two positions' captions; each position has as many results, the stock
// position's TradeResults[0 .. ResultsPerPosition - 1].
inline constexpr const char *PositionCaptions[] = {"Stock Position", "Option Position"};
inline constexpr std::size_t ResultsPerPosition = ResultCount / std::size(PositionCaptions);
static_assert(ResultsPerPosition * std::size(PositionCaptions) == ResultCount, "every position has as many results");

// Where the result of the role stands in TradeResults. A role that is none
// fails to compile where the place is a constant.
constexpr std::size_t ResultIndex(std::string_view role)
{
    for (std::size_t i = 0; i < ResultCount; ++i) {
        if (TradeResults[i].role == role)
            return i;
    }
    throw "no result has this role";
}

constexpr const TradeResult &ResultOf(std::string_view role)
{
    return TradeResults[ResultIndex(role)];
}

} // namespace zv
