// zvquote: quotes trades from the command line or a CSV stream with the same
// code the main window calculates with.
//
//   zvquote [--defaults] [--company TEXT] [--shares N] [--price P]
//           [--contracts N] [--premium P]
//   zvquote [--defaults] --csv [FILE]
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculate_batch.h"
#include "calculator/calculate_trade.h"
#include "calculator/csv_reader.h"
#include "calculator/quote.h"
#include "calculator/quote_schedule.h"
#include "shell/display_format.h"

namespace {

// Turns trades given as options or as CSV records into quotes on standard output, with complaints
// on standard error. main parses the arguments, loads one schedule and passes it to QuoteOne or
// QuoteCsv. In CSV mode each good record fills a slot of PendingRows, is calculated with its block
// and is formatted into OutputBuffer, so the pending rows must be written before the buffer's last
// flush. The exit status is 0 for success, 1 when the schedule fails to load and 2 for bad input,
// even if other rows were quoted.
constexpr int ExitBadInput = 2;
constexpr std::string_view InputHeader = "company,shares,price,contracts,premium";
// The results stand in the order WriteRow writes them; the newline belongs to the text because it
// is copied as it stands.
constexpr std::string_view OutputHeader =
    "company,shares,price,contracts,premium,stock_cost,stock_commission,stock_investment,stock_return,"
    "option_premiums,option_commission,option_investment,option_return\n";

void Usage(std::FILE *to)
{
    std::fputs("usage: zvquote [--defaults] [--company TEXT] [--shares N] [--price P]\n"
               "               [--contracts N] [--premium P]\n"
               "       zvquote [--defaults] --csv [FILE]\n"
               "Prices and premiums are dollars.sixteenths: 25.8 is 25 1/2.\n"
               "--defaults uses the built-in commission schedule instead of the settings file.\n",
               to);
}

std::string Money(zv::Single value)
{
    return zv::Format(value, zv::MoneyPattern);
}

int QuoteOne(const zv::QuoteInput &input, const zv::CommissionSchedule &schedule)
{
    zv::Trade trade;
    if (auto error = zv::QuoteTrade(input, schedule, trade)) {
        std::fprintf(stderr, "zvquote: %s: %s\n", error->field.c_str(), error->message.c_str());
        return ExitBadInput;
    }
    std::printf("Company  %s\n", trade.CompName.c_str());
    std::printf("# Shares %-12s Price   %s\n", zv::Format(trade.NumShares, zv::CountPattern).c_str(),
                trade.StkPriceStr.c_str());
    std::printf("# Option Contracts %-8s Premium %s\n\n", zv::Format(trade.NumOpt, zv::CountPattern).c_str(),
                trade.PremStr.c_str());
    // The 28 columns are the row's 12 for the caption, a space and 15 for the figure, so the
    // second heading starts right above the option captions.
    std::printf("%-28s  %s\n", "Stock Position", "Option Position");
    const struct {
        const char *stockCaption;
        zv::Single stock;
        const char *optionCaption;
        zv::Single option;
    } rows[] = {
        {"Stock Cost", trade.StkCost, "Premiums", trade.OptPrem},
        {"Commission", trade.StkCom, "Commission", trade.OptCom},
        {"Investment", trade.StkInv, "Investment", trade.OptInv},
        {"Return", trade.StkRet, "Return", trade.OptRet},
    };
    for (const auto &row : rows) {
        std::printf("%-12s %15s  %-12s %15s\n", row.stockCaption, Money(row.stock).c_str(), row.optionCaption,
                    Money(row.option).c_str());
    }
    return 0;
}

// Writes a text as one CSV field, quoted when it has to be; at most twice its
// length plus two characters.
char *WriteCsvText(char *to, std::string_view text)
{
    bool plain = true;
    for (const char c : text) {
        // A comma, a quote or a line break would be taken for CSV structure, so any of them puts
        // the whole field in quotes, with inner quotes doubled: 5" pipe (7 characters) becomes
        // "5"" pipe" (10).
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            plain = false;
            break;
        }
    }
    if (plain) {
        std::memcpy(to, text.data(), text.size());
        return to + text.size();
    }
    *to++ = '"';
    for (const char c : text) {
        if (c == '"')
            *to++ = '"';
        *to++ = c;
    }
    *to++ = '"';
    return to;
}

