// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Writes a CSV file of N trades for zvquote --csv (the header, then one trade
// a line), the same file for the same N:   zvgentrades N > trades.csv
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    const char *companies[] = {"Acme Widgets",  "General Dynamo Corp.", "Z",
                               "Northwind",     "Blue Sky Mining",      "Old Mill Bakery Inc.",
                               "Tri State Gas", "Harbor Freight"};
    unsigned long long state = 20250103;
    auto next = [&state](unsigned limit) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((state >> 33) % limit);
    };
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
        const int n = std::snprintf(line, sizeof line, "%s,%u,%s,%u,%u.%u\n", company, shares, price, contracts,
                                    premiumDollars, premium);
        out.append(line, static_cast<size_t>(n));
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
