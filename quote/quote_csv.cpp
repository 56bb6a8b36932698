// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote_csv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/trade_results.h"
#include "quote/chunk_quoter.h"
#include "quote/csv_chunker.h"
#include "quote/csv_reader.h"
#include "quote/quote_threads.h"

namespace zv {

namespace {

constexpr std::string_view InputHeader = "company,shares,price,contracts,premium";

// The input's columns and then the results' (TradeResults).
const std::string &OutputHeader()
{
    static const std::string header = [] {
        std::string text(InputHeader);
        for (const TradeResult &result : TradeResults)
            text.append(",").append(result.column);
        return text + "\n";
    }();
    return header;
}

// A text as a message quotes it: bytes that do not print as \xNN, and at
// most some 40 characters.
std::string Shown(std::string_view text)
{
    std::string shown = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 40) {
            shown += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            static const char Hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += Hex[c >> 4];
            shown += Hex[c & 15];
        }
    }
    return shown + "\"";
}

// What is wrong with a header that is not the one expected.
std::string HeaderProblem(const std::vector<std::string_view> &fields)
{
    static constexpr std::string_view Names[] = {"company", "shares", "price", "contracts", "premium"};
    constexpr size_t Count = std::size(Names);
    const std::string_view first = fields.empty() ? std::string_view() : fields[0];
    if (first.rfind("\xFF\xFE", 0) == 0 || first.rfind("\xFE\xFF", 0) == 0)
        return "the file is in UTF-16; save it as UTF-8 or plain text";
    if (fields.size() == 1 && first.empty())
        return "the line is empty";
    if (fields.size() == 1 && first.find_first_of(";\t") != std::string_view::npos)
        return std::string("its fields are separated by ")
            + (first.find(';') != std::string_view::npos ? "\";\"" : "tabs") + ", not by commas";
    for (size_t i = 0; i < fields.size() && i < Count; ++i) {
        if (fields[i] == Names[i])
            continue;
        std::string problem =
            "field " + std::to_string(i + 1) + " is " + Shown(fields[i]) + ", not \"" + std::string(Names[i]) + "\"";
        if (fields[i].size() == Names[i].size()) {
            bool caseOnly = true;
            for (size_t k = 0; k < fields[i].size(); ++k)
                caseOnly = caseOnly && (fields[i][k] | 0x20) == Names[i][k];
            if (caseOnly)
                problem += " (the names are in lower case)";
        }
        return problem;
    }
    if (fields.size() < Count)
        return "it has " + std::to_string(fields.size()) + " fields, not " + std::to_string(Count) + " (no \""
            + std::string(Names[fields.size()]) + "\")";
    return "it has " + std::to_string(fields.size()) + " fields, not " + std::to_string(Count) + " ("
        + Shown(fields[Count]) + " after \"premium\")";
}

// Writes quoted chunks in their order: their messages with the lines counted
// on from the chunks before, and their rows.
class QuoteWriter {
public:
    QuoteWriter(const char *name, std::FILE *out, std::FILE *err)
        : name_(name)
        , out_(out)
        , err_(err)
    {
    }

    void Bad(long line, const std::string &what)
    {
        std::fprintf(err_, "zvquote: %s: line %ld: %s\n", name_, line, what.c_str());
        bad_ = true;
    }
    void Write(const char *data, size_t size)
    {
        if (size != 0 && std::fwrite(data, 1, size, out_) != size && error_ == 0)
            error_ = errno;
    }
    void Write(const QuotedChunk &chunk)
    {
        for (const auto &[line, what] : chunk.errors)
            Bad(line_ + line, what);
        Write(chunk.Data(), chunk.used);
        line_ += chunk.lines;
    }
    // Counts lines on by `lines` line ends that were read but not quoted.
    void Pass(long lines) { line_ += lines; }
    long Line() const { return line_; }
    bool AnyBad() const { return bad_; }

    // Writes out what is left; the errno of the first failed write, or 0.
    int Finish()
    {
        if (std::fflush(out_) != 0 && error_ == 0)
            error_ = errno;
        return error_;
    }

private:
    const char *name_;
    std::FILE *out_;
    std::FILE *err_;
    long line_ = 1;
    bool bad_ = false;
    int error_ = 0;
};

// Reads the header, the first record of the first chunk; true when it is
// the one expected, and then from says where the trades begin.
bool ReadHeader(const CsvChunk &chunk, QuoteWriter &writer, size_t &from)
{
    CsvChunkRecords records;
    std::vector<std::string_view> fields;
    records.Start(chunk, chunk.begin);
    const CsvChunkRecords::Outcome outcome = records.Next(fields);
    if (outcome == CsvChunkRecords::Malformed) {
        writer.Bad(writer.Line(), CsvProblemText(records.Problem(), records.Limit()));
        return false;
    }
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i)
        joined.append(i ? "," : "").append(fields[i]);
    if (joined != InputHeader) {
        writer.Bad(writer.Line(),
                   "the first line must be the header \"" + std::string(InputHeader) + "\": " + HeaderProblem(fields));
        return false;
    }
    writer.Pass(records.Lines());
    from = records.Position();
    return true;
}

