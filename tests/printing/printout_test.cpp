// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// zvquote --printout as a user without a printer runs it: the real program
// writes the calculation printout of one trade as a PDF file, which poppler's
// tools read back. No print server is reachable while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

struct Outcome {
    std::string out, err;
    int status = -1;
};

std::string Slurp(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A private directory per test: the settings directory and the files.
class PrintoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/zvprintout-test-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    void WriteSettings(const std::string &ini)
    {
        ::mkdir((dir_ + "/zvcalc").c_str(), 0700);
        std::ofstream(dir_ + "/zvcalc/ZV.INI", std::ios::binary) << ini;
    }

    // Runs a command with the private settings directory and a print server
    // address where none listens.
    Outcome Shell(const std::string &command)
    {
        const std::string full = "XDG_CONFIG_HOME='" + dir_ + "' CUPS_SERVER='" + dir_ + "/no-server.sock' " + command
            + " >'" + dir_ + "/out' 2>'" + dir_ + "/err'";
        Outcome run;
        const int raw = std::system(full.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Slurp(dir_ + "/out");
        run.err = Slurp(dir_ + "/err");
        return run;
    }
    Outcome Quote(const std::string &arguments) { return Shell(ZVQUOTE_PATH " " + arguments); }

    std::string dir_;
};

// The eight amounts of zvquote's one-trade text, by caption.
std::map<std::string, std::string> TextAmounts(const std::string &text)
{
    std::map<std::string, std::string> amounts;
    const std::regex row(
        R"((Stock Cost|Commission|Investment|Return) +(\S+) +(Premiums|Commission|Investment|Return) +(\S+))");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
        amounts["stock " + (*it)[1].str()] = (*it)[2];
        amounts["option " + (*it)[3].str()] = (*it)[4];
    }
    return amounts;
}

// The words of the page as pdftotext -bbox gives them, in reading order.
std::vector<std::string> Words(const std::string &bbox)
{
    std::vector<std::string> words;
    const std::regex word(R"(<word [^>]*>([^<]*)</word>)");
    for (std::sregex_iterator it(bbox.begin(), bbox.end(), word), end; it != end; ++it)
        words.push_back((*it)[1]);
    return words;
}

bool HasWord(const std::vector<std::string> &words, const std::string &expected)
{
    for (const std::string &word : words) {
        if (word == expected)
            return true;
    }
    return false;
}

// Words in order as one line: "12 1/2" or "Acme Corp." are several words.
bool HasWords(const std::vector<std::string> &words, const std::string &expected)
{
    std::string joined = " ";
    for (const std::string &word : words)
        joined += word + " ";
    return joined.find(" " + expected + " ") != std::string::npos;
}

