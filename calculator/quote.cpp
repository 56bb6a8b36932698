#include "calculator/quote.h"

#include <charconv>
#include <cmath>

#include "calculator/calculate_trade.h"
#include "calculator/sixteenths.h"
#include "shell/display_format.h"
#include "shell/val.h"

namespace zv {

namespace {

bool AllOf(std::string_view text, bool (*accepted)(char))
{
    for (const char c : text) {
        if (!accepted(c))
            return false;
    }
    return true;
}

bool IsCompanyChar(char c)
{
    return c == ' ' || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

bool IsPriceChar(char c)
{
    return IsDigitChar(c) || c == '.';
}

std::optional<QuoteError> CheckCount(const char *field, std::string_view text)
{
    if (!AllOf(text, IsDigitChar))
        return QuoteError{field, "only the digits 0-9 are accepted"};
    if (std::isinf(ToSingle(Val(text))))
        return QuoteError{field, "number too large"};
    return std::nullopt;
}

std::optional<QuoteError> ReadPrice(const char *field, std::string_view text, PriceReading &reading)
{
    if (!AllOf(text, IsPriceChar))
        return QuoteError{field, "only digits and \".\" are accepted (dollars.sixteenths)"};
    reading = ReadSixteenths(text);
    if (reading.refocus)
        return QuoteError{field, "more than 15 sixteenths after the \".\""};
    if (std::isinf(reading.value))
        return QuoteError{field, "number too large"};
    return std::nullopt;
}

// The decimal digits of a whole number, without the detour through printf.
void AppendDigits(std::string &out, unsigned long long whole)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (n > 0)
        out += digits[--n];
}

} // namespace

std::optional<QuoteError> QuoteTrade(const QuoteInput &input, const CommissionSchedule &schedule, Trade &trade)
{
    if (!AllOf(input.company, IsCompanyChar))
        return QuoteError{"company", "only letters, blanks and \".\" are accepted"};
    if (auto error = CheckCount("shares", input.shares))
        return error;
    if (auto error = CheckCount("contracts", input.contracts))
        return error;
    PriceReading price, premium;
    if (auto error = ReadPrice("price", input.price, price))
        return error;
    if (auto error = ReadPrice("premium", input.premium, premium))
        return error;

    trade.StkPriceStr = std::move(price.boxText);
    trade.StkPrice = price.value;
    trade.PremStr = std::move(premium.boxText);
    trade.Prem = premium.value;
    CalculateFigures(trade, schedule, input.company, input.shares, input.contracts);
    return std::nullopt;
}

void AppendPlainMoney(std::string &out, Single value)
{
    // Hundredths of a float are exact in a double, so rounding them to the
    // nearest (ties to even) gives exactly what the display patterns give.
    const double cents = std::nearbyint(static_cast<double>(value) * 100.0);
    if (std::isfinite(cents) && std::fabs(cents) < 9.0e15) {
        long long whole = static_cast<long long>(cents);
        if (whole < 0) {
            out += '-';
            whole = -whole;
        }
        const int fraction = static_cast<int>(whole % 100);
        AppendDigits(out, static_cast<unsigned long long>(whole / 100));
        out += '.';
        out += static_cast<char>('0' + fraction / 10);
        out += static_cast<char>('0' + fraction % 10);
        return;
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 2);
    out.append(buffer, written.ptr);
}

void AppendWholeNumber(std::string &out, Single value)
{
    if (value >= 0 && value < 9.0e15f) {
        AppendDigits(out, static_cast<unsigned long long>(value));
        return;
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 0);
    out.append(buffer, written.ptr);
}

} // namespace zv
