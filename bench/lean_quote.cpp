// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// A lean program that does zvquote --defaults --csv's job on plain input, as
// the floor for zvquote's speed: the same header, the same checks of every
// field (the company's letters, blanks and "."; digits in the counts; digits
// and one "." in the prices, at most 15 sixteenths), the same arithmetic (the
// batch calculation, several trades side by side) and byte for byte the same
// output, with nothing else: a company name may be in quotes (with no quote,
// comma or line break inside), no other quoted field, no record limit or
// recovery, no chunks, no threads. Lines and fields are found with memchr, numbers read
// by plain digit loops and written with zvquote's own number writers (so
// that what is compared is everything around them), every text written
// straight from the input buffer.
//   zvleanquote FILE > quotes.csv
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "calculator/calculate_batch.h"
#include "calculator/sixteenths.h"
#include "core/single.h"
#include "core/val.h"
#include "quote/plain_numbers.h"

namespace {

constexpr std::string_view InputHeader = "company,shares,price,contracts,premium";
constexpr std::string_view OutputHeader =
    "company,shares,price,contracts,premium,stock_cost,stock_commission,stock_investment,stock_return,"
    "option_premiums,option_commission,option_investment,option_return\n";

bool CompanyByte(unsigned char c)
{
    return c == ' ' || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

struct Row {
    std::string_view company, shares, contracts, priceWhole, premiumWhole;
    int priceSixteenths = 0, premiumSixteenths = 0;
};

// A count: digits only; up to 15 make an exact double, longer ones go to Val.
bool ReadCount(std::string_view text, zv::Single &value)
{
    unsigned long long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (text.size() > 15) {
        value = zv::ToSingle(zv::Val(text));
        return !(text.size() > 38 && std::isinf(value));
    }
    value = static_cast<zv::Single>(static_cast<double>(n));
    return true;
}

// A price: dollars, then perhaps "." and up to two digits of sixteenths;
// anything else of digits and "." as the box reads it.
bool ReadPrice(std::string_view text, std::string_view &whole, int &sixteenths, zv::Single &value)
{
    unsigned long long dollars = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        dollars = dollars * 10 + static_cast<unsigned>(text[i] - '0');
    unsigned n = 0;
    bool plain = i <= 15;
    if (plain && i < text.size()) {
        plain = text[i] == '.' && text.size() - i <= 3;
        for (size_t k = i + 1; plain && k < text.size(); ++k) {
            plain = text[k] >= '0' && text[k] <= '9';
            n = n * 10 + static_cast<unsigned>(text[k] - '0');
        }
    }
    if (plain) {
        if (n > 15)
            return false;
        whole = text.substr(0, i);
        sixteenths = static_cast<int>(n);
        value = zv::ToSingle(static_cast<double>(dollars) + n / 16.0);
        return true;
    }
    for (const char c : text) {
        if (c != '.' && (c < '0' || c > '9'))
            return false;
    }
    const zv::PriceReading reading = zv::ReadSixteenths(text);
    if (reading.refocus || std::isinf(reading.value))
        return false;
    whole = reading.whole;
    sixteenths = 0;
    for (int k = 1; k <= 15; ++k)
        sixteenths = reading.fraction == zv::FractionText(k) ? k : sixteenths;
    value = reading.value;
    return true;
}

char *Text(char *to, std::string_view text)
{
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

char *Count(char *to, std::string_view text, zv::Single value)
{
    if (!text.empty() && text.size() <= 7 && (text[0] != '0' || text.size() == 1))
        return Text(to, text);
    return zv::WriteWholeNumber(to, value);
}

// The fraction texts, " 1/16" to " 15/16".
const std::string_view *Fractions()
{
    static const auto texts = [] {
        std::vector<std::string_view> all(16);
        for (int k = 1; k < 16; ++k)
            all[static_cast<size_t>(k)] = zv::FractionText(k);
        return all;
    }();
    return texts.data();
}

char *Price(char *to, std::string_view whole, int sixteenths)
{
    to = Text(to, whole);
    return sixteenths ? Text(to, Fractions()[sixteenths]) : to;
}

} // namespace

int main(int argc, char **argv)
{
    std::FILE *in = argc > 1 ? std::fopen(argv[1], "rb") : stdin;
    if (!in)
        return 2;
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    constexpr size_t BufferSize = size_t{1} << 20;
    constexpr size_t Block = 256;
    std::vector<char> input(BufferSize);
    std::vector<char> output(BufferSize + 4096);
    std::vector<zv::Trade> trades(Block);
    std::vector<Row> rows(Block);
    size_t count = 0, used = 0, have = 0;
    long line = 0;
    bool header = false, bad = false;

    auto flush = [&] {
        zv::CalculateBatch(trades.data(), count, schedule);
        for (size_t i = 0; i < count; ++i) {
            if (output.size() - used < 4096) {
                std::fwrite(output.data(), 1, used, stdout);
                used = 0;
            }
            const Row &r = rows[i];
            const zv::Trade &t = trades[i];
            char *to = output.data() + used;
            to = Text(to, r.company);
            *to++ = ',';
            to = Count(to, r.shares, t.NumShares);
            *to++ = ',';
            to = Price(to, r.priceWhole, r.priceSixteenths);
            *to++ = ',';
            to = Count(to, r.contracts, t.NumOpt);
            *to++ = ',';
            to = Price(to, r.premiumWhole, r.premiumSixteenths);
            const zv::Single figures[] = {t.StkCost, t.StkCom, t.StkInv, t.StkRet,
                                          t.OptPrem, t.OptCom, t.OptInv, t.OptRet};
            to = zv::WriteMoneyAfterCommas(to, figures, 8);
            *to++ = '\n';
            used = static_cast<size_t>(to - output.data());
        }
        count = 0;
    };

    for (;;) {
        const size_t got = std::fread(input.data() + have, 1, input.size() - have, in);
        have += got;
        const char *p = input.data();
        const char *const end = p + have;
        for (;;) {
            const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!lf && got != 0)
                break; // the rest of the line is still to be read
            if (p == end)
                break;
            const char *stop = lf ? lf : end;
            ++line;
            std::string_view text(p, static_cast<size_t>(stop - p));
            if (!text.empty() && text.back() == '\r')
                text.remove_suffix(1);
            p = lf ? lf + 1 : end;
            if (!header) {
                if (text != InputHeader) {
                    std::fprintf(stderr, "zvleanquote: line %ld: not the header\n", line);
                    return 2;
                }
                header = true;
                std::fwrite(OutputHeader.data(), 1, OutputHeader.size(), stdout);
                continue;
            }
            std::string_view fields[5];
            size_t n = 0;
            const char *field = text.data(), *const last = text.data() + text.size();
            if (field != last && *field == '"') {
                // A company name in quotes: up to the next quote, then a comma
                // (anything else keeps its quote, which the check refuses).
                const char *close =
                    static_cast<const char *>(std::memchr(field + 1, '"', static_cast<size_t>(last - field - 1)));
                if (close && close + 1 != last && close[1] == ',') {
                    fields[0] = std::string_view(field + 1, static_cast<size_t>(close - field - 1));
                    field = close + 2;
                    n = 1;
                }
            }
            for (;; ++n) {
                const char *comma =
                    static_cast<const char *>(std::memchr(field, ',', static_cast<size_t>(last - field)));
                if (n < 5)
                    fields[n] = std::string_view(field, static_cast<size_t>((comma ? comma : last) - field));
                if (!comma)
                    break;
                field = comma + 1;
            }
            Row &r = rows[count];
            zv::Trade &t = trades[count];
            bool ok = n == 4;
            for (size_t k = 0; ok && k < fields[0].size(); ++k)
                ok = CompanyByte(static_cast<unsigned char>(fields[0][k]));
            ok = ok && ReadCount(fields[1], t.NumShares) && ReadCount(fields[3], t.NumOpt)
                && ReadPrice(fields[2], r.priceWhole, r.priceSixteenths, t.StkPrice)
                && ReadPrice(fields[4], r.premiumWhole, r.premiumSixteenths, t.Prem);
            if (!ok) {
                std::fprintf(stderr, "zvleanquote: line %ld: a bad row\n", line);
                bad = true;
                continue;
            }
            r.company = fields[0];
            r.shares = fields[1];
            r.contracts = fields[3];
            if (++count == Block)
                flush();
        }
        // Rows waiting for their figures point into the input: write them
        // before the input buffer is reused.
        flush();
        have = static_cast<size_t>(end - p);
        std::memmove(input.data(), p, have);
        if (got == 0)
            break;
        if (have == input.size())
            input.resize(input.size() * 2);
    }
    flush();
    std::fwrite(output.data(), 1, used, stdout);
    return bad ? 2 : 0;
}