// Output gathered in one buffer and written a megabyte at a time.
class OutputBuffer {
public:
    OutputBuffer()
        : buffer_(1 << 20)
    {
    }
    ~OutputBuffer() { Flush(); }

    // Room for need characters at the end; Commit(end) keeps what was written.
    char *Room(size_t need)
    {
        // Gathered text is written out before the buffer grows. The pointer returned holds only
        // until the next call, which may move the buffer or hand out the same space again.
        if (buffer_.size() - used_ < need) {
            Flush();
            if (buffer_.size() < need)
                buffer_.resize(need);
        }
        return buffer_.data() + used_;
    }
    // end must lie in the space Room last gave: the count is its distance from the buffer's start,
    // not an amount added.
    void Commit(const char *end) { used_ = static_cast<size_t>(end - buffer_.data()); }
    void Flush()
    {
        std::fwrite(buffer_.data(), 1, used_, stdout);
        used_ = 0;
    }

private:
    std::vector<char> buffer_;
    size_t used_ = 0;
};

// Rows read but not yet calculated: they are calculated a block at a time
// (several trades side by side) and written in the order they came.
class PendingRows {
public:
    explicit PendingRows(const zv::CommissionSchedule &schedule)
        : schedule_(schedule)
        , trades_(BlockSize)
    {
    }

    // The trade to read the next row into; Keep() counts it in.
    zv::Trade &Next() { return trades_[count_]; }
    void Keep(OutputBuffer &out)
    {
        // The 256th row has to be written at once: Next would otherwise hand out trades_[256],
        // past the end of the block.
        if (++count_ == BlockSize)
            Write(out);
    }

    // Calculates and writes every row kept so far.
    void Write(OutputBuffer &out)
    {
        zv::CalculateBatch(trades_.data(), count_, schedule_);
        for (size_t i = 0; i < count_; ++i)
            WriteRow(out, trades_[i]);
        count_ = 0;
    }

private:
    static constexpr size_t BlockSize = 256;

    static void WriteRow(OutputBuffer &out, const zv::Trade &trade)
    {
        const size_t texts = trade.CompName.size() + trade.StkPriceStr.size() + trade.PremStr.size();
        // The worst case: every character of the three texts doubled, 6 for their quotes, 13 for
        // twelve commas and the newline, and ten numbers (two counts, eight results). A new column
        // must be counted here too, as WriteCsvText does not check the space.
        char *to = out.Room(2 * texts + 6 + 13 + 10 * zv::NumberRoom);
        to = WriteCsvText(to, trade.CompName);
        *to++ = ',';
        to = zv::WriteWholeNumber(to, trade.NumShares);
        *to++ = ',';
        to = WriteCsvText(to, trade.StkPriceStr);
        *to++ = ',';
        to = zv::WriteWholeNumber(to, trade.NumOpt);
        *to++ = ',';
        to = WriteCsvText(to, trade.PremStr);
        for (const zv::Single value : {trade.StkCost, trade.StkCom, trade.StkInv, trade.StkRet, trade.OptPrem,
                                       trade.OptCom, trade.OptInv, trade.OptRet}) {
            *to++ = ',';
            to = zv::WritePlainMoney(to, value);
        }
        *to++ = '\n';
        out.Commit(to);
    }

    const zv::CommissionSchedule &schedule_;
    std::vector<zv::Trade> trades_;
    size_t count_ = 0;
};

