// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote_options.h"

#include <string_view>

namespace zv {

namespace {

// The most threads --jobs may ask for.
constexpr unsigned MostJobs = 1024;

// Reads the value as plain decimal digits, so a sign, a blank or a suffix leaves c short of the
// end and the value is refused. Nothing is printed here, as an apply function has no stream to
// write to: a refused value is kept in badJobs, and ParseQuoteOptions reports it after its loop.
void SetJobs(QuoteOptions &o, const char *value)
{
    unsigned jobs = 0;
    const char *c = value;
    // Stopping once jobs exceeds MostJobs keeps the product from overflowing: it is at most 1024 *
    // 10 + 9. "99999" stops at 9999 with a digit left over, and "1025" is read whole but fails the
    // range check.
    for (; *c >= '0' && *c <= '9' && jobs <= MostJobs; ++c)
        jobs = jobs * 10 + static_cast<unsigned>(*c - '0');
    const bool good = *value != '\0' && *c == '\0' && jobs >= 1 && jobs <= MostJobs;
    o.jobs = good ? jobs : 0;
    // A good value clears an earlier bad one, so the last --jobs decides.
    o.badJobs = good ? nullptr : value;
}

struct Option {
    std::string_view name;
    bool takesValue;
    // Gets null as value when takesValue is false. Values are kept as pointers or views, not
    // copied, so the argument texts must outlive the options.
    void (*apply)(QuoteOptions &options, const char *value);
};

// Every option; a new one is a new row (and a line in the usage below, the
// manual page and the shell completion).
constexpr Option Options[] = {
    {"--company", true, [](QuoteOptions &o, const char *v) { o.input.company = v; }},
    {"--shares", true, [](QuoteOptions &o, const char *v) { o.input.shares = v; }},
    {"--price", true, [](QuoteOptions &o, const char *v) { o.input.price = v; }},
    {"--contracts", true, [](QuoteOptions &o, const char *v) { o.input.contracts = v; }},
    {"--premium", true, [](QuoteOptions &o, const char *v) { o.input.premium = v; }},
    {"--printout", true, [](QuoteOptions &o, const char *v) { o.printout = v; }},
    {"--csv", false, [](QuoteOptions &o, const char *) { o.csv = true; }},
    {"--jobs", true, SetJobs},
    {"--defaults", false, [](QuoteOptions &o, const char *) { o.defaults = true; }},
    {"--help", false, [](QuoteOptions &o, const char *) { o.help = true; }},
    {"-h", false, [](QuoteOptions &o, const char *) { o.help = true; }},
    {"--version", false, [](QuoteOptions &o, const char *) { o.version = true; }},
};

// Matches the whole name exactly, so abbreviations are not accepted; null when no row has it.
const Option *FindOption(std::string_view name)
{
    for (const Option &option : Options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

bool Unknown(const char *argument, std::FILE *err)
{
    std::fprintf(err, "zvquote: unknown argument \"%s\"\n", argument);
    WriteQuoteUsage(err);
    return false;
}

} // namespace

void WriteQuoteUsage(std::FILE *to)
{
    std::fputs("usage: zvquote [--defaults] [--company TEXT] [--shares N] [--price P]\n"
               "               [--contracts N] [--premium P] [--printout FILE.pdf]\n"
               "       zvquote [--defaults] [--jobs N] --csv [FILE]\n"
               "       zvquote --help | --version\n"
               "Prices and premiums are dollars.sixteenths: 25.8 is 25 1/2.\n"
               "--defaults uses the built-in commission schedule instead of the settings file.\n"
               "--printout writes the trade's calculation printout as a one-page PDF file (- is standard output).\n"
               "--jobs N quotes the CSV input on N threads (default: one a processor).\n"
               "An option's value may follow it or be joined to it: --shares 100 or --shares=100.\n"
               "-- ends the options; what follows is the CSV file (- is standard input).\n",
               to);
}

// Mistakes within one argument end the loop at once; checks that depend on several arguments wait
// until after it, so that a file may come before --csv.
bool ParseQuoteOptions(int argc, char **argv, QuoteOptions &options, std::FILE *err)
{
    bool optionsEnded = false;
    const char *extra = nullptr; // a second file, or a file without --csv
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // An empty argument before "--" is no file: it goes on to the lookup and is refused as
        // unknown.
        if (optionsEnded || argument == "-" || (!argument.empty() && argument[0] != '-')) {
            if (!options.file)
                options.file = argv[i];
            else if (!extra)
                extra = argv[i];
            continue;
        }
        // --name=value, or --name and its value in the next argument.
        const size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string_view::npos;
        // For "--shares=100" equals is 8, which gives the name "--shares" and a value starting at
        // 9. Without "=" equals is npos and substr takes the whole argument; "-h=x" is not split
        // either, so it is unknown.
        const Option *option = FindOption(argument.substr(0, equals));
        if (!option)
            return Unknown(argv[i], err);
        const char *value = nullptr;
        if (equals != std::string_view::npos) {
            if (!option->takesValue) {
                std::fprintf(err, "zvquote: %.*s takes no value\n", static_cast<int>(option->name.size()),
                             option->name.data());
                return false;
            }
            // May be empty, as in "--company=", but is not null, so the field still counts as
            // given below.
            value = argv[i] + equals + 1;
        } else if (option->takesValue) {
            if (i + 1 >= argc) {
                std::fprintf(err, "zvquote: %s needs a value\n", argv[i]);
                return false;
            }
            // The next argument is taken whatever it looks like, so "--printout -" works; ++i
            // keeps it from being read again as an option or a file.
            value = argv[++i];
        }
        option->apply(options, value);
        // Help and the version are answered whatever else is asked.
        if (options.help || options.version)
            return true;
    }
    // Checked after the loop so that a later --help or --version is still answered.
    if (options.badJobs) {
        std::fprintf(err, "zvquote: --jobs takes a number of threads from 1 to %u, not \"%s\"\n", MostJobs,
                     options.badJobs);
        return false;
    }
    // One file, and only for --csv.
    if (options.file && !options.csv)
        return Unknown(options.file, err);
    if (extra)
        return Unknown(extra, err);
    // Something to quote: a trade given by its options, or the CSV input.
    const QuoteInput &trade = options.input;
    // Tests data() and not empty(), since a field given as an empty text is still a trade to
    // quote. --printout alone does not count as one.
    if (!options.csv && !trade.company.data() && !trade.shares.data() && !trade.price.data() && !trade.contracts.data()
        && !trade.premium.data()) {
        std::fputs("zvquote: no trade to quote\n", err);
        WriteQuoteUsage(err);
        return false;
    }
    return true;
}

} // namespace zv
