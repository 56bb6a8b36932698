// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Quoting a trade from text fields, as the main window's boxes would take
// them: the company letters, blanks and "."; counts digits only; prices and
// premiums digits and "." in dollars.sixteenths. zvquote uses it.
#include <optional>
#include <string>
#include <string_view>

#include "calculator/trade.h"
#include "quote/plain_numbers.h"
#include "schedule/schedule_values.h"

namespace zv {

struct QuoteInput {
    std::string_view company;
    std::string_view shares;
    std::string_view price;
    std::string_view contracts;
    std::string_view premium;
};

struct QuoteError {
    std::string field;   // "company", "shares", "price", "contracts" or "premium"
    std::string message; // what is wrong with it
};

// A trade's fields checked and read, each in one pass, and kept as views
// into the texts read: a price box's text is its whole-dollar digits and the
// fraction of its sixteenths (FractionText).
struct QuoteRow {
    std::string_view company;
    std::string_view shares;
    std::string_view contracts;
    std::string_view priceWhole;
    std::string_view premiumWhole;
    int priceSixteenths = 0; // 0 (no fraction) to 15
    int premiumSixteenths = 0;
    Single numShares = 0;
    Single numOpt = 0;
    Single stkPrice = 0;
    Single prem = 0;
};

// The field at fault and what is wrong with it (both constant texts).
struct QuoteProblem {
    const char *field = nullptr;
    const char *message = nullptr;
};

// Checks every field (the company, the counts, then the prices) and reads
// them exactly as the main window reads its boxes; false with the first
// problem when a field is refused. The row's views point into input's texts.
bool ReadQuoteRow(const QuoteInput &input, QuoteRow &row, QuoteProblem &problem);

// The same into a trade, without calculating. On an error the trade is left
// unchanged.
std::optional<QuoteError> ReadQuote(const QuoteInput &input, Trade &trade);

// ReadQuote, then the whole trade calculated as the main window does.
std::optional<QuoteError> QuoteTrade(const QuoteInput &input, const CommissionSchedule &schedule, Trade &trade);

} // namespace zv
