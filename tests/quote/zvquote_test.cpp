// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// zvquote as a script sees it: arguments, standard input and output, exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "quote/quote.h"
#include "tests/quote/plain_text.h"

namespace {

// What one run left behind. A status of -1 means that no exit status was had: the temporary
// directory could not be made, or the command did not end by exiting.
struct QuoteRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs zvquote with the arguments and the given standard input.
QuoteRun Quote(const std::string &arguments, const std::string &input = "", const std::string &settings = "")
{
    // mkdtemp writes the name it chose over the X's, so this must be an array of its own and not a
    // pointer to a literal. The arguments go into the shell command as they stand: a caller quotes
    // its own blanks, and a relative file name is looked up in this directory.
    char dir[] = "/tmp/zvquote-test-XXXXXX";
    if (!mkdtemp(dir))
        return {};
    const std::string base(dir);
    // The unnamed stream is closed at the end of the statement, so the whole input is on disk
    // before the command starts.
    std::ofstream(base + "/in") << input;
    std::ofstream(base + "/-in.csv") << input; // a file name that looks like an option
    // Without settings no zvcalc directory is made, so the run finds no stored schedule where
    // XDG_CONFIG_HOME points.
    if (!settings.empty()) {
        std::system(("mkdir -p " + base + "/zvcalc").c_str());
        std::ofstream(base + "/zvcalc/ZV.INI", std::ios::binary) << settings;
    }
    // A private settings directory, so the user's own schedule is never read.
    const std::string command = "cd " + base + " && XDG_CONFIG_HOME=" + base + " " ZVQUOTE_PATH " " + arguments + " <"
        + base + "/in >" + base + "/out 2>" + base + "/err";
    QuoteRun run;
    const int raw = std::system(command.c_str());
    // system() gives a wait status, not an exit status: exit 2 has to be unpacked with WEXITSTATUS
    // before it can be compared with 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Stream buffer iterators skip no blanks and binary mode changes no line ends, so the tests
    // can compare byte for byte. A file that cannot be opened reads as an empty string.
    auto slurp = [](const std::string &path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    run.out = slurp(base + "/out");
    run.err = slurp(base + "/err");
    // Both output files are in memory by now; removing the directory any earlier would lose them.
    std::system(("rm -rf " + base).c_str());
    return run;
}

// The five input columns and then eight figures, 13 in all. The line break at the end belongs to
// it, so the first row starts at Header.size().
const std::string Header = "company,shares,price,contracts,premium,stock_cost,stock_commission,stock_investment,"
                           "stock_return,option_premiums,option_commission,option_investment,option_return\n";

// The digits after the "." are sixteenths: a premium of 2.8 is 2 8/16, or 2.50, and 10 contracts
// of 100 shares at 2.50 make 2,500.00. Investment is the cost plus the commission (25,000.00 +
// 119.50) and return the cost less it (24,880.50).
TEST(ZvquoteTest, QuotesOneTradeSideBySide)
{
    const QuoteRun run = Quote("--company 'Acme Corp.' --shares 1000 --price 25 --contracts 10 --premium 2.8");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Acme Corp."), std::string::npos);
    // Columns aside, each row holds a stock figure and an option figure.
    std::string squeezed;
    // Each run of blanks becomes a single one, so the rows below do not depend on column widths.
    // Line breaks are kept, which lets "Price 25 \n" match at the end of its line.
    for (const char c : run.out) {
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
            squeezed += c;
    }
    for (const char *row :
         {"Stock Cost 25,000.00 Premiums 2,500.00", "Commission 119.50 Commission 69.00",
          "Investment 25,119.50 Investment 2,569.00", "Return 24,880.50 Return 2,431.00", "Price 25 \n"}) {
        EXPECT_NE(squeezed.find(row), std::string::npos) << row << " in\n" << run.out;
    }
}

TEST(ZvquoteTest, RefusesABadValueNamingTheField)
{
    // The message need only occur somewhere in the standard error, so a case can give just the
    // field's name or the telling part of the sentence.
    struct Case {
        const char *arguments;
        const char *message;
    } cases[] = {
        {"--shares 1,000", "shares"},
        {"--price 25.16", "price: more than 15 sixteenths"},
        {"--premium abc", "premium"},
        {"--company 'AT&T'", "company"},
        {"--shares", "--shares needs a value"},
        {"--frobnicate", "unknown argument"},
        {"--frobnicate=1", "unknown argument \"--frobnicate=1\""},
        {"--csv=trades.csv", "--csv takes no value"},
        {"--shares 5 trades.csv", "unknown argument \"trades.csv\""},
        {"--csv one.csv two.csv", "unknown argument \"two.csv\""},
        {"--shares 5 -- --price 25", "unknown argument \"--price\""},
        {"--csv --jobs 0", "--jobs takes a number of threads from 1 to 1024, not \"0\""},
        {"--csv --jobs=many", "--jobs takes a number of threads from 1 to 1024, not \"many\""},
        {"--csv --jobs 1025", "--jobs takes a number of threads from 1 to 1024, not \"1025\""},
        {"--csv --jobs", "--jobs needs a value"},
    };
    for (const Case &c : cases) {
        const QuoteRun run = Quote(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        // "Commission" labels a row of every printed quote, so its absence shows that no quote
        // came out beside the message.
        EXPECT_EQ(run.out.find("Commission"), std::string::npos) << c.arguments;
    }
}

// Called with no trade at all, neither by its options nor as CSV input, the
// program says how to call it, quotes nothing and writes no printout.
TEST(ZvquoteTest, WithNoTradeSaysHowToCallIt)
{
    char dir[] = "/tmp/zvquote-notrade-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    // The printout goes to a directory of this test's own, because Quote removes its directory
    // before it returns and the check for the file comes after that.
    const std::string pdf = std::string(dir) + "/out.pdf";
    for (const std::string &arguments :
         {std::string(), std::string("--defaults"), "--printout " + pdf, std::string("--defaults --jobs 2")}) {
        SCOPED_TRACE(arguments);
        const QuoteRun run = Quote(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with the message; anything printed before it fails the test.
        EXPECT_EQ(run.err.rfind("zvquote: no trade to quote\nusage: zvquote ", 0), 0u) << run.err;
    }
    EXPECT_NE(access(pdf.c_str(), F_OK), 0);
    // rmdir removes only an empty directory, which this one is as long as no printout was written.
    rmdir(dir);
}

// The exit status says what went wrong: 2 for a command line or input that
// is not right (the good rows are still quoted), 1 for an input or output
// that cannot be read or written (AnOutputThatCannotBeWrittenIsAFailure), as
// the manual page lists them.
TEST(ZvquoteTest, EachKindOfFailureHasItsExitStatus)
{
    const std::string header = "company,shares,price,contracts,premium\n";
    // The file cases count on Quote running in a fresh directory: no-such-file.csv is not there,
    // and "." is a directory, which can be named but not read as a file.
    struct Case {
        const char *what;
        std::string arguments, input;
        int status;
    } cases[] = {
        {"a trade", "--shares 10 --price 10", "", 0},
        {"a CSV input", "--csv", header + "A,10,10,,\n", 0},
        {"no trade", "", "", 2},
        {"an unknown option", "--frobnicate", "", 2},
        {"a bad value", "--shares x", "", 2},
        {"a wrong header", "--csv", "company,shares\n", 2},
        {"a bad row", "--csv", header + "A,x,10,,\n", 2},
        {"a file that cannot be opened", "--csv no-such-file.csv", "", 1},
        {"an input that cannot be read", "--csv .", "", 1},
    };
    for (const Case &c : cases) {
        const QuoteRun run = Quote("--defaults " + c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        // Whatever the kind of failure, the message has to open with the program's name, so that a
        // script's log shows where it came from.
        if (c.status != 0) {
            EXPECT_EQ(run.err.rfind("zvquote: ", 0), 0u) << c.what << ": " << run.err;
        }
    }
    // The manual page lists each status.
    std::ifstream page(ZV_SOURCE_DIR "/docs/man/zvquote.1");
    const std::string manual(std::istreambuf_iterator<char>(page), {});
    // The section runs from its heading to the next ".SH". The second search starts one character
    // further on so as not to find the same heading again; if this were the last section, the
    // oversized length would simply reach to the end of the page.
    const size_t section = manual.find(".SH EXIT STATUS");
    ASSERT_NE(section, std::string::npos);
    const std::string statuses = manual.substr(section, manual.find(".SH", section + 1) - section);
    // The line breaks on both sides make the number stand alone in its .B line, so a 1 inside some
    // other text does not count.
    for (const char *status : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n"})
        EXPECT_NE(statuses.find(status), std::string::npos) << status;
    EXPECT_NE(statuses.find("no trade"), std::string::npos) << statuses;
    EXPECT_NE(statuses.find("cannot be opened"), std::string::npos) << statuses;
}

TEST(ZvquoteTest, CsvWritesEveryGoodRowAndReportsEveryBadOne)
{
    // The comma in "Bad, Inc" is inside quotes, so that row has its five fields and is refused for
    // its company, not for its field count.
    const QuoteRun run = Quote("--csv",
                               "company,shares,price,contracts,premium\r\n"
                               "Acme,100,25.8,10,2.8\r\n"
                               "\"Bad, Inc\",1,1,1,1\r\n"
                               "Zero,,,,\r\n"
                               "Far,5,3.16,1,1\r\n"
                               "Short,1,2\r\n"
                               "\"Low.\",5000,.8,5,0\r\n"
                               "Half,1,.2,,\r\n"
                               "Big,4459,237.15,,\r\n"
                               "Bigger,102362,96.9,,\r\n");
    // One bad row is enough for status 2, although the good rows before and after it are all
    // written.
    EXPECT_EQ(run.status, 2);
    // Empty shares and contracts come out as 0, but an empty price or premium stays empty, while a
    // premium given as 0 is written as 0. In the Half row one share at 2/16 costs 0.125, written
    // 0.12; with the commission of 37.50 the investment is 37.625, written 37.62, and the return
    // -37.375, written -37.38.
    EXPECT_EQ(run.out,
              Header
                  + "Acme,100,25 1/2,10,2 1/2,2550.00,49.00,2599.00,2501.00,2500.00,69.00,2569.00,2431.00\n"
                    "Zero,0,,0,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00\n"
                    "Low.,5000, 1/2,5,0,2500.00,180.00,2680.00,2320.00,0.00,46.00,46.00,-46.00\n"
                    // Exact half cents go to the even cent.
                    "Half,1, 1/8,0,,0.12,37.50,37.62,-37.38,0.00,0.00,0.00,0.00\n"
                    // The commission, investment and return are of the cost as a single.
                    "Big,4459,237 15/16,0,,1060963.25,926.46,1061889.75,1060036.75,0.00,0.00,0.00,0.00\n"
                    "Bigger,102362,96 9/16,0,,9884331.00,6926.35,9891257.00,9877405.00,0.00,0.00,0.00,0.00\n");
    EXPECT_NE(run.err.find("line 3: company"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 5: price"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 6: expected 5 fields, found 3"), std::string::npos) << run.err;
}

// Names about the length of a fixed-size copy and the longest a record
// allows (its limit less the four commas) come out byte for byte.
TEST(ZvquoteTest, CsvEchoesEveryCompanyNameWhole)
{
    const std::string alphabet = "Abcdefghijklmnopqrstuvwxyz";
    // The last name has 65,532 bytes, which with four commas makes a record of exactly 65,536. It
    // must be accepted, so the line break is not counted towards the limit.
    const std::string names[] = {alphabet.substr(0, 15), alphabet.substr(0, 16), alphabet.substr(0, 17),
                                 alphabet.substr(0, 18), std::string(64 * 1024 - 4, 'Z')};
    std::string input = "company,shares,price,contracts,premium\n";
    std::string expected = Header;
    for (const std::string &name : names) {
        input += name + ",,,,\n";
        expected += name + ",0,,0,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00\n";
    }
    const QuoteRun run = Quote("--defaults --csv", input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
}

TEST(ZvquoteTest, CsvRowsOverManyBlocksKeepTheirOrderAndFigures)
{
    // More rows than zvquote calculates at once, with bad rows among them, so
    // blocks end short, rows are dropped from them, and slots are reused.
    std::string input = "company,shares,price,contracts,premium\n";
    // The expected rows come from zv::QuoteTrade itself, so this test is about order, dropped rows
    // and the layout of the columns; the other tests hold figures written out by hand.
    std::string expected = Header;
    // This must be the schedule that --defaults selects in the run below, or every commission
    // would differ.
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    for (int i = 0; i < 1300; ++i) {
        std::string company = "Co";
        // The row number in base 26, lowest digit first, written in letters because a company may
        // hold no digits: 0 gives "Co", 1 "Cob" and 27 "Cobb". No two rows share a name, so a row
        // out of place shows.
        for (int n = i; n > 0; n /= 26)
            company += static_cast<char>('a' + n % 26);
        // Single bad rows lie 97 apart (5, 102, 199 and so on), and rows 601 to 619 are 19 bad
        // ones in succession.
        const bool bad = i % 97 == 5 || (i > 600 && i < 620);
        const std::string shares = std::to_string((i * 37) % 20000);
        // The part after the "." is i % 16 and so at most 15, the highest number of sixteenths
        // accepted. Row 25 has the price 25.9, which is 25 9/16.
        const std::string price = std::to_string(i % 300) + "." + std::to_string(i % 16);
        const std::string contracts = std::to_string(i % 61);
        const std::string premium = std::to_string(i % 25) + "." + std::to_string((i / 3) % 16);
        // The added 7 is what makes a row bad: a digit is not accepted in a company.
        input += (bad ? company + "7" : company) + "," + shares + "," + price + "," + contracts + "," + premium + "\n";
        if (bad)
            continue;
        zv::Trade trade;
        // A result that tests as false means the trade was accepted. The trade is a new one for
        // each row, so nothing is carried over from the row before.
        ASSERT_FALSE(zv::QuoteTrade({company, shares, price, contracts, premium}, schedule, trade)) << i;
        // The price columns as the boxes show them, without the blank after whole dollars.
        auto column = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
        expected += trade.CompName + ",";
        zv::test::AppendWholeNumber(expected, trade.NumShares);
        // For a text that is empty or all blanks find_last_not_of gives npos, and npos + 1 wraps
        // to 0, so column returns an empty string, as the CSV shows a price that was not given.
        expected += "," + column(trade.StkPriceStr) + ",";
        zv::test::AppendWholeNumber(expected, trade.NumOpt);
        expected += "," + column(trade.PremStr);
        // The order here is the order of the last eight columns in Header; the two must be changed
        // together.
        for (const zv::Single value : {trade.StkCost, trade.StkCom, trade.StkInv, trade.StkRet, trade.OptPrem,
                                       trade.OptCom, trade.OptInv, trade.OptRet}) {
            expected += ",";
            zv::test::AppendPlainMoney(expected, value);
        }
        expected += "\n";
    }
    const QuoteRun run = Quote("--defaults --csv", input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, expected);
    EXPECT_NE(run.err.find("line 7: company"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 621: company"), std::string::npos) << run.err;
}

TEST(ZvquoteTest, CsvFiguresPastTheSingleRangeSayOverflow)
{
    // 38 digits of shares are in range, their cost at $9 is not.
    const std::string shares(38, '9');
    // The largest single is about 3.4e38. The shares are just under 1e38 and fit, but nine times
    // that is about 9e38 and does not. The run still ends with status 0: an overflow is a result
    // to be written, not a bad row.
    const QuoteRun run = Quote("--defaults --csv", "company,shares,price,contracts,premium\nBig," + shares + ",9,,\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string row = run.out.substr(Header.size());
    // Starting with one empty field makes each comma open the next one, so empty columns are kept.
    // Splitting at every comma is enough because this row has no quoted field.
    std::vector<std::string> fields(1);
    for (const char c : row.substr(0, row.size() - 1)) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    // An assertion that stops the test, since the lines below index the fields up to 12.
    ASSERT_EQ(fields.size(), 13u) << row;
    // Stock cost, investment and return overflow; the option side is zero.
    EXPECT_EQ(fields[5], "Overflow") << row;
    EXPECT_EQ(fields[7], "Overflow") << row;
    EXPECT_EQ(fields[8], "Overflow") << row;
    for (size_t i = 9; i < 13; ++i)
        EXPECT_EQ(fields[i], "0.00") << row;
}

TEST(ZvquoteTest, AnOutputThatCannotBeWrittenIsAFailure)
{
    // Both ways of quoting are run, CSV and a single trade, as each has output of its own to lose.
    // Writing to /dev/full fails with "no space left on device".
    for (const char *mode : {"--defaults --csv", "--defaults --shares 100 --price 25"}) {
        const std::string command = std::string("printf 'company,shares,price,contracts,premium\\nA,1,1,,\\n' | ")
            + ZVQUOTE_PATH + " " + mode + " >/dev/full 2>/dev/null";
        // The status of a pipeline is that of its last command, so printf's own status does not
        // hide zvquote's.
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << mode;
        EXPECT_EQ(WEXITSTATUS(raw), 1) << mode;
    }
}

// An input that cannot be read at all is an input failure, said once: not
// an empty input as well.
TEST(ZvquoteTest, AnInputThatCannotBeReadIsSaidToBeThatOnce)
{
    char dir[] = "/tmp/zvquote-unreadable-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string base(dir);
    // The three inputs are a directory given as the file, a standard input that is closed, and a
    // directory as standard input. The last two are reported as <stdin>, the first by its path.
    struct Case {
        std::string input; // the shell's words for the input
        std::string message;
    } cases[] = {
        {base, "zvquote: " + base + ": cannot read: Is a directory\n"},
        {"<&-", "zvquote: <stdin>: cannot read: Bad file descriptor\n"},
        {"- <" + base, "zvquote: <stdin>: cannot read: Is a directory\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        // Quote cannot be used here: it puts its own "<" after the arguments, and as the shell
        // applies redirections from left to right, that one would replace the case's.
        const std::string command = "XDG_CONFIG_HOME=" + base + " " ZVQUOTE_PATH " --defaults --csv " + c.input + " >"
            + base + "/out 2>" + base + "/err";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        std::ifstream err(base + "/err");
        // The whole of the standard error is compared, so a second message after the right one
        // fails too.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), c.message);
    }
    std::system(("rm -rf " + base).c_str());
}

TEST(ZvquoteTest, ReadsTheScheduleFromTheSettingsFileUnlessToldNotTo)
{
    // The overriding minimum raised to 45 and the stock maximum to 60 in the file.
    const std::string settings = "[Schedule]\r\nValue38= 45\r\nValue39=60\r\n";
    const std::string trade = "company,shares,price,contracts,premium\nA,10,10,,\n";
    const QuoteRun stored = Quote("--csv", trade, settings);
    EXPECT_EQ(stored.status, 0) << stored.err;
    // Ten shares at 10 cost 100.00. The raised minimum of 45.00 makes the investment 145.00 and
    // the return 55.00; with the built-in 37.50 they are 137.50 and 62.50.
    EXPECT_NE(stored.out.find("A,10,10,0,,100.00,45.00,145.00,55.00,"), std::string::npos) << stored.out;
    // The same settings file is in place for this run, so the different figures are due to
    // --defaults alone.
    const QuoteRun builtIn = Quote("--defaults --csv", trade, settings);
    EXPECT_NE(builtIn.out.find("A,10,10,0,,100.00,37.50,137.50,62.50,"), std::string::npos) << builtIn.out;
}

// With tier 6 from 600,000 (Value21) there is a gap above tier 5's To of
// 500,000: a cost in it is above tier 5 and so at tier 6's charge
// (tier 5's would be 545.21 and 587.50).
TEST(ZvquoteTest, CsvChargesACostBetweenTier5AndTier6AtTier6)
{
    const QuoteRun run = Quote("--csv", "company,shares,price,contracts,premium\nA,2001,250,,\nB,2200,250,,\n",
                               "[Schedule]\r\nValue21=600000\r\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The figures are singles, which between 262,144 and 524,288 lie 1/32 apart. 500,250 + 545.17
    // is 500,795.17, the nearest single is 500,795.15625, and so .16 is written; the return of
    // 499,704.83 becomes .84 in the same way.
    EXPECT_EQ(run.out,
              Header
                  + "A,2001,250,0,,500250.00,545.17,500795.16,499704.84,0.00,0.00,0.00,0.00\n"
                    "B,2200,250,0,,550000.00,579.00,550579.00,549421.00,0.00,0.00,0.00,0.00\n");
}

TEST(ZvquoteTest, CsvNeedsItsHeader)
{
    // No input at all, a row where the header should be, and a header cut short. Not even the
    // output header is written for these, so a script does not take the result for an empty list
    // of trades.
    for (const char *input : {"", "Acme,100,25,0,0\n", "company,shares,price\n"}) {
        const QuoteRun run = Quote("--csv -", input);
        EXPECT_EQ(run.status, 2) << input;
        EXPECT_NE(run.err.find("header"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // A header without rows is a valid input with nothing to quote: status 0 and the output header
    // alone.
    const QuoteRun good = Quote("--csv", "company,shares,price,contracts,premium\n");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, Header);
    // A spreadsheet's UTF-8 byte-order mark before the header is no part of it.
    const QuoteRun marked = Quote("--defaults --csv",
                                  "\xEF\xBB\xBF"
                                  "company,shares,price,contracts,premium\r\nA,1,25,,\r\n");
    // In the input above the mark stands in a literal of its own because "c" is a hexadecimal
    // digit: written together, \xBF would take the "c" of "company" into the escape.
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, Header + "A,1,25,0,,25.00,37.50,62.50,-12.50,0.00,0.00,0.00,0.00\n");
}

TEST(ZvquoteTest, CsvSaysWhatIsWrongWithTheHeader)
{
    // This part is the same for every wrong header; each case adds only what follows the colon.
    const std::string expected = "zvquote: <stdin>: line 1: the first line must be the header "
                                 "\"company,shares,price,contracts,premium\": ";
    struct Case {
        const char *header;
        const char *problem;
    } cases[] = {
        {"Company,Shares,Price,Contracts,Premium",
         "field 1 is \"Company\", not \"company\" (the names are in lower case)"},
        {"company, shares,price,contracts,premium", "field 2 is \" shares\", not \"shares\""},
        {"company,shares,price", "it has 3 fields, not 5 (no \"contracts\")"},
        {"company,shares,price,contracts,premium,notes", "it has 6 fields, not 5 (\"notes\" after \"premium\")"},
        {"Acme,100,25.8,10,2.8", "field 1 is \"Acme\", not \"company\""},
        {"", "the line is empty"},
        {"company;shares;price;contracts;premium", "its fields are separated by \";\", not by commas"},
        {"company\tshares\tprice\tcontracts\tpremium", "its fields are separated by tabs, not by commas"},
        {"\xFF\xFE"
         "c",
         "the file is in UTF-16; save it as UTF-8 or plain text"},
        {"\x01pany,shares,price,contracts,premium", "field 1 is \"\\x01pany\", not \"company\""},
    };
    for (const Case &c : cases) {
        // The row after the header is a good one, yet it must be neither quoted nor reported: a
        // wrong header ends the run with its one message.
        const QuoteRun run = Quote("--csv", std::string(c.header) + "\nA,1,1,1,1\n");
        EXPECT_EQ(run.status, 2) << c.header;
        EXPECT_EQ(run.err, expected + c.problem + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(ZvquoteTest, OptionsTakeTheirValueEitherWayAndEndAtTwoDashes)
{
    const QuoteRun reference =
        Quote("--defaults --company 'Acme Corp.' --shares 1000 --price 25.8 --contracts 10 --premium 2.8");
    // Every spelling below is compared with this run, so the test stops here if it failed.
    ASSERT_EQ(reference.status, 0) << reference.err;
    for (const char *arguments :
         {"--defaults --company='Acme Corp.' --shares=1000 --price=25.8 --contracts=10 --premium=2.8",
          "--company='Acme Corp.' --shares 1000 --price=25.8 --defaults --contracts=10 --premium 2.8 --",
          "--company=Acme\\ Corp. --shares=1000 --price 25.8 --contracts 10 --premium=2.8 --defaults"}) {
        const QuoteRun run = Quote(arguments);
        EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
        EXPECT_EQ(run.out, reference.out) << arguments;
    }
    // An empty value is a value: no company, no shares.
    const QuoteRun empty = Quote("--defaults --company= --shares= --price=1");
    EXPECT_EQ(empty.status, 0) << empty.err;
    // Empty shares count as 0, so the cost at a price of 1 is 0.00. The blanks are part of the
    // text looked for, and a change of the column widths has to be made here too.
    EXPECT_NE(empty.out.find("Stock Cost              0.00"), std::string::npos) << empty.out;

    const std::string trades = "company,shares,price,contracts,premium\nA,1,25,,\n";
    const QuoteRun csv = Quote("--defaults --csv", trades);
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Quote puts the same trades in standard input, in "in" and in "-in.csv". A lone "-" still
    // means standard input after the "--", a name that starts with a dash needs the "--" before
    // it, and the file may stand apart from --csv.
    for (const char *arguments : {"--defaults --csv -- -", "--csv --defaults -- -in.csv", "in --defaults --csv"}) {
        const QuoteRun run = Quote(arguments, trades);
        EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
        EXPECT_EQ(run.out, csv.out) << arguments;
    }
}

TEST(ZvquoteTest, SaysItsVersionAndHowToCallIt)
{
    const QuoteRun version = Quote("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zvquote " ZV_VERSION "\n");
    const QuoteRun help = Quote("--help");
    EXPECT_EQ(help.status, 0);
    for (const char *text :
         {"usage: zvquote", "--csv [FILE]", "--jobs N", "--version", "--shares=100", "-- ends the options"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text << " in\n" << help.out;
    // Asked for, help and the version come whatever else is on the line.
    EXPECT_EQ(Quote("--shares x --help --frobnicate").status, 0);
}

// The output of a shell command, and its exit status.
std::pair<std::string, int> Shell(const std::string &command)
{
    std::string out;
    // popen passes on the standard output only; a command whose messages matter has to add 2>&1
    // itself, as the groff call does.
    std::FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {out, -1};
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // pclose comes after the loop has read to the end: closing the pipe earlier could cut off a
    // command that is still writing.
    const int raw = pclose(pipe);
    return {out, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

// As a set, the result leaves out order and repetition, so a help text and a manual page that
// mention options in different places can be compared directly.
std::set<std::string> LongOptions(const std::string &text)
{
    std::set<std::string> options;
    // At least one letter must follow the dashes, so the bare "--" is no option, and
    // "--shares=100" gives "--shares".
    static const std::regex Option("--[a-z]+");
    for (std::sregex_iterator it(text.begin(), text.end(), Option), end; it != end; ++it)
        options.insert(it->str());
    return options;
}

TEST(ZvquoteTest, HelpManualPageAndCompletionKnowTheSameOptions)
{
    const std::string manual = ZV_SOURCE_DIR "/docs/man/zvquote.1";
    const std::string completion = ZV_SOURCE_DIR "/resources/zvquote.bash-completion";
    // The manual page is clean man(7): groff has nothing to say about it.
    const auto [warnings, groff] = Shell("groff -man -ww -z " + manual + " 2>&1");
    EXPECT_EQ(groff, 0);
    EXPECT_EQ(warnings, "");
    std::ifstream page(manual);
    std::string source(std::istreambuf_iterator<char>(page), {});
    // Manual pages write a literal dash as "\-"; without this step the pattern in LongOptions
    // would not find an option written that way.
    source = std::regex_replace(source, std::regex(R"(\\-)"), "-");

    // Completes "word ..." typed after zvquote, in a directory holding trades.csv.
    auto complete = [&](const std::string &words) {
        // This does by hand what bash does at a Tab: the last word is the one being completed, so
        // "--csv \"\"" gives three words and index 2, with an empty word under the cursor. bash is
        // called by name because the shell behind popen may have no arrays. The echo ends with a
        // line break, so no suggestions come back as "\n".
        return Shell("cd " ZV_SOURCE_DIR "/tests/quote/completion && bash -c 'source " + completion
                     + "; COMP_WORDS=(zvquote " + words
                     + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zvquote; "
                       "echo \"${COMPREPLY[*]}\"'")
            .first;
    };
    const std::set<std::string> help = LongOptions(Quote("--help").out);
    // A lower bound, so that the comparisons below cannot agree merely because the sets are empty.
    EXPECT_GE(help.size(), 9u);
    EXPECT_EQ(LongOptions(source), help);
    EXPECT_EQ(LongOptions(complete("--")), help);
    EXPECT_EQ(complete("--c"), "--company --contracts --csv\n");
    EXPECT_EQ(complete("--csv \"\""), "trades.csv\n");
    EXPECT_EQ(complete("--defaults -- \"\""), "trades.csv\n");
    // After an option that takes a number there is nothing to suggest, not even the file in the
    // directory.
    EXPECT_EQ(complete("--shares \"\""), "\n");
    // bash splits a word at "=", so "--company=" reaches the completion as the three words given
    // here.
    EXPECT_EQ(complete("--company = \"\""), "\n");
    EXPECT_EQ(complete("--csv --jobs \"\"").rfind("1 2 4 8", 0), 0u); // and the number of processors
}

} // namespace
