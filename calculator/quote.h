#pragma once
// Quoting a trade from text fields, as the main window's boxes would take
// them: the company letters, blanks and "."; counts digits only; prices and
// premiums digits and "." in dollars.sixteenths. zvquote uses it.
#include <optional>
#include <string>
#include <string_view>

#include "calculator/trade.h"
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

// Checks every field, then reads them into the trade exactly as the main
// window reads its boxes, without calculating. On an error the trade is left
// unchanged.
std::optional<QuoteError> ReadQuote(const QuoteInput &input, Trade &trade);

// ReadQuote, then the whole trade calculated as the main window does.
std::optional<QuoteError> QuoteTrade(const QuoteInput &input, const CommissionSchedule &schedule, Trade &trade);

// A value as a plain decimal with exactly two places, no grouping, a leading
// minus for negatives (the same rounding as the display patterns); a value
// past the single range as "Overflow", as the windows show it.
void AppendPlainMoney(std::string &out, Single value);
// A whole count as digits ("Overflow" past the single range).
void AppendWholeNumber(std::string &out, Single value);

// The same two texts written at to, which has room for NumberRoom characters;
// each returns the end of what it wrote.
constexpr size_t NumberRoom = 64;
char *WritePlainMoney(char *to, Single value);
char *WriteWholeNumber(char *to, Single value);

} // namespace zv
