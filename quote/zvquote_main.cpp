// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// zvquote: quotes trades from the command line or a CSV stream with the same
// code the main window calculates with.
//
//   zvquote [--defaults] [--company TEXT] [--shares N] [--price P]
//           [--contracts N] [--premium P] [--printout FILE.pdf]
//   zvquote [--defaults] [--jobs N] --csv [FILE]
//   zvquote --help | --version
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "calculator/calculate_trade.h"
#include "calculator/trade_results.h"
#include "core/display_format.h"
#include "quote/quote.h"
#include "quote/quote_csv.h"
#include "quote/quote_options.h"
#include "quote/quote_printout.h"
#include "quote/quote_schedule.h"
#include "quote/quote_threads.h"

namespace {

constexpr int ExitBadInput = zv::QuoteBadInput;

std::string Money(zv::Single value)
{
    return zv::Format(value, zv::MoneyPattern);
}

int QuoteOne(const zv::QuoteInput &input, const zv::CommissionSchedule &schedule, const char *printout)
{
    zv::Trade trade;
    if (auto error = zv::QuoteTrade(input, schedule, trade)) {
        std::fprintf(stderr, "zvquote: %s: %s\n", error->field.c_str(), error->message.c_str());
        return ExitBadInput;
    }
    if (printout)
        return zv::WriteQuotePrintOut(trade, printout);
    std::printf("Company  %s\n", trade.CompName.c_str());
    std::printf("# Shares %-12s Price   %s\n", zv::Format(trade.NumShares, zv::CountPattern).c_str(),
                trade.StkPriceStr.c_str());
    std::printf("# Option Contracts %-8s Premium %s\n\n", zv::Format(trade.NumOpt, zv::CountPattern).c_str(),
                trade.PremStr.c_str());
    // The two positions side by side, a result of each a line.
    std::printf("%-28s  %s\n", zv::PositionCaptions[0], zv::PositionCaptions[1]);
    for (size_t row = 0; row < zv::ResultsPerPosition; ++row) {
        const zv::TradeResult &stock = zv::TradeResults[row];
        const zv::TradeResult &option = zv::TradeResults[zv::ResultsPerPosition + row];
        std::printf("%-12s %15s  %-12s %15s\n", stock.caption, Money(trade.*stock.field).c_str(), option.caption,
                    Money(trade.*option.field).c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A full disk or a file-size limit fails the write, which is reported,
    // instead of killing the program unannounced.
    std::signal(SIGXFSZ, SIG_IGN);

    zv::QuoteOptions options;
    if (!zv::ParseQuoteOptions(argc, argv, options, stderr))
        return ExitBadInput;
    if (options.help) {
        zv::WriteQuoteUsage(stdout);
        return 0;
    }
    if (options.version) {
        std::printf("zvquote %s\n", ZV_VERSION);
        return 0;
    }
    const zv::QuoteInput &input = options.input;

    zv::CommissionSchedule schedule;
    zv::LoadQuoteSchedule(schedule, options.defaults);

    if (!options.csv) {
        const int status = QuoteOne(input, schedule, options.printout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "zvquote: cannot write the output: %s\n", std::strerror(errno));
            return zv::QuoteIoError;
        }
        return status;
    }
    if (input.company.data() || input.shares.data() || input.price.data() || input.contracts.data()
        || input.premium.data() || options.printout) {
        std::fprintf(stderr, "zvquote: --csv takes its trades from the input, not from options\n");
        return ExitBadInput;
    }
    const char *file = options.file;
    std::FILE *in = stdin;
    const char *name = "<stdin>";
    if (file && std::strcmp(file, "-") != 0) {
        in = std::fopen(file, "rb");
        if (!in) {
            std::fprintf(stderr, "zvquote: cannot open %s: %s\n", file, std::strerror(errno));
            return zv::QuoteIoError;
        }
        name = file;
    }
    unsigned jobs = options.jobs != 0 ? options.jobs : zv::AvailableProcessors();
    if (jobs > zv::MostQuoteThreads) {
        if (options.jobs != 0)
            std::fprintf(stderr, "zvquote: --jobs %u is more than the %u threads zvquote quotes on; using %u\n", jobs,
                         zv::MostQuoteThreads, zv::MostQuoteThreads);
        jobs = zv::MostQuoteThreads;
    }
    const int status = zv::QuoteCsv(in, name, schedule, stdout, stderr, jobs);
    if (in != stdin)
        std::fclose(in);
    return status;
}