int QuoteCsv(std::FILE *input, const char *name, const zv::CommissionSchedule &schedule)
{
    zv::CsvReader reader(input);
    std::vector<std::string_view> fields;
    OutputBuffer out;
    PendingRows pending(schedule);
    int status = 0;
    bool header = false;

    auto bad = [&](long line, const std::string &what) {
        std::fprintf(stderr, "zvquote: %s: line %ld: %s\n", name, line, what.c_str());
        status = ExitBadInput;
    };

    for (;;) {
        const bool ok = reader.Next(fields);
        if (!ok) {
            if (!reader.Error().empty()) {
                bad(reader.RecordLine(), reader.Error());
                // Without an accepted header the columns are unknown, so an unreadable first
                // record ends the run; later on it costs just that record.
                if (!header)
                    break;
                continue;
            }
            if (reader.AtEnd())
                break;
        }
        if (!header) {
            std::string joined;
            for (size_t i = 0; i < fields.size(); ++i)
                joined.append(i ? "," : "").append(fields[i]);
            if (joined != InputHeader) {
                bad(reader.RecordLine(), "the first line must be the header \"" + std::string(InputHeader) + "\"");
                break;
            }
            header = true;
            // Written only after the input's header is accepted, so rejected input leaves standard
            // output empty; sharing the buffer with the rows keeps it ahead of them.
            char *to = out.Room(OutputHeader.size());
            std::memcpy(to, OutputHeader.data(), OutputHeader.size());
            out.Commit(to + OutputHeader.size());
            continue;
        }
        if (fields.size() != 5) {
            bad(reader.RecordLine(), "expected 5 fields, found " + std::to_string(fields.size()));
            continue;
        }
        const zv::QuoteInput in{fields[0], fields[1], fields[2], fields[3], fields[4]};
        // The row is read straight into the next free slot. On an error Keep is not called, so
        // count_ stays and the following row goes into the same slot.
        if (auto error = zv::ReadQuote(in, pending.Next())) {
            bad(reader.RecordLine(), error->field + ": " + error->message);
            continue;
        }
        pending.Keep(out);
    }
    // An input that ended before a header and without a message gets one here; status 0 shows that
    // a wrong or unreadable header has not been reported already.
    if (!header && status == 0) {
        bad(1, "the input is empty; the first line must be the header \"" + std::string(InputHeader) + "\"");
    }
    // Order matters: the rows of the last partial block go into the buffer, the buffer into stdio,
    // and stdio's own buffer out to the system.
    pending.Write(out);
    out.Flush();
    std::fflush(stdout);
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    zv::QuoteInput input;
    bool csv = false;
    bool defaults = false;
    const char *file = nullptr;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, so "--price --csv" reads "--csv" as the
        // price. Advancing i makes the loop skip the value.
        auto value = [&](std::string_view &target) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zvquote: %s needs a value\n", argv[i]);
                std::exit(ExitBadInput);
            }
            target = argv[++i];
        };
        if (arg == "--company")
            value(input.company);
        else if (arg == "--shares")
            value(input.shares);
        else if (arg == "--price")
            value(input.price);
        else if (arg == "--contracts")
            value(input.contracts);
        else if (arg == "--premium")
            value(input.premium);
        else if (arg == "--csv")
            csv = true;
        else if (arg == "--defaults")
            defaults = true;
        else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (csv && !file && (arg == "-" || (!arg.empty() && arg[0] != '-')))
            file = argv[i];
        else {
            // Also reached by a file name given before --csv and by a second file name, as one is
            // taken only once csv is set and file is still null.
            std::fprintf(stderr, "zvquote: unknown argument \"%s\"\n", argv[i]);
            Usage(stderr);
            return ExitBadInput;
        }
    }

    zv::CommissionSchedule schedule;
    if (!zv::LoadQuoteSchedule(schedule, defaults))
        return 1;

    if (!csv)
        return QuoteOne(input, schedule);
    // A view that was never set has null data(), while an option given an empty text has not, so
    // --company "" counts as given too.
    if (input.company.data() || input.shares.data() || input.price.data() || input.contracts.data()
        || input.premium.data()) {
        std::fprintf(stderr, "zvquote: --csv takes its trades from the input, not from options\n");
        return ExitBadInput;
    }
    std::FILE *in = stdin;
    const char *name = "<stdin>";
    if (file && std::strcmp(file, "-") != 0) {
        in = std::fopen(file, "rb");
        if (!in) {
            std::fprintf(stderr, "zvquote: cannot open %s: %s\n", file, std::strerror(errno));
            return ExitBadInput;
        }
        name = file;
    }
    const int status = QuoteCsv(in, name, schedule);
    if (in != stdin)
        std::fclose(in);
    return status;
}