TEST_F(PrintoutTest, WritesTheCalculationPageOfTheQuotedTrade)
{
    WriteSettings("[Schedule]\r\nValue38= 45\r\nValue39=60\r\n");
    struct Case {
        const char *name;
        std::string trade;                // zvquote's one-trade options
        std::vector<std::string> entries; // the page's company, counts and prices
        const char *stockCommission;      // as the schedule in use makes it, or null
    };
    const Case cases[] = {
        {"a full trade",
         "--company 'Acme Corp.' --shares 1500 --price 12.8 --contracts 12 --premium 2.4",
         {"Acme Corp.", "1,500", "12 1/2", "12", "2 1/4"},
         nullptr},
        {"a loss", "--defaults --company Tiny --shares 1 --price 0.1", {"Tiny", "1", "0 1/16", "0", "-37.44"}, nullptr},
        {"nothing typed", "", {"0"}, "0.00"},
        // The file's raised minimum of 45.00 for ten shares at ten dollars,
        // 37.50 with the built-in schedule.
        {"the settings file's schedule", "--shares 10 --price 10", {"10"}, "45.00"},
        {"the built-in schedule", "--defaults --shares 10 --price 10", {"10"}, "37.50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome text = Quote(c.trade);
        ASSERT_EQ(text.status, 0) << text.err;
        const std::map<std::string, std::string> amounts = TextAmounts(text.out);
        ASSERT_EQ(amounts.size(), 8u) << text.out;
        if (c.stockCommission) {
            ASSERT_EQ(amounts.at("stock Commission"), c.stockCommission);
        }

        const std::string pdf = dir_ + "/quote.pdf";
        std::remove(pdf.c_str());
        const Outcome printout = Quote(c.trade + " --printout '" + pdf + "'");
        ASSERT_EQ(printout.status, 0) << printout.err;
        EXPECT_TRUE(printout.out.empty()) << printout.out;

        const Outcome info = Shell("pdfinfo '" + pdf + "'");
        ASSERT_EQ(info.status, 0) << info.err;
        EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
        // Real text, no picture of it.
        const Outcome images = Shell("pdfimages -list '" + pdf + "'");
        EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << images.out;

        const std::vector<std::string> words = Words(Shell("pdftotext -bbox '" + pdf + "' -").out);
        for (const auto &[caption, amount] : amounts)
            EXPECT_TRUE(HasWord(words, amount)) << caption << " " << amount << " not on the page";
        for (const std::string &entry : c.entries)
            EXPECT_TRUE(HasWords(words, entry)) << entry << " not on the page";
        for (const char *caption : {"Company", "# Shares", "Price", "# Options", "Premium", "Stock Position",
                                    "Option Position", "Stock Cost", "Premiums", "Commission", "Investment", "Return"})
            EXPECT_TRUE(HasWords(words, caption)) << caption << " not on the page";
    }
}

TEST_F(PrintoutTest, ThePaperFollowsTheLocale)
{
    struct Case {
        const char *locale;
        const char *paper; // as pdfinfo names the page size
    };
    for (const Case &c : {Case{"en_US.UTF-8", "612 x 792 pts (letter)"}, Case{"de_DE.UTF-8", "595 x 842 pts (A4)"},
                          Case{"C", "595 x 842 pts (A4)"}}) {
        const std::string pdf = dir_ + "/quote.pdf";
        const Outcome run =
            Shell("LC_ALL=" + std::string(c.locale) + " " ZVQUOTE_PATH " --shares 10 --printout '" + pdf + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        const Outcome info = Shell("pdfinfo '" + pdf + "'");
        EXPECT_NE(info.out.find(std::string("Page size:       ") + c.paper), std::string::npos) << c.locale << "\n"
                                                                                                << info.out;
    }
    // The toolkit is the printout module's alone: zvquote itself starts
    // without loading it.
    const Outcome needed = Shell("readelf -d " ZVQUOTE_PATH);
    ASSERT_EQ(needed.status, 0) << needed.err;
    EXPECT_NE(needed.out.find("(NEEDED)"), std::string::npos);
    EXPECT_EQ(needed.out.find("libQt"), std::string::npos) << needed.out;
}

TEST_F(PrintoutTest, AFailedPrintoutSaysSoAndLeavesNoFile)
{
    struct Case {
        const char *name;
        std::string arguments;
        int status;
        const char *message;
    };
    const std::string missing = dir_ + "/no/such/dir/quote.pdf";
    const Case cases[] = {
        {"a directory that does not exist", "--shares 10 --price 10 --printout '" + missing + "'", 1, "printout"},
        {"a bad count", "--shares 1x --printout '" + dir_ + "/bad.pdf'", 2, "shares"},
        {"with --csv", "--csv --printout '" + dir_ + "/csv.pdf'", 2, "--csv"},
        {"no file named", "--shares 10 --printout", 2, "--printout"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Quote(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    struct stat seen;
    for (const std::string &path : {missing, dir_ + "/bad.pdf", dir_ + "/csv.pdf"})
        EXPECT_NE(::stat(path.c_str(), &seen), 0) << path;
}

TEST_F(PrintoutTest, AnExistingFileIsReplacedOnlyByAWholePage)
{
    const std::string pdf = dir_ + "/quote.pdf";
    std::ofstream(pdf) << "old";
    // A bad trade writes nothing: the old file stays.
    EXPECT_EQ(Quote("--shares x --printout '" + pdf + "'").status, 2);
    EXPECT_EQ(Slurp(pdf), "old");
    const Outcome run = Quote("--shares 10 --price 10 --printout '" + pdf + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Slurp(pdf).substr(0, 5), "%PDF-");
}

} // namespace
