#include "calculator/quote_csv.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculate_batch.h"
#include "calculator/csv_reader.h"
#include "calculator/quote.h"

namespace zv {

namespace {

constexpr std::string_view InputHeader = "company,shares,price,contracts,premium";
constexpr std::string_view OutputHeader =
    "company,shares,price,contracts,premium,stock_cost,stock_commission,stock_investment,stock_return,"
    "option_premiums,option_commission,option_investment,option_return\n";

// Writes a text as one CSV field, quoted when it has to be; at most twice its
// length plus two characters.
char *WriteCsvText(char *to, std::string_view text)
{
    bool plain = true;
    for (const char c : text) {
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
    explicit OutputBuffer(std::FILE *out)
        : out_(out)
        , buffer_(1 << 20)
    {
    }
    ~OutputBuffer() { Flush(); }

    // Room for need characters at the end; Commit(end) keeps what was written.
    char *Room(size_t need)
    {
        if (buffer_.size() - used_ < need) {
            Flush();
            if (buffer_.size() < need)
                buffer_.resize(need);
        }
        return buffer_.data() + used_;
    }
    void Commit(const char *end) { used_ = static_cast<size_t>(end - buffer_.data()); }
    void Flush()
    {
        if (used_ != 0 && std::fwrite(buffer_.data(), 1, used_, out_) != used_ && error_ == 0)
            error_ = errno;
        used_ = 0;
    }
    // Writes out what is left; the errno of the first failed write, or 0.
    int Finish()
    {
        Flush();
        if (std::fflush(out_) != 0 && error_ == 0)
            error_ = errno;
        return error_;
    }

private:
    std::FILE *out_;
    std::vector<char> buffer_;
    size_t used_ = 0;
    int error_ = 0;
};

// Rows read but not yet calculated: they are calculated a block at a time
// (several trades side by side) and written in the order they came.
class PendingRows {
public:
    explicit PendingRows(const CommissionSchedule &schedule)
        : schedule_(schedule)
        , trades_(BlockSize)
    {
    }

    // The trade to read the next row into; Keep() counts it in.
    Trade &Next() { return trades_[count_]; }
    void Keep(OutputBuffer &out)
    {
        if (++count_ == BlockSize)
            Write(out);
    }

    // Calculates and writes every row kept so far.
    void Write(OutputBuffer &out)
    {
        CalculateBatch(trades_.data(), count_, schedule_);
        for (size_t i = 0; i < count_; ++i)
            WriteRow(out, trades_[i]);
        count_ = 0;
    }

private:
    static constexpr size_t BlockSize = 256;

    static void WriteRow(OutputBuffer &out, const Trade &trade)
    {
        const size_t texts = trade.CompName.size() + trade.StkPriceStr.size() + trade.PremStr.size();
        char *to = out.Room(2 * texts + 6 + 13 + 10 * NumberRoom);
        to = WriteCsvText(to, trade.CompName);
        *to++ = ',';
        to = WriteWholeNumber(to, trade.NumShares);
        *to++ = ',';
        to = WriteCsvText(to, trade.StkPriceStr);
        *to++ = ',';
        to = WriteWholeNumber(to, trade.NumOpt);
        *to++ = ',';
        to = WriteCsvText(to, trade.PremStr);
        for (const Single value : {trade.StkCost, trade.StkCom, trade.StkInv, trade.StkRet, trade.OptPrem,
                                       trade.OptCom, trade.OptInv, trade.OptRet}) {
            *to++ = ',';
            to = WritePlainMoney(to, value);
        }
        *to++ = '\n';
        out.Commit(to);
    }

    const CommissionSchedule &schedule_;
    std::vector<Trade> trades_;
    size_t count_ = 0;
};

} // namespace

int QuoteCsv(std::FILE *input, const char *name, const CommissionSchedule &schedule, std::FILE *out,
             std::FILE *err)
{
    CsvReader reader(input);
    std::vector<std::string_view> fields;
    OutputBuffer output(out);
    PendingRows pending(schedule);
    int status = 0;
    bool header = false;

    auto bad = [&](long line, const std::string &what) {
        std::fprintf(err, "zvquote: %s: line %ld: %s\n", name, line, what.c_str());
        status = QuoteBadInput;
    };

    for (;;) {
        const bool ok = reader.Next(fields);
        if (!ok) {
            if (!reader.Error().empty()) {
                bad(reader.RecordLine(), reader.Error());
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
            char *to = output.Room(OutputHeader.size());
            std::memcpy(to, OutputHeader.data(), OutputHeader.size());
            output.Commit(to + OutputHeader.size());
            continue;
        }
        if (fields.size() != 5) {
            bad(reader.RecordLine(), "expected 5 fields, found " + std::to_string(fields.size()));
            continue;
        }
        const QuoteInput in{fields[0], fields[1], fields[2], fields[3], fields[4]};
        if (auto error = ReadQuote(in, pending.Next())) {
            bad(reader.RecordLine(), error->field + ": " + error->message);
            continue;
        }
        pending.Keep(output);
    }
    if (!header && status == 0) {
        bad(1, "the input is empty; the first line must be the header \"" + std::string(InputHeader) + "\"");
    }
    pending.Write(output);
    // A row lost to a failed read or write is not a success.
    if (const int error = reader.ReadError()) {
        std::fprintf(err, "zvquote: %s: cannot read on: %s\n", name, std::strerror(error));
        status = QuoteIoError;
    }
    if (const int error = output.Finish()) {
        std::fprintf(err, "zvquote: cannot write the output: %s\n", std::strerror(error));
        status = QuoteIoError;
    }
    return status;
}

} // namespace zv
