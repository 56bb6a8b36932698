// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "python/typed_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "calculator/sixteenths.h"

namespace zv {

const char *const NotSixteenths = "not a whole number of sixteenths of a dollar (dollars.sixteenths)";

namespace {

// Below this a whole number has at most 15 digits, which the boxes' readers
// take as an exact whole number (quote/quote.cpp); so do these.
constexpr double FewDigits = 1e15;

// The shortest text that reads back as the number: "2.5", "-3", "inf",
// "nan"; for a count or price the boxes refuse it.
std::string Shortest(double value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The exact digits of a whole number (up to 309 of them).
std::string WholeDigits(double value)
{
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0).ptr);
}

// FractionValue(n) for n = 0 .. 15, looked up once a price.
struct Fractions {
    double value[16];
    Fractions()
    {
        for (int n = 0; n < 16; ++n)
            value[n] = FractionValue(n);
    }
};
const Fractions TheFractions;

bool FewDigitsCount(double value, Single &count)
{
    if (!(value >= 0 && value < FewDigits))
        return false;
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) != value)
        return false;
    count = static_cast<Single>(static_cast<double>(whole));
    return true;
}

bool FewDigitsPrice(double value, Single &price)
{
    if (!(value >= 0 && value < FewDigits))
        return false;
    const auto whole = static_cast<std::int64_t>(value);
    const double sixteenths = (value - static_cast<double>(whole)) * 16;
    const auto n = static_cast<int>(sixteenths);
    if (n != sixteenths)
        return false;
    price = ToSingle(static_cast<double>(whole) + TheFractions.value[n]);
    return true;
}

bool Failed(bool read, const QuoteProblem &problem, const char *field)
{
    return !read && std::strcmp(problem.field, field) == 0;
}

} // namespace

std::string CountAsTyped(double value)
{
    if (value == 0)
        return "0";
    if (std::isfinite(value) && value > 0 && value == std::floor(value))
        return WholeDigits(value);
    return Shortest(value);
}

bool PriceAsTyped(double value, std::string &text)
{
    if (value == 0) {
        text = "0";
        return true;
    }
    if (!(std::isfinite(value) && value > 0)) {
        text = Shortest(value);
        return true;
    }
    // A double less its whole part is exact, and so is sixteen times it.
    const double whole = std::floor(value);
    const double sixteenths = (value - whole) * 16;
    if (sixteenths != std::floor(sixteenths))
        return false;
    text = WholeDigits(whole);
    if (sixteenths > 0)
        text.append(".").append(std::to_string(static_cast<int>(sixteenths)));
    return true;
}

bool ReadTypedRow(std::string_view company, std::string_view shares, std::optional<std::string_view> price,
                  std::string_view contracts, std::optional<std::string_view> premium, QuoteRow &row,
                  QuoteProblem &problem)
{
    const bool read =
        ReadQuoteRow({company, shares, price.value_or("0"), contracts, premium.value_or("0")}, row, problem);
    if (Failed(read, problem, "company") || Failed(read, problem, "shares") || Failed(read, problem, "contracts"))
        return false;
    if (!price) {
        problem = {"price", NotSixteenths};
        return false;
    }
    if (Failed(read, problem, "price"))
        return false;
    if (!premium) {
        problem = {"premium", NotSixteenths};
        return false;
    }
    return read;
}

bool ReadNumberTrade(double shares, double price, double contracts, double premium, TypedTrade &trade,
                     QuoteProblem &problem)
{
    // The usual numbers, read as the boxes' readers read their texts.
    if (FewDigitsCount(shares, trade.numShares) && FewDigitsCount(contracts, trade.numOpt)
        && FewDigitsPrice(price, trade.stkPrice) && FewDigitsPrice(premium, trade.prem))
        return true;

    // Any other: its texts read by the boxes' own rules.
    std::string priceText, premiumText;
    const bool priceTyped = PriceAsTyped(price, priceText);
    const bool premiumTyped = PriceAsTyped(premium, premiumText);
    const std::string sharesText = CountAsTyped(shares), contractsText = CountAsTyped(contracts);
    const auto typed = [](bool has, const std::string &text) {
        return has ? std::optional<std::string_view>(text) : std::nullopt;
    };
    QuoteRow row;
    if (!ReadTypedRow({}, sharesText, typed(priceTyped, priceText), contractsText, typed(premiumTyped, premiumText),
                      row, problem))
        return false;
    trade = {row.numShares, row.stkPrice, row.numOpt, row.prem};
    return true;
}

} // namespace zv
