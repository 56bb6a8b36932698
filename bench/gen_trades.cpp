// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Writes a CSV file of N trades for zvquote --csv (the header, then one trade
// a line), the same file for the same N, the first rows of a larger N being
// those of a smaller one:   zvgentrades N > trades.csv
// With a directory, the same trades also as columns of numbers for the
// Python module's benchmark: shares.f64, price.f64, contracts.f64 and
// premium.f64 there, one double a trade in the machine's byte order, prices
// in dollars:   zvgentrades N DIRECTORY > trades.csv
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    std::FILE *columns[4] = {};
    if (argc > 2) {
        const char *names[4] = {"shares", "price", "contracts", "premium"};
        for (int i = 0; i < 4; ++i) {
            const std::string path = std::string(argv[2]) + "/" + names[i] + ".f64";
            if (!(columns[i] = std::fopen(path.c_str(), "wb"))) {
                std::perror(path.c_str());
                return 1;
            }
        }
    }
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
        if (columns[0]) {
            const double values[4] = {double(shares), dollars + sixteenths / 16.0, double(contracts),
                                      premiumDollars + premium / 16.0};
            for (int c = 0; c < 4; ++c)
                std::fwrite(&values[c], sizeof values[c], 1, columns[c]);
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    for (std::FILE *column : columns) {
        if (column && std::fclose(column) != 0) {
            std::perror("zvgentrades");
            return 1;
        }
    }
    return 0;
}