// Quotes the chunks after the first (whose trades begin at from) on the
// reading thread alone.
void QuoteOnOneThread(CsvChunker &chunker, CsvChunk &chunk, size_t from, const CommissionSchedule &schedule,
                      QuoteWriter &writer)
{
    ChunkQuoter quoter(schedule);
    QuotedChunk quoted;
    quoter.Quote(chunk, from, quoted);
    writer.Write(quoted);
    while (chunker.Next(chunk)) {
        quoter.Quote(chunk, chunk.begin, quoted);
        writer.Write(quoted);
    }
}

// How many chunks' bytes are read before they are needed, besides two for
// each reading thread.
constexpr unsigned ReadAheadBlocks = 16;

// The threads that read a regular file ahead: one thread's copying keeps
// about a dozen quoting threads busy.
unsigned ReadingThreads(unsigned jobs)
{
    return std::min(1 + jobs / 12, 4u);
}

// The same on `jobs` threads: this one reads the chunks and hands them over
// (two a thread in flight, at most 16 more than the threads), and writes each
// quoted one in input order.
void QuoteOnThreads(CsvChunker &chunker, CsvChunk &first, size_t from, const CommissionSchedule &schedule,
                    QuoteWriter &writer, unsigned jobs)
{
    std::vector<QuoteSlot> slots(static_cast<size_t>(jobs) + std::min(jobs, 16u));
    slots[0].chunk = std::move(first);
    slots[0].from = from;
    if (!chunker.Next(slots[1].chunk)) {
        // One chunk only: no thread is worth starting.
        QuoteOnOneThread(chunker, slots[0].chunk, from, schedule, writer);
        return;
    }
    slots[1].from = slots[1].chunk.begin;
    // The input is read to its end from here on: it is read on threads of
    // its own, so that this one only finds the chunks' edges and writes.
    const unsigned readers = ReadingThreads(jobs);
    chunker.ReadAhead(ReadAheadBlocks + 2 * readers, readers);
    QuoteThreads threads(schedule, jobs, slots.size());
    threads.Quote(slots[0]);
    threads.Quote(slots[1]);
    size_t handed = 2, written = 0;
    auto writeOldest = [&] {
        writer.Write(slots[written % slots.size()].result);
        ++written;
    };
    for (;;) {
        while (written < handed && threads.Done(slots[written % slots.size()]))
            writeOldest();
        QuoteSlot &next = slots[handed % slots.size()];
        if (handed - written == slots.size()) {
            threads.Wait(next); // the oldest slot, to be written and reused
            writeOldest();
            continue;
        }
        if (!chunker.Next(next.chunk))
            break;
        next.from = next.chunk.begin;
        threads.Quote(next);
        ++handed;
    }
    while (written < handed) {
        threads.Wait(slots[written % slots.size()]);
        writeOldest();
    }
}

} // namespace

int QuoteCsv(std::FILE *input, const char *name, const CommissionSchedule &schedule, std::FILE *out, std::FILE *err,
             unsigned jobs)
{
    CsvChunker chunker(input, QuoteChunkSize);
    CsvChunk chunk;
    QuoteWriter writer(name, out, err);

    const bool nothingRead = !chunker.Next(chunk);
    if (nothingRead) {
        // An input that cannot be read at all (a directory, a closed
        // standard input) is said to be that, not to be empty.
        if (chunker.ReadError() == 0)
            writer.Bad(1, "the input is empty; the first line must be the header \"" + std::string(InputHeader) + "\"");
    } else if (size_t from = 0; ReadHeader(chunk, writer, from)) {
        writer.Write(OutputHeader().data(), OutputHeader().size());
        if (jobs <= 1)
            QuoteOnOneThread(chunker, chunk, from, schedule, writer);
        else
            QuoteOnThreads(chunker, chunk, from, schedule, writer, jobs);
    }

    int status = writer.AnyBad() ? QuoteBadInput : 0;
    // A row lost to a failed read or write is not a success.
    if (const int error = chunker.ReadError()) {
        std::fprintf(err, "zvquote: %s: %s: %s\n", name, nothingRead ? "cannot read" : "cannot read on",
                     std::strerror(error));
        status = QuoteIoError;
    }
    if (const int error = writer.Finish()) {
        std::fprintf(err, "zvquote: cannot write the output: %s\n", std::strerror(error));
        status = QuoteIoError;
    }
    return status;
}

} // namespace zv
