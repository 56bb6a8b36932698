// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// zvquote --csv on several threads, as a real child process: the input is
// cut into chunks at record boundaries and the chunks quoted side by side,
// so the output and the messages must be byte for byte those of one thread
// (and the messages must name the right lines) whatever falls on a chunk's
// edge: quoted fields with line breaks, every kind of line end, bad rows,
// records beyond the limit. Standard input and a named file read alike, and
// memory stays at a few megabytes a thread on millions of rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/quote/quote_process.h"

namespace zv {
namespace {

using test::QuoteProcess;
using test::RunQuote;
using test::SameOutput;

const std::string InputHeader = "company,shares,price,contracts,premium";

// A generated input, and every message zvquote must give for it.
struct Generated {
    std::string input;
    std::string messages;
    int good = 0; // rows written
};

// Some 2 MB of rows (many chunks) of every kind, line ends varied; `seed`
// varies where each kind falls. With `quoted`, half the rows have a line
// break in quotes and the others are good, so that any chunk edge blind to
// quotes splits one.
Generated Generate(unsigned seed, bool quoted = false)
{
    Generated g;
    const char *ends[] = {"\n", "\r\n", "\r"};
    unsigned state = seed;
    auto next = [&state](unsigned limit) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % limit;
    };
    long line = 1;
    g.input = InputHeader + "\r\n";
    auto bad = [&](long at, const std::string &what) {
        g.messages += "zvquote: <stdin>: line " + std::to_string(at) + ": " + what + "\n";
    };
    for (int i = 0; g.input.size() < (size_t{2} << 20); ++i) {
        const std::string end = ends[next(3)];
        const long at = ++line;
        const std::string numbers = "," + std::to_string(next(20000)) + "," + std::to_string(1 + next(300)) + "."
            + std::to_string(next(16)) + "," + std::to_string(next(60)) + "," + std::to_string(next(25));
        switch (quoted ? next(2) * 7 : next(40)) {
        case 0: // a company in quotes, with a line break in it
            g.input += "\"Two" + end + "Lines\"" + numbers + end;
            line += 1;
            bad(at, "company: only letters, blanks and \".\" are accepted");
            break;
        case 1: // a quoted company without one: a good row
            g.input += "\"Acme Corp.\"" + numbers + end;
            ++g.good;
            break;
        case 2:
            g.input += "Short,1" + end;
            bad(at, "expected 5 fields, found 2");
            break;
        case 3:
            g.input += "Bad7" + numbers + end;
            bad(at, "company: only letters, blanks and \".\" are accepted");
            break;
        case 4: // a record beyond the limit
            g.input += "Long" + std::string(70000, 'g') + numbers + end;
            bad(at, "the record is longer than 65536 bytes");
            break;
        case 5: // a quote that is never closed: only its own line is lost
            g.input += "\"Stray" + numbers + end;
            bad(at, "a quoted field is not closed");
            // Nothing may hold a quote within the record limit after it.
            for (const size_t from = g.input.size(); g.input.size() - from < 70000; ++line, ++g.good)
                g.input += "Plain" + numbers + end;
            break;
        case 6:
            g.input += "Far,5,3.16,1,1" + end;
            bad(at, "price: more than 15 sixteenths after the \".\"");
            break;
        // Stray quotes: each loses its own line only, so a chunk edge that
        // counts quotes to tell what is quoted reads the lines after it
        // otherwise.
        case 8:
            g.input += "Ac\"me" + numbers + end;
            bad(at, "a quote inside an unquoted field");
            break;
        case 9:
            g.input += "\"Acme\" Corp." + numbers + end;
            bad(at, "text after the closing quote of a field");
            break;
        case 10: // a quoted company with a doubled quote in it
            g.input += "\"Say \"\"Hi\"\"\"" + numbers + end;
            bad(at, "company: only letters, blanks and \".\" are accepted");
            break;
        default: g.input += "Co " + std::string(1, static_cast<char>('a' + next(26))) + numbers + end; ++g.good;
        }
    }
    return g;
}

TEST(ZvquoteJobsTest, EveryNumberOfThreadsWritesTheSameBytesAndMessages)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Generated g = Generate(seed, seed == 4);
        const QuoteProcess one = RunQuote({"--defaults", "--jobs", "1", "--csv"}, g.input);
        EXPECT_EQ(one.status, 2);
        EXPECT_TRUE(SameOutput(one.err, g.messages));
        // The header and every good row, each a line.
        EXPECT_EQ(one.outLines, static_cast<size_t>(g.good) + 1);
        for (const char *jobs : {"2", "3", "8"}) {
            SCOPED_TRACE(std::string("--jobs ") + jobs);
            const QuoteProcess many = RunQuote({"--defaults", "--jobs", jobs, "--csv"}, g.input);
            EXPECT_EQ(many.status, 2);
            EXPECT_TRUE(SameOutput(many.err, g.messages));
            EXPECT_TRUE(SameOutput(many.out, one.out));
        }
        // The threads one a processor, unless told otherwise.
        const QuoteProcess all = RunQuote({"--defaults", "--csv"}, g.input);
        EXPECT_TRUE(SameOutput(all.err, g.messages));
        EXPECT_TRUE(SameOutput(all.out, one.out));
    }
}

