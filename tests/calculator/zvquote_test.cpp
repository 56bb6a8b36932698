// zvquote as a script sees it: arguments, standard input and output, exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "calculator/quote.h"

namespace {

// Runs the real zvquote program through the shell and checks what a caller would see. Quote does
// the work for most tests: it lays out a temporary directory with the input and an optional
// settings file, runs the command, reads back both output streams and removes the directory. The
// expected exit statuses are 0 for success, 2 for refused input and 1 for output that cannot be
// written. Most expected text is written out by hand; the long CSV test builds its own by calling
// the quoting functions directly.
struct QuoteRun {
    std::string out;
    std::string err;
    // Stays -1 when the temporary directory could not be made, and is -1 again when the command
    // did not exit normally.
    int status = -1;
};

// Runs zvquote with the arguments and the given standard input.
QuoteRun Quote(const std::string &arguments, const std::string &input = "", const std::string &settings = "")
{
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char dir[] = "/tmp/zvquote-test-XXXXXX";
    if (!mkdtemp(dir))
        return {};
    const std::string base(dir);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the command opens it.
    std::ofstream(base + "/in") << input;
    // With no settings text there is no ZV.INI at all, and the program runs as it would for a new
    // user.
    if (!settings.empty()) {
        std::system(("mkdir -p " + base + "/zvcalc").c_str());
        std::ofstream(base + "/zvcalc/ZV.INI", std::ios::binary) << settings;
    }
    // A private settings directory, so the user's own schedule is never read.
    const std::string command = "XDG_CONFIG_HOME=" + base + " " ZVQUOTE_PATH " " + arguments + " <" + base + "/in >"
        + base + "/out 2>" + base + "/err";
    QuoteRun run;
    // The shell splits the argument string, so a value containing a blank or & must bring its own
    // quotes, as 'AT&T' does below.
    const int raw = std::system(command.c_str());
    // system returns a wait status, not an exit code; WEXITSTATUS has meaning only after WIFEXITED
    // holds.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Reads the bytes unchanged, blanks and line ends included. A file that cannot be opened gives
    // an empty string.
    auto slurp = [](const std::string &path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    run.out = slurp(base + "/out");
    run.err = slurp(base + "/err");
    std::system(("rm -rf " + base).c_str());
    return run;
}

// The exact first line of CSV output: five columns for the trade, four for the stock side and four
// for the option side.
const std::string Header = "company,shares,price,contracts,premium,stock_cost,stock_commission,stock_investment,"
                           "stock_return,option_premiums,option_commission,option_investment,option_return\n";

TEST(ZvquoteTest, QuotesOneTradeSideBySide)
{
    // Premium 2.8 is 2 8/16, or 2.50, and ten contracts of 100 shares make the 2,500.00 in
    // premiums. Commission is added for the investment (2,569.00) and taken off for the return
    // (2,431.00).
    const QuoteRun run = Quote("--company 'Acme Corp.' --shares 1000 --price 25 --contracts 10 --premium 2.8");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Acme Corp."), std::string::npos);
    // Columns aside, each row holds a stock figure and an option figure.
    std::string squeezed;
    // Runs of blanks shrink to one, so the rows can be matched whatever the column widths. Line
    // ends stay, which lets "Price 25 \n" check the end of its row.
    for (const char c : run.out) {
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
            squeezed += c;
    }
    for (const char *row : {"Stock Cost 25,000.00 Premiums 2,500.00", "Commission 119.50 Commission 69.00",
                            "Investment 25,119.50 Investment 2,569.00", "Return 24,880.50 Return 2,431.00",
                            "Price 25 \n"}) {
        EXPECT_NE(squeezed.find(row), std::string::npos) << row << " in\n" << run.out;
    }
}

TEST(ZvquoteTest, RefusesABadValueNamingTheField)
{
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
    };
    for (const Case &c : cases) {
        const QuoteRun run = Quote(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        // A refused value must leave no figures on standard output, only the message on the error
        // stream.
        EXPECT_EQ(run.out.find("Commission"), std::string::npos) << c.arguments;
    }
}

TEST(ZvquoteTest, CsvWritesEveryGoodRowAndReportsEveryBadOne)
{
    const QuoteRun run = Quote("--csv", "company,shares,price,contracts,premium\r\n"
                                   "Acme,100,25.8,10,2.8\r\n"
                                   "\"Bad, Inc\",1,1,1,1\r\n"
                                   "Zero,,,,\r\n"
                                   "Far,5,3.16,1,1\r\n"
                                   "Short,1,2\r\n"
                                   "\"Low.\",5000,.8,5,0\r\n"
                                   "Half,1,.2,,\r\n");
    // One bad row is enough for status 2, even though the good rows are still written.
    EXPECT_EQ(run.status, 2);
    // Acme: 25.8 is 25 1/2, and 100 shares cost 2550.00. Half: .2 is 2/16, so one share costs
    // 0.125, shown as 0.12; with 37.50 commission the investment is 37.625, shown as 37.62, and
    // the return is -37.375, shown as -37.38.
    EXPECT_EQ(run.out, Header + "Acme,100,25 1/2,10,2 1/2,2550.00,49.00,2599.00,2501.00,2500.00,69.00,2569.00,2431.00\n"
                                "Zero,0, ,0, ,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00\n"
                                "Low.,5000, 1/2,5,0 ,2500.00,180.00,2680.00,2320.00,0.00,46.00,46.00,-46.00\n"
                                // Exact half cents go to the even cent.
                                "Half,1, 1/8,0, ,0.12,37.50,37.62,-37.38,0.00,0.00,0.00,0.00\n");
    EXPECT_NE(run.err.find("line 3: company"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 5: price"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 6: expected 5 fields, found 3"), std::string::npos) << run.err;
}

TEST(ZvquoteTest, CsvRowsOverManyBlocksKeepTheirOrderAndFigures)
{
    // More rows than zvquote calculates at once, with bad rows among them, so
    // blocks end short, rows are dropped from them, and slots are reused.
    std::string input = "company,shares,price,contracts,premium\n";
    // The expected text comes from quoting each trade singly in this process, so a row that is
    // lost, moved or mixed up with another changes the comparison.
    std::string expected = Header;
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    for (int i = 0; i < 1300; ++i) {
        std::string company = "Co";
        // Spells the row number in letters, lowest base-26 digit first, because a digit in the
        // company name would get the row refused.
        for (int n = i; n > 0; n /= 26)
            company += static_cast<char>('a' + n % 26);
        // Bad rows come singly, every 97th from row 5, and once as a run of 19, rows 601 to 619.
        const bool bad = i % 97 == 5 || (i > 600 && i < 620);
        const std::string shares = std::to_string((i * 37) % 20000);
        // The part after the point stays within 0 to 15 sixteenths, so the price itself never gets
        // a row refused; the premium is built the same way.
        const std::string price = std::to_string(i % 300) + "." + std::to_string(i % 16);
        const std::string contracts = std::to_string(i % 61);
        const std::string premium = std::to_string(i % 25) + "." + std::to_string((i / 3) % 16);
        input += (bad ? company + "7" : company) + "," + shares + "," + price + "," + contracts + "," + premium + "\n";
        if (bad)
            continue;
        zv::Trade trade;
        ASSERT_FALSE(zv::QuoteTrade({company, shares, price, contracts, premium}, schedule, trade)) << i;
        expected += trade.CompName + ",";
        zv::AppendWholeNumber(expected, trade.NumShares);
        expected += "," + trade.StkPriceStr + ",";
        zv::AppendWholeNumber(expected, trade.NumOpt);
        expected += "," + trade.PremStr;
        for (const zv::Single value : {trade.StkCost, trade.StkCom, trade.StkInv, trade.StkRet, trade.OptPrem,
                                       trade.OptCom, trade.OptInv, trade.OptRet}) {
            expected += ",";
            zv::AppendPlainMoney(expected, value);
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
    const QuoteRun run = Quote("--defaults --csv", "company,shares,price,contracts,premium\nBig," + shares + ",9,,\n");
    // Overflow is a result and not an error, so the status stays 0.
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string row = run.out.substr(Header.size());
    std::vector<std::string> fields(1);
    // The last character, the line end, is left out, and each comma opens a new field. Splitting
    // this simply works because no field in this row is quoted.
    for (const char c : row.substr(0, row.size() - 1)) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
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
    for (const char *mode : {"--defaults --csv", "--defaults --shares 100 --price 25"}) {
        // Writes to /dev/full fail for lack of space. With buffered output the failure may surface
        // only at the final flush, so a program that ignored that result would report success. The
        // pipeline's status is that of zvquote, its last command.
        const std::string command = std::string("printf 'company,shares,price,contracts,premium\\nA,1,1,,\\n' | ")
            + ZVQUOTE_PATH + " " + mode + " >/dev/full 2>/dev/null";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << mode;
        EXPECT_EQ(WEXITSTATUS(raw), 1) << mode;
    }
}

TEST(ZvquoteTest, ReadsTheScheduleFromTheSettingsFileUnlessToldNotTo)
{
    // The overriding minimum raised to 45 and the stock maximum to 60 in the file.
    const std::string settings = "[Schedule]\r\nValue38= 45\r\nValue39=60\r\n";
    const std::string trade = "company,shares,price,contracts,premium\nA,10,10,,\n";
    const QuoteRun stored = Quote("--csv", trade, settings);
    EXPECT_EQ(stored.status, 0) << stored.err;
    EXPECT_NE(stored.out.find("A,10,10 ,0, ,100.00,45.00,145.00,55.00,"), std::string::npos) << stored.out;
    // The same settings file is in place for this run, so the different figures come from
    // --defaults alone.
    const QuoteRun builtIn = Quote("--defaults --csv", trade, settings);
    EXPECT_NE(builtIn.out.find("A,10,10 ,0, ,100.00,37.50,137.50,62.50,"), std::string::npos) << builtIn.out;
}

TEST(ZvquoteTest, CsvNeedsItsHeader)
{
    // Empty input, a data row in place of the header and a header cut short are all refused before
    // anything is written, not even the output header.
    for (const char *input : {"", "Acme,100,25,0,0\n", "company,shares,price\n"}) {
        const QuoteRun run = Quote("--csv -", input);
        EXPECT_EQ(run.status, 2) << input;
        EXPECT_NE(run.err.find("header"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // A header with no rows below it is valid and gives just the output header.
    const QuoteRun good = Quote("--csv", "company,shares,price,contracts,premium\n");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, Header);
}

} // namespace
