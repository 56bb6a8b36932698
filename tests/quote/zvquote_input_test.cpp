// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// zvquote --csv on hostile and odd input, as a real child process: records
// far beyond the record limit, a stray quote, old spreadsheet line ends, an
// output that hits a file-size limit. Every good row is still written, each
// bad one reported at its line, and the child's peak memory stays flat
// whatever the length of a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "tests/quote/quote_process.h"

namespace zv {
namespace {

using test::QuoteProcess;
using test::RunQuote;

const std::string InputHeader = "company,shares,price,contracts,premium\n";

// Good rows of varied trades, each line ended with `end`.
std::string Rows(int count, const std::string &end = "\n")
{
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += "Co " + std::string(1, static_cast<char>('a' + i % 26)) + "," + std::to_string((i * 37) % 20000) + ","
            + std::to_string(1 + i % 300) + "." + std::to_string(i % 16) + "," + std::to_string(i % 61) + ","
            + std::to_string(i % 25) + "." + std::to_string((i / 3) % 16) + end;
    }
    return rows;
}

// The input given as pieces: a head, then `repeat` copies of `body`, then a tail.
test::InputPieces Pieces(std::string head, std::string body, size_t repeat, std::string tail)
{
    size_t step = 0;
    return [=](std::string &piece) mutable {
        if (step == 0)
            piece = head;
        else if (step <= repeat)
            piece = body;
        else if (step == repeat + 1)
            piece = tail;
        else
            return false;
        ++step;
        return true;
    };
}

// More than any reading of the input as a whole would take, far less than
// any reading that keeps a 64 MB line (a few megabytes a thread, on two
// threads so that the figure holds on any machine).
constexpr long FlatKb = 64 * 1024;
const std::vector<std::string> Csv = {"--defaults", "--jobs", "2", "--csv"};

TEST(ZvquoteInputTest, ARecordBeyondTheLimitIsReportedAndPassedOverInFlatMemory)
{
    const std::string rows = Rows(2000);
    const QuoteProcess clean = RunQuote(Csv, InputHeader + rows);
    ASSERT_EQ(clean.status, 0) << clean.err;
    const std::string mb(1 << 20, 'x');
    const std::string commas(1 << 20, ',');
    const std::string quotes(1 << 20, '"');
    struct Case {
        const char *what;
        std::string head, body, tail;
        const char *message;
    } cases[] = {
        {"a field of 64 MB", "A", mb, ",1,1,1,1\n", "line 2: the record is longer than 65536 bytes"},
        {"a line of 64 MB of commas", "", commas, "\n", "line 2: the record is longer than 65536 bytes"},
        {"a quoted field of 64 MB", "\"", mb, "\",1,1,1,1\r\n", "line 2: the record is longer than 65536 bytes"},
        {"64 MB of doubled quotes", "\"", quotes, "\n", "line 2: the record is longer than 65536 bytes"},
        {"a quote in a field of 64 MB", "A\"", mb, "\n", "line 2: a quote inside an unquoted field"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QuoteProcess run = RunQuote(Csv, Pieces(InputHeader + c.head, c.body, 64, c.tail + rows));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.substr(0, 200), std::string("zvquote: <stdin>: ") + c.message + "\n");
        EXPECT_TRUE(test::SameOutput(run.out, clean.out));
        EXPECT_LT(run.peakKb, FlatKb);
    }
}

// A byte-order mark, then records that end a byte or a few before the end of
// zvquote's first chunk (128 KiB after the mark), then a line far beyond the
// record limit: the search for the chunk's end once went round for ever on
// the record at the chunk's last byte. Read to the end on one thread and on
// several, with the long line reported and every row after it quoted.
TEST(ZvquoteInputTest, ALongRecordAtAChunkEndAfterAByteOrderMarkIsReadToTheEnd)
{
    constexpr size_t Chunk = size_t{128} << 10;
    const std::string row = "\"Acme\",100,25.8,1,2.4\n";
    const std::string after = Rows(50);
    const QuoteProcess clean = RunQuote(Csv, InputHeader + after);
    ASSERT_EQ(clean.status, 0) << clean.err;
    for (size_t early = 1; early <= 4; ++early) {
        // Rows, and a filler line (a bad row) up to `early` bytes before the chunk's end.
        std::string head = InputHeader;
        std::string quoted;
        while (head.size() + row.size() + 2 <= Chunk - early) {
            head += row;
            quoted += "Acme,100,25 1/2,1,2 1/4,2550.00,49.00,2599.00,2501.00,225.00,39.00,264.00,186.00\n";
        }
        head += std::string(Chunk - early - head.size() - 1, 'x') + "\n";
        const long longLine = 1 + static_cast<long>(std::count(head.begin(), head.end(), '\n'));
        for (const char *jobs : {"1", "3"}) {
            SCOPED_TRACE("the long line " + std::to_string(early) + " bytes before the chunk's end, --jobs " + jobs);
            test::QuoteProcessOptions options;
            options.cpuSecondsLimit = 20;
            const QuoteProcess run =
                RunQuote({"--defaults", "--jobs", jobs, "--csv"},
                         "\xEF\xBB\xBF" + head + std::string(70000, ',') + "\"\r\n" + after, options);
            ASSERT_EQ(run.signal, 0) << "ended by signal " << run.signal;
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err,
                      "zvquote: <stdin>: line " + std::to_string(longLine - 1)
                          + ": expected 5 fields, found 1\nzvquote: <stdin>: line " + std::to_string(longLine)
                          + ": the record is longer than 65536 bytes\n");
            const size_t headerEnd = clean.out.find('\n') + 1;
            EXPECT_TRUE(test::SameOutput(run.out,
                                         clean.out.substr(0, headerEnd) + quoted + clean.out.substr(headerEnd)));
        }
    }
}