// A named file is read on one thread in turn, or at its places on several
// side by side once there are many quoting threads: the same bytes either way.
TEST(ZvquoteJobsTest, ANamedFileReadsAsStandardInputDoes)
{
    for (const bool quoted : {false, true}) {
        SCOPED_TRACE(quoted ? "line breaks in quotes" : "rows of every kind");
        const Generated g = Generate(4, quoted);
        char dir[] = "/tmp/zvquote-jobs-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        const std::string file = std::string(dir) + "/trades.csv";
        std::ofstream(file, std::ios::binary) << g.input;
        const QuoteProcess piped = RunQuote({"--defaults", "--jobs", "4", "--csv", "-"}, g.input);
        EXPECT_TRUE(SameOutput(piped.err, g.messages));
        std::string messages = g.messages;
        for (size_t at = 0; (at = messages.find("<stdin>", at)) != std::string::npos;)
            messages.replace(at, 7, file);
        for (const char *jobs : {"4", "13", "24", "64"}) {
            SCOPED_TRACE(std::string("--jobs ") + jobs);
            const QuoteProcess named = RunQuote({"--defaults", "--jobs", jobs, "--csv", file}, "");
            EXPECT_TRUE(SameOutput(named.err, messages));
            EXPECT_TRUE(SameOutput(named.out, piped.out));
        }
        std::remove(file.c_str());
        std::remove(dir);
    }
}

// Standard input a regular file that a script has read part of: zvquote
// reads on from where the script left it, and leaves the file where reading
// it to its end would (the script's next command finds nothing left), also
// when several threads read it at its places.
TEST(ZvquoteJobsTest, StandardInputFromAFileStartsWhereItStandsAndIsLeftAtItsEnd)
{
    const Generated g = Generate(2);
    char dir[] = "/tmp/zvquote-jobs-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string file = std::string(dir) + "/trades.csv";
    const std::string preface = "# from the broker\n";
    std::ofstream(file, std::ios::binary) << preface << g.input;
    const QuoteProcess piped = RunQuote({"--defaults", "--jobs", "1", "--csv"}, g.input);
    for (const char *jobs : {"1", "4", "24"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        const std::string out = std::string(dir) + "/out.csv", err = std::string(dir) + "/err.txt",
                          left = std::string(dir) + "/left.txt";
        const std::string script = "{ head -c " + std::to_string(preface.size())
            + " >/dev/null; \"" ZVQUOTE_PATH "\" --defaults --jobs " + jobs + " --csv >'" + out + "' 2>'" + err
            + "'; cat >'" + left + "'; } <'" + file + "'";
        const int status = std::system(script.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        auto read = [](const std::string &path) {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        EXPECT_TRUE(SameOutput(read(out), piped.out));
        EXPECT_TRUE(SameOutput(read(err), g.messages));
        EXPECT_EQ(read(left), "");
        std::remove(out.c_str());
        std::remove(err.c_str());
        std::remove(left.c_str());
    }
    std::remove(file.c_str());
    std::remove(dir);
}

TEST(ZvquoteJobsTest, MemoryStaysAtAFewMegabytesAThreadOnMillionsOfRows)
{
    std::string block;
    for (int i = 0; i < 10000; ++i)
        block += "Co " + std::string(1, static_cast<char>('a' + i % 26)) + "," + std::to_string((i * 37) % 20000) + ","
            + std::to_string(1 + i % 300) + "." + std::to_string(i % 16) + "," + std::to_string(i % 61) + ","
            + std::to_string(i % 25) + "\n";
    // Three hundred thousand rows and three million through a pipe, on one
    // thread and on four: the peak is the same for both counts of rows.
    auto run = [&](unsigned jobs, size_t blocks) {
        size_t sent = 0;
        test::QuoteProcessOptions options;
        options.keepOutput = false;
        const QuoteProcess run = RunQuote(
            {"--defaults", "--jobs", std::to_string(jobs), "--csv"},
            [&](std::string &piece) {
                if (sent > blocks)
                    return false;
                piece = sent++ == 0 ? InputHeader + "\n" : block;
                return true;
            },
            options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.outLines, blocks * 10000 + 1);
        return run.peakKb;
    };
    for (const unsigned jobs : {1u, 4u}) {
        SCOPED_TRACE("--jobs " + std::to_string(jobs));
        const long few = run(jobs, 30);
        const long many = run(jobs, 300);
        EXPECT_LT(many, few + few / 4) << "peak " << few << " kB for 300,000 rows, " << many << " kB for 3,000,000";
#if !defined(__SANITIZE_ADDRESS__)
        // A few megabytes a thread (a sanitizer's own memory aside).
        EXPECT_LT(many, 16 * 1024 + 4 * 1024 * static_cast<long>(jobs));
#endif
    }
}

// However many threads are asked for, zvquote quotes on at most 64, says so,
// and its memory stays within 2 MB a thread of those.
TEST(ZvquoteJobsTest, ThreadsAreBoundedWhateverTheNumberAsked)
{
    std::string rows;
    for (int i = 0; i < 10000; ++i)
        rows += "Co," + std::to_string(1 + i % 9000) + "," + std::to_string(1 + i % 300) + ".8,1,2\n";
    for (const char *jobs : {"64", "1024"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        size_t sent = 0;
        test::QuoteProcessOptions options;
        options.keepOutput = false;
        const QuoteProcess run = RunQuote(
            {"--defaults", "--jobs", jobs, "--csv"},
            [&](std::string &piece) {
                if (sent > 300)
                    return false;
                piece = sent++ == 0 ? InputHeader + "\n" : rows;
                return true;
            },
            options);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.outLines, 300u * 10000 + 1);
        EXPECT_EQ(run.err,
                  std::string(jobs) == "64"
                      ? ""
                      : "zvquote: --jobs 1024 is more than the 64 threads zvquote quotes on; using 64\n");
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(run.peakKb, 16 * 1024 + 2 * 1024 * 64);
#endif
    }
}

} // namespace
} // namespace zv
