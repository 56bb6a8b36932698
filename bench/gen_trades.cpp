// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Writes a CSV file of N trades for zvquote --csv (the header, then one trade
// a line), the same file for the same N, the first rows of a larger N being
// those of a smaller one:   zvgentrades N [quoted] [DIRECTORY] > trades.csv
// With "quoted", the same trades with 2 % of the company names in quotes and
// 1 % of the lines ended by CR LF, as a spreadsheet's export may have them
// (their quotes read away, the output is the same as for the plain file).
// With a directory, the same trades also as columns of numbers for the
// Python module's benchmark: shares.f64, price.f64, contracts.f64 and
// premium.f64 there, one double a trade in the machine's byte order, prices
// in dollars.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    bool quoted = false;
    const char *directory = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "quoted") == 0)
            quoted = true;
        else
            directory = argv[i];
    }
    std::FILE *columns[4] = {};
    if (directory) {
        const char *names[4] = {"shares", "price", "contracts", "premium"};
        for (int i = 0; i < 4; ++i) {
            const std::string path = std::string(directory) + "/" + names[i] + ".f64";
            if (!(columns[i] = std::fopen(path.c_str(), "wb"))) {
                std::perror(path.c_str());
                return 1;
            }
        }
    }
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
