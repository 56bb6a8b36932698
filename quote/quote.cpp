// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "calculator/calculate_trade.h"
#include "calculator/sixteenths.h"
#include "calculator/trade_keys.h"
#include "core/display_format.h"
#include "core/val.h"

namespace zv {

namespace {

constexpr const char *NotCompanyKeys = "only letters, blanks and \".\" are accepted";
constexpr const char *NotDigits = "only the digits 0-9 are accepted";
constexpr const char *NotPriceKeys = "only digits and \".\" are accepted (dollars.sixteenths)";
constexpr const char *TooManySixteenths = "more than 15 sixteenths after the \".\"";
constexpr const char *TooLarge = "number too large";

// Which fields' key filters take each byte, looked up once a byte; and
// whether the counts' keys are exactly the digits, and the prices' keys
// include the digits and ".", so that the common forms can be read by
// arithmetic on the bytes.
enum : unsigned char { InCompany = 1, InCount = 2, InPrice = 4 };

struct Keys {
    unsigned char of[256];
    bool digitCounts = true;
    bool digitPrices = true;
    double fraction[16]; // FractionValue(n)

    Keys()
    {
        for (int c = 0; c < 256; ++c) {
            const auto byte = static_cast<unsigned char>(c);
            of[c] = static_cast<unsigned char>((CompanyKeys.ContainsByte(byte) ? InCompany : 0)
                                               | (DigitKeys.ContainsByte(byte) ? InCount : 0)
                                               | (PriceKeys.ContainsByte(byte) ? InPrice : 0));
            const bool digit = c >= '0' && c <= '9';
            digitCounts = digitCounts && ((of[c] & InCount) != 0) == digit;
            digitPrices = digitPrices && (!(digit || c == '.') || (of[c] & InPrice));
        }
        for (int n = 0; n < 16; ++n)
            fraction[n] = FractionValue(n);
    }
};

const Keys &TheKeys()
{
    static const Keys keys;
    return keys;
}

bool AllCompanyKeys(std::string_view text, const Keys &keys)
{
    for (const char c : text) {
        if (!(keys.of[static_cast<unsigned char>(c)] & InCompany))
            return false;
    }
    return true;
}

// A count: digits only, read as Val reads them. Up to 15 digits make an
// exact whole number, which is all Val does with them; longer ones Val reads
// itself. Up to 38 digits stay below 10^38, within the single range.
const char *ReadCount(std::string_view text, const Keys &keys, Single &value)
{
    std::uint64_t whole = 0;
    if (keys.digitCounts) {
        for (const char c : text) {
            const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
            if (digit > 9)
                return NotDigits;
            whole = whole * 10 + digit;
        }
    } else {
        for (const char c : text) {
            if (!(keys.of[static_cast<unsigned char>(c)] & InCount))
                return NotDigits;
            whole = whole * 10 + static_cast<unsigned>(c - '0');
        }
    }
    if (text.size() <= 15) {
        value = static_cast<Single>(static_cast<double>(whole));
        return nullptr;
    }
    value = ToSingle(Val(text));
    if (text.size() > 38 && std::isinf(value))
        return TooLarge;
    return nullptr;
}

// A price: digits and ".", dollars before the first "." and sixteenths
// after it, read as ReadSixteenths reads them. The common form (up to 15
// digits of dollars, then perhaps a "." and up to two digits of sixteenths)
// is read here as it is checked; any other is checked byte by byte and read
// by ReadSixteenths.
const char *ReadPrice(std::string_view text, const Keys &keys, std::string_view &whole, int &sixteenths, Single &value)
{
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    if (keys.digitPrices) {
        std::uint64_t dollars = 0;
        const char *at = begin;
        for (unsigned digit; at != end && (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) <= 9; ++at)
            dollars = dollars * 10 + digit;
        const auto wholeDigits = static_cast<size_t>(at - begin);
        unsigned after = 0;
        bool common = wholeDigits <= 15;
        if (common && at != end) {
            const auto left = static_cast<size_t>(end - at);
            const unsigned first = left > 1 ? static_cast<unsigned char>(at[1]) - unsigned{'0'} : 0;
            const unsigned second = left > 2 ? static_cast<unsigned char>(at[2]) - unsigned{'0'} : 0;
            common = *at == '.' && left <= 3 && first <= 9 && second <= 9;
            after = left == 3 ? first * 10 + second : first;
        }
        if (common) {
            if (after > 15)
                return TooManySixteenths;
            whole = std::string_view(begin, wholeDigits);
            sixteenths = static_cast<int>(after);
            value = ToSingle(static_cast<double>(dollars) + keys.fraction[after]);
            return nullptr;
        }
    }
    for (const char c : text) {
        if (!(keys.of[static_cast<unsigned char>(c)] & InPrice))
            return NotPriceKeys;
    }
    const PriceReading reading = ReadSixteenths(text);
    if (reading.refocus)
        return TooManySixteenths;
    if (std::isinf(reading.value))
        return TooLarge;
    whole = reading.whole;
    sixteenths = 0;
    for (int n = 1; n <= 15; ++n) {
        if (reading.fraction.data() == FractionText(n).data())
            sixteenths = n;
    }
    value = reading.value;
    return nullptr;
}

} // namespace

bool ReadQuoteRow(const QuoteInput &input, QuoteRow &row, QuoteProblem &problem)
{
    const Keys &keys = TheKeys();
    const char *message = nullptr;
    if (!AllCompanyKeys(input.company, keys))
        problem = {"company", NotCompanyKeys};
    else if ((message = ReadCount(input.shares, keys, row.numShares)))
        problem = {"shares", message};
    else if ((message = ReadCount(input.contracts, keys, row.numOpt)))
        problem = {"contracts", message};
    else if ((message = ReadPrice(input.price, keys, row.priceWhole, row.priceSixteenths, row.stkPrice)))
        problem = {"price", message};
    else if ((message = ReadPrice(input.premium, keys, row.premiumWhole, row.premiumSixteenths, row.prem)))
        problem = {"premium", message};
    else {
        row.company = input.company;
        row.shares = input.shares;
        row.contracts = input.contracts;
        return true;
    }
    return false;
}

std::optional<QuoteError> ReadQuote(const QuoteInput &input, Trade &trade)
{
    QuoteRow row;
    QuoteProblem problem;
    if (!ReadQuoteRow(input, row, problem))
        return QuoteError{problem.field, problem.message};
    trade.CompName.assign(row.company);
    trade.NumShares = row.numShares;
    trade.NumOpt = row.numOpt;
    trade.StkPriceStr.assign(row.priceWhole).append(FractionText(row.priceSixteenths));
    trade.StkPrice = row.stkPrice;
    trade.PremStr.assign(row.premiumWhole).append(FractionText(row.premiumSixteenths));
    trade.Prem = row.prem;
    return std::nullopt;
}

std::optional<QuoteError> QuoteTrade(const QuoteInput &input, const CommissionSchedule &schedule, Trade &trade)
{
    if (auto error = ReadQuote(input, trade))
        return error;
    CalculateResults(trade, schedule);
    return std::nullopt;
}

namespace plain_numbers {

namespace {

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

// A value past the single range, as the windows show it.
char *WriteOverflow(char *to)
{
    constexpr std::string_view Overflow = "Overflow";
    std::memcpy(to, Overflow.data(), Overflow.size());
    return to + Overflow.size();
}

} // namespace

char *LargeMoney(char *to, Single value, double hundredths)
{
    // Below 2^52, adding and taking away 2^52 rounds a double to a whole
    // number in the current (nearest, ties to even) mode, without a call.
    constexpr double Shift = 4503599627370496.0; // 2^52
    if (std::fabs(hundredths) < Shift) {
        const double shift = std::copysign(Shift, hundredths);
        long long whole = static_cast<long long>((hundredths + shift) - shift);
        if (whole < 0) {
            *to++ = '-';
            whole = -whole;
        }
        auto magnitude = static_cast<unsigned long long>(whole);
        const auto cent = static_cast<size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        const int digits = DigitCount(magnitude);
        DigitsBefore(to + digits, magnitude);
        to += digits;
        to[0] = '.';
        to[1] = Pairs[cent];
        to[2] = Pairs[cent + 1];
        return to + 3;
    }
    // A value beyond the single range, or one too large for whole cents.
    if (!std::isfinite(value))
        return WriteOverflow(to);
    return std::to_chars(to, to + NumberRoom, static_cast<double>(value), std::chars_format::fixed, 2).ptr;
}

char *LargeWholeNumber(char *to, Single value)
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

} // namespace plain_numbers

} // namespace zv
