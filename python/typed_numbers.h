// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Counts and prices given as numbers instead of the texts typed into the
// main window's boxes. Each number stands for the text a user would type for
// it, and is read by that box's own rule (quote/quote.h), so that a
// number and its text give the same trade: a whole count is its digits, a
// price its dollars' digits and, when it has a fraction, "." and its count
// of sixteenths (25.5 is "25.8", 25 1/2). A negative or non-finite number
// stands for a text the box refuses.
#include <optional>
#include <string>
#include <string_view>

#include "quote/quote.h"

namespace zv {

// What is wrong with a price that is no whole number of sixteenths: it has
// no text in dollars.sixteenths.
extern const char *const NotSixteenths;

// The text typed for a count.
std::string CountAsTyped(double value);
// The text typed for a price; false, with nothing written, when the price
// is no whole number of sixteenths of a dollar.
bool PriceAsTyped(double value, std::string &text);

// A trade's fields as texts, read by ReadQuoteRow, where a price given as a
// number that is no whole number of sixteenths has no text (nullopt) and is
// refused with NotSixteenths in its place in the order of the fields.
bool ReadTypedRow(std::string_view company, std::string_view shares, std::optional<std::string_view> price,
                  std::string_view contracts, std::optional<std::string_view> premium, QuoteRow &row,
                  QuoteProblem &problem);

// The numbers of one trade read as their texts are (the company empty):
// true with the counts, price and premium as read, or false with the first
// problem, as ReadTypedRow gives it.
struct TypedTrade {
    Single numShares = 0;
    Single stkPrice = 0;
    Single numOpt = 0;
    Single prem = 0;
};
bool ReadNumberTrade(double shares, double price, double contracts, double premium, TypedTrade &trade,
                     QuoteProblem &problem);

} // namespace zv