TEST(ZvquoteInputTest, AStrayQuoteCostsOnlyItsOwnLine)
{
    const std::string rows = Rows(100000);
    const QuoteProcess clean = RunQuote(Csv, InputHeader + rows);
    ASSERT_EQ(clean.status, 0) << clean.err;
    for (const char *stray : {"\"Stray,1,1,1,1\n", "\"Stray,1,1,1,1\r\n", "Stray\",1,1,1,1\n"}) {
        SCOPED_TRACE(stray);
        const QuoteProcess run = RunQuote(Csv, InputHeader + stray + rows);
        EXPECT_EQ(run.status, 2);
        const bool opening = stray[0] == '"';
        EXPECT_EQ(run.err,
                  std::string("zvquote: <stdin>: line 2: ")
                      + (opening ? "a quoted field is not closed" : "a quote inside an unquoted field") + "\n");
        EXPECT_TRUE(test::SameOutput(run.out, clean.out));
    }
}

TEST(ZvquoteInputTest, ReadsOldSpreadsheetLineEnds)
{
    // CR alone (as old spreadsheets end lines), CR LF and LF read alike, and
    // a bad row is counted on the right line.
    const QuoteProcess clean = RunQuote(Csv, InputHeader + Rows(300000));
    ASSERT_EQ(clean.status, 0) << clean.err;
    for (const char *end : {"\r", "\r\n"}) {
        SCOPED_TRACE(end[1] ? "CR LF" : "CR");
        std::string header = InputHeader;
        header.replace(header.size() - 1, 1, end);
        const QuoteProcess run = RunQuote(Csv, header + Rows(300000, end));
        EXPECT_EQ(run.status, 0) << run.err.substr(0, 500);
        EXPECT_TRUE(test::SameOutput(run.out, clean.out));
        EXPECT_LT(run.peakKb, FlatKb);
        const QuoteProcess bad = RunQuote(Csv, header + Rows(5, end) + "Bad7,1,1,1,1" + end);
        EXPECT_EQ(bad.err, "zvquote: <stdin>: line 7: company: only letters, blanks and \".\" are accepted\n");
    }
}

TEST(ZvquoteInputTest, AFileSizeLimitIsAFailureToWriteNotASilentEnd)
{
    char dir[] = "/tmp/zvquote-limit-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        rlim_t limit;
    } cases[] = {
        {Csv, InputHeader + Rows(20000), 65536},
        {{"--defaults", "--shares", "100", "--price", "25"}, "", 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        test::QuoteProcessOptions options;
        options.outFile = std::string(dir) + "/out";
        options.fileSizeLimit = c.limit;
        const QuoteProcess run = RunQuote(c.arguments, c.input, options);
        EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("zvquote: cannot write the output: File too large"), std::string::npos) << run.err;
    }
    std::system(("rm -rf " + std::string(dir)).c_str());
}

} // namespace
} // namespace zv
