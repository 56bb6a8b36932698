// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Writes a CSV file of N trades for zvquote --csv (the header, then one trade
// a line), the same file for the same N:   zvgentrades N [quoted] > trades.csv
// With "quoted", the same trades with 2 % of the company names in quotes and
// 1 % of the lines ended by CR LF, as a spreadsheet's export may have them
// (their quotes read away, the output is the same as for the plain file).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    const bool quoted = argc > 2 && std::strcmp(argv[2], "quoted") == 0;
    const char *companies[] = {"Acme Widgets",  "General Dynamo Corp.", "Z",
                               "Northwind",     "Blue Sky Mining",      "Old Mill Bakery Inc.",
                               "Tri State Gas", "Harbor Freight"};
    // The trades and the quoting each from a generator of their own, so that
    // both files hold the same trades.
    unsigned long long state = 20250103, styleState = 19870512;
    auto draw = [](unsigned long long &s, unsigned limit) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((s >> 33) % limit);
    };
    auto next = [&](unsigned limit) { return draw(state, limit); };
    std::string out = "company,shares,price,contracts,premium\n";
    char line[128];
    for (long i = 0; i < count; ++i) {
        // Sixteenths 0 to 15; a price without its point when there are none.
        char price[24];
        const unsigned dollars = 1 + next(300), sixteenths = next(16);
        if (sixteenths == 0)
            std::snprintf(price, sizeof price, "%u", dollars);
        else
            std::snprintf(price, sizeof price, "%u.%u", dollars, sixteenths);
        const char *company = companies[next(8)];
        const unsigned shares = next(20000), contracts = next(60), premiumDollars = next(25), premium = next(16);
        const bool inQuotes = quoted && draw(styleState, 50) == 0;
        const bool crlf = quoted && draw(styleState, 100) == 0;
        const int n = std::snprintf(line, sizeof line, "%s%s%s,%u,%s,%u,%u.%u%s", inQuotes ? "\"" : "", company,
                                    inQuotes ? "\"" : "", shares, price, contracts, premiumDollars, premium,
                                    crlf ? "\r\n" : "\n");
        out.append(line, static_cast<size_t>(n));
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
