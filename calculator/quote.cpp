#include "calculator/quote.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "calculator/calculate_trade.h"
#include "calculator/sixteenths.h"
#include "calculator/trade_keys.h"
#include "core/display_format.h"
#include "core/val.h"

namespace zv {

namespace {

// Every character of the text is one the box's key filter would take.
bool AllOf(std::string_view text, const KeySet &keys)
{
    for (const char c : text) {
        if (!keys.ContainsByte(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::optional<QuoteError> CheckCount(const char *field, std::string_view text)
{
    if (!AllOf(text, DigitKeys))
        return QuoteError{field, "only the digits 0-9 are accepted"};
    // Up to 38 digits stay below 10^38, within the single range.
    if (text.size() > 38 && std::isinf(ToSingle(Val(text))))
        return QuoteError{field, "number too large"};
    return std::nullopt;
}

std::optional<QuoteError> ReadPrice(const char *field, std::string_view text, PriceReading &reading)
{
    if (!AllOf(text, PriceKeys))
        return QuoteError{field, "only digits and \".\" are accepted (dollars.sixteenths)"};
    reading = ReadSixteenths(text);
    if (reading.refocus)
        return QuoteError{field, "more than 15 sixteenths after the \".\""};
    if (std::isinf(reading.value))
        return QuoteError{field, "number too large"};
    return std::nullopt;
}

} // namespace

std::optional<QuoteError> ReadQuote(const QuoteInput &input, Trade &trade)
{
    if (!AllOf(input.company, CompanyKeys))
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

    price.AssignBoxText(trade.StkPriceStr);
    trade.StkPrice = price.value;
    premium.AssignBoxText(trade.PremStr);
    trade.Prem = premium.value;
    ReadFigures(trade, input.company, input.shares, input.contracts);
    return std::nullopt;
}

std::optional<QuoteError> QuoteTrade(const QuoteInput &input, const CommissionSchedule &schedule, Trade &trade)
{
    if (auto error = ReadQuote(input, trade))
        return error;
    CalculateResults(trade, schedule);
    return std::nullopt;
}

namespace {

// "00" to "99", for writing two digits at a time.
constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                         "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                         "8081828384858687888990919293949596979899";

int DigitCount(unsigned long long whole)
{
    int count = 1;
    while (whole >= 100) {
        whole /= 100;
        count += 2;
    }
    return whole >= 10 ? count + 1 : count;
}

// Writes the decimal digits of a whole number ending just before end, and
// returns where they begin; DigitCount says how many there are.
char *DigitsBefore(char *end, unsigned long long whole)
{
    while (whole >= 100) {
        const auto pair = static_cast<size_t>(whole % 100) * 2;
        whole /= 100;
        *--end = Pairs[pair + 1];
        *--end = Pairs[pair];
    }
    if (whole >= 10) {
        const auto pair = static_cast<size_t>(whole) * 2;
        *--end = Pairs[pair + 1];
        *--end = Pairs[pair];
    } else {
        *--end = static_cast<char>('0' + whole);
    }
    return end;
}

} // namespace

namespace {

// A value past the single range, as the windows show it.
char *WriteOverflow(char *to)
{
    constexpr std::string_view Overflow = "Overflow";
    std::memcpy(to, Overflow.data(), Overflow.size());
    return to + Overflow.size();
}

} // namespace

char *WritePlainMoney(char *to, Single value)
{
    // Hundredths of a float are exact in a double, so rounding them to the
    // nearest (ties to even) gives exactly what the display patterns give.
    // Below 2^52, adding and taking away 2^52 rounds a double to a whole
    // number in the current (nearest, ties to even) mode, without a call.
    constexpr double Shift = 4503599627370496.0; // 2^52
    const double hundredths = static_cast<double>(value) * 100.0;
    if (std::fabs(hundredths) < Shift) {
        const double shift = std::copysign(Shift, hundredths);
        const double cents = (hundredths + shift) - shift;
        long long whole = static_cast<long long>(cents);
        if (whole < 0) {
            *to++ = '-';
            whole = -whole;
        }
        // Digits from the last one back, two at a time, then copied out once.
        auto magnitude = static_cast<unsigned long long>(whole);
        char digits[24];
        char *const end = digits + sizeof digits;
        char *first = end;
        const auto cent = static_cast<size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        *--first = Pairs[cent + 1];
        *--first = Pairs[cent];
        *--first = '.';
        first = DigitsBefore(first, magnitude);
        const auto length = static_cast<size_t>(end - first);
        std::memcpy(to, first, length);
        return to + length;
    }
    // Past the common range: a value beyond the single range, or a large one.
    if (!std::isfinite(value))
        return WriteOverflow(to);
    return std::to_chars(to, to + NumberRoom, static_cast<double>(value), std::chars_format::fixed, 2).ptr;
}

char *WriteWholeNumber(char *to, Single value)
{
    if (value >= 0 && value < 9.0e15f) {
        const auto whole = static_cast<unsigned long long>(value);
        to += DigitCount(whole);
        DigitsBefore(to, whole);
        return to;
    }
    if (!std::isfinite(value))
        return WriteOverflow(to);
    return std::to_chars(to, to + NumberRoom, static_cast<double>(value), std::chars_format::fixed, 0).ptr;
}

void AppendPlainMoney(std::string &out, Single value)
{
    char text[NumberRoom];
    out.append(text, static_cast<size_t>(WritePlainMoney(text, value) - text));
}

void AppendWholeNumber(std::string &out, Single value)
{
    char text[NumberRoom];
    out.append(text, static_cast<size_t>(WriteWholeNumber(text, value) - text));
}

} // namespace zv
