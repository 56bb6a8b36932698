// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// zvquote --printout as a user without a printer runs it: the real program
// writes the calculation printout of one trade as a PDF file, which poppler's
// tools read back. No print server is reachable while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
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
        // A trade whose boxes are all left empty (no trade at all is a
        // command-line mistake).
        {"nothing typed", "--company ''", {"0"}, "0.00"},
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

// A printout needs no runtime directory (none is set where zvquote runs from
// cron or a bare su), and none that is not right makes the toolkit say so:
// standard error stays empty and the page is written.
TEST_F(PrintoutTest, ARuntimeDirectoryMissingOrWrongIsNoConcernOfAPrintout)
{
    const std::string open = dir_ + "/open-runtime";
    ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
    struct Case {
        const char *name;
        std::string environment;
    } cases[] = {
        {"not set", "env -u XDG_RUNTIME_DIR"},
        {"a directory that does not exist", "env XDG_RUNTIME_DIR='" + dir_ + "/no-runtime'"},
        {"a directory others may read", "env XDG_RUNTIME_DIR='" + open + "'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pdf = dir_ + "/quote.pdf";
        std::remove(pdf.c_str());
        const Outcome run =
            Shell(c.environment + " " ZVQUOTE_PATH " --defaults --shares 10 --price 10 --printout '" + pdf + "'");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Slurp(pdf).rfind("%PDF-", 0), 0u);
    }
}

// A word of the page and its box, in points, as pdftotext -bbox gives it.
struct PlacedWord {
    std::string text;
    double left, right;
};

std::vector<PlacedWord> PlacedWords(const std::string &bbox)
{
    std::vector<PlacedWord> words;
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    for (std::sregex_iterator it(bbox.begin(), bbox.end(), word), end; it != end; ++it)
        words.push_back({(*it)[3], std::stod((*it)[1]), std::stod((*it)[2])});
    return words;
}

// A figure too long for its field is printed whole on one line, narrowed to
// the field: it neither runs left over its caption nor is cut. 99,999,999
// shares (shown as 100,000,000) at 999 15/16 cost 99,993,747,456.00.
TEST_F(PrintoutTest, AFigureTooLongForItsFieldIsPrintedWholeWithinIt)
{
    const std::string pdf = dir_ + "/long.pdf";
    const Outcome run = Quote("--defaults --shares 99999999 --price 999.15 --printout '" + pdf + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<PlacedWord> words = PlacedWords(Shell("pdftotext -bbox '" + pdf + "' -").out);
    auto find = [&](const std::string &text) -> const PlacedWord * {
        for (const PlacedWord &word : words) {
            if (word.text == text)
                return &word;
        }
        return nullptr;
    };
    const PlacedWord *cost = find("99,993,747,456.00");
    // The count as a single holds it: 100,000,000.
    const PlacedWord *shares = find("100,000,000");
    // The captions on the fields' left, each 120 twips into its frame.
    const PlacedWord *stockCaption = find("Stock");
    const PlacedWord *sharesCaption = find("#");
    ASSERT_TRUE(cost && shares && stockCaption && sharesCaption) << "a word is missing from the page";
    auto points = [](int twips) { return twips / 20.0; };
    // The stock cost's field begins 1320 twips into its frame; the count's
    // ends at 1080 + 855.
    EXPECT_GE(cost->left, stockCaption->left + points(1320 - 120) - 0.5) << "the stock cost runs out of its field";
    EXPECT_LE(shares->right, sharesCaption->left + points(1080 + 855 - 120) + 0.5) << "the count runs out of its field";
    // Against the same right edge as the commission below it, which fits.
    const PlacedWord *commission = find("50,000,000.00");
    ASSERT_NE(commission, nullptr);
    EXPECT_NEAR(cost->right, commission->right, 1.5);
}

// What the path holds before and after a printout: its kind, inode, size,
// owner, mode and bytes (of a regular file), and where a link leads.
struct PathState {
    bool present = false;
    mode_t mode = 0;
    ino_t inode = 0;
    off_t size = 0;
    uid_t owner = 0;
    std::string bytes, link;
    bool operator==(const PathState &o) const
    {
        return present == o.present && mode == o.mode && inode == o.inode && size == o.size && owner == o.owner
            && bytes == o.bytes && link == o.link;
    }
};

PathState StateOf(const std::string &path)
{
    PathState state;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return state;
    state = {true, st.st_mode, st.st_ino, st.st_size, st.st_uid, {}, {}};
    if (S_ISREG(st.st_mode))
        state.bytes = Slurp(path);
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        state.link.assign(target, n > 0 ? static_cast<size_t>(n) : 0);
    }
    return state;
}

// The names in a directory.
std::string Listing(const std::string &dir)
{
    std::string names;
    if (DIR *list = ::opendir(dir.c_str())) {
        std::vector<std::string> all;
        while (const dirent *entry = ::readdir(list))
            all.emplace_back(entry->d_name);
        ::closedir(list);
        std::sort(all.begin(), all.end());
        for (const std::string &name : all)
            names += name + " ";
    }
    return names;
}

bool IsRoot()
{
    return ::geteuid() == 0;
}

// zvquote writes the printout only to a regular file, a new one, or through
// a link to a regular file of the user's own; anything else is refused with
// its reason, exit status 1, and left exactly as it was, with no new file
// beside it. A read-only file is refused even to the superuser.
TEST_F(PrintoutTest, WritesOnlyARegularFileOrANewOneOrThroughALinkToOnesOwn)
{
    // The files in a directory of their own (the test's has the commands' output).
    const std::string files = dir_ + "/files";
    ASSERT_EQ(::mkdir(files.c_str(), 0700), 0);
    struct Case {
        const char *name;
        std::function<bool(const std::string &path)> make; // false: cannot be made here
        const char *refusal;                               // null: the page is written
    };
    const std::string other = files + "/other.pdf", own = files + "/own.pdf";
    auto file = [](const std::string &path, mode_t mode) {
        std::ofstream(path, std::ios::binary) << "old";
        return ::chmod(path.c_str(), mode) == 0;
    };
    const Case cases[] = {
        {"a new file", [](const std::string &) { return true; }, nullptr},
        {"an existing file", [&](const std::string &path) { return file(path, 0640); }, nullptr},
        {"a link to a file of one's own",
         [&](const std::string &path) { return file(own, 0600) && ::symlink(own.c_str(), path.c_str()) == 0; },
         nullptr},
        {"a device", [](const std::string &path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "It is a device, not a regular file; nothing was written to it."},
        {"a FIFO", [](const std::string &path) { return ::mkfifo(path.c_str(), 0666) == 0; },
         "It is a FIFO (a named pipe), not a regular file; nothing was written to it."},
        {"a directory", [](const std::string &path) { return ::mkdir(path.c_str(), 0700) == 0; },
         "It is a directory, not a file."},
        {"a link loop",
         [&](const std::string &path) {
             return ::symlink((files + "/loop").c_str(), path.c_str()) == 0
                 && ::symlink(path.c_str(), (files + "/loop").c_str()) == 0;
         },
         "which leads nowhere (Too many levels of symbolic links); nothing was written."},
        {"a link that leads nowhere",
         [&](const std::string &path) { return ::symlink((files + "/none.pdf").c_str(), path.c_str()) == 0; },
         "which leads nowhere (No such file or directory); nothing was written."},
        {"a link to another user's file",
         [&](const std::string &path) {
             return IsRoot() && file(other, 0666) && ::chown(other.c_str(), 65534, 65534) == 0
                 && ::symlink(other.c_str(), path.c_str()) == 0;
         },
         "a file that belongs to another user; nothing was written to it."},
        {"a read-only file", [&](const std::string &path) { return file(path, 0444); }, "The file is read-only."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = files + "/quote.pdf";
        std::system(("rm -rf '" + path + "' '" + files + "/loop' '" + other + "' '" + own + "'").c_str());
        if (!c.make(path)) {
            std::cout << "[ SKIPPED  ] " << c.name << ": cannot be made by this user\n";
            continue;
        }
        const PathState before = StateOf(path);
        const std::string listing = Listing(files);
        // A FIFO opened for writing would wait for a reader: the run is cut off if it does.
        const Outcome run = Quote("--defaults --shares 10 --price 10 --printout '" + path + "'");
        if (!c.refusal) {
            ASSERT_EQ(run.status, 0) << run.err;
            const std::string written = StateOf(path).link.empty() ? path : StateOf(path).link;
            EXPECT_EQ(Slurp(written).substr(0, 5), "%PDF-");
            EXPECT_EQ(StateOf(path).link, before.link) << "the link stays a link";
            if (before.present && before.link.empty()) {
                EXPECT_EQ(StateOf(path).mode, before.mode) << "the file keeps its permissions";
            }
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("zvquote: cannot write the printout " + path + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        EXPECT_TRUE(StateOf(path) == before) << "the path was changed";
        EXPECT_EQ(Listing(files), listing) << "a file was left beside it";
        EXPECT_FALSE(StateOf(files + "/none.pdf").present);
        if (StateOf(other).present) {
            EXPECT_EQ(Slurp(other), "old");
        }
    }
}

// In a directory anyone may write, a file of another user that the writer
// may write is never given a new owner: another user is refused; the
// superuser writes it and gives it back its owner.
TEST_F(PrintoutTest, AFileOfAnotherUserIsNeverGivenANewOwner)
{
    if (!IsRoot() || std::system("command -v runuser >/dev/null") != 0)
        GTEST_SKIP() << "needs the superuser, to run a second user";
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    const std::string shared = dir_ + "/shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    const std::string pdf = shared + "/quote.pdf";
    const std::string trade = " --defaults --shares 10 --price 10 --printout '" + pdf + "'";

    // The superuser's file, writable by all; the user nobody writes it.
    std::ofstream(pdf, std::ios::binary) << "old";
    ASSERT_EQ(::chmod(pdf.c_str(), 0666), 0);
    const PathState before = StateOf(pdf);
    const Outcome byNobody = Shell("runuser -u nobody -- " ZVQUOTE_PATH + trade);
    EXPECT_EQ(byNobody.status, 1) << byNobody.err;
    EXPECT_NE(byNobody.err.find("It belongs to another user; nothing was written to it."), std::string::npos)
        << byNobody.err;
    EXPECT_TRUE(StateOf(pdf) == before);
    EXPECT_EQ(Listing(shared), ". .. quote.pdf ");

    // Nobody's file, written by the superuser: replaced, still nobody's.
    ASSERT_EQ(::chown(pdf.c_str(), 65534, 65534), 0);
    const Outcome byRoot = Shell(ZVQUOTE_PATH + trade);
    ASSERT_EQ(byRoot.status, 0) << byRoot.err;
    const PathState after = StateOf(pdf);
    EXPECT_EQ(after.bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(after.owner, 65534u);
    EXPECT_EQ(after.mode & 07777, 0666u);

    // A read-only file of nobody's own is refused to nobody too.
    ASSERT_EQ(::chmod(pdf.c_str(), 0444), 0);
    const PathState readOnly = StateOf(pdf);
    const Outcome refused = Shell("runuser -u nobody -- " ZVQUOTE_PATH + trade);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("The file is read-only."), std::string::npos) << refused.err;
    EXPECT_TRUE(StateOf(pdf) == readOnly);
}

// A write that fails part-way (a file-size limit, a full disk) or cannot
// start (a read-only file system) exits 1 with the reason and leaves the old
// file whole, with no new file beside it.
TEST_F(PrintoutTest, AFailedWriteSaysWhyAndKeepsTheOldFileWhole)
{
    struct Case {
        const char *name;
        const char *mount; // tmpfs options, or null for the test's own directory
        const char *limit; // a shell's file-size limit in 512-byte blocks, or null
        const char *reason;
    } cases[] = {
        {"a file-size limit", nullptr, "4", "File too large."},
        {"a full disk", "size=12k", nullptr, "No space left on device."},
        {"a read-only file system", "ro", nullptr, "The file is on a read-only file system."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A directory of the case's own (the test's has the commands' output).
        const std::string dir = dir_ + "/files";
        ::mkdir(dir.c_str(), 0700);
        if (c.mount) {
            // Mounted writable to put the old file in, then as the case says.
            if (Shell("mount -t tmpfs -o size=12k tmpfs '" + dir + "'").status != 0) {
                std::cout << "[ SKIPPED  ] " << c.name << ": no file system can be mounted here\n";
                continue;
            }
        }
        const std::string pdf = dir + "/quote.pdf";
        std::ofstream(pdf, std::ios::binary) << std::string(4000, 'o');
        if (c.mount) {
            ASSERT_EQ(Shell("mount -o remount," + std::string(c.mount) + " '" + dir + "'").status, 0);
        }
        const PathState before = StateOf(pdf);
        const std::string listing = Listing(dir);
        const std::string limit = c.limit ? std::string("ulimit -f ") + c.limit + "; " : "";
        const Outcome run =
            Shell("sh -c \"" + limit + ZVQUOTE_PATH " --defaults --shares 10 --price 10 --printout '" + pdf + "'\"");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("zvquote: cannot write the printout " + pdf + ": " + c.reason), std::string::npos)
            << run.err;
        EXPECT_TRUE(StateOf(pdf) == before);
        EXPECT_EQ(Listing(dir), listing);
        if (c.mount)
            Shell("umount '" + dir + "'");
    }
}

// --printout - writes the page to standard output, as --csv - reads
// standard input; a standard output that cannot take it is a failure.
TEST_F(PrintoutTest, ADashWritesThePageToStandardOutput)
{
    const std::string trade = "--defaults --company Acme --shares 10 --price 10.8";
    const Outcome file = Quote(trade + " --printout '" + dir_ + "/quote.pdf'");
    ASSERT_EQ(file.status, 0) << file.err;
    const Outcome piped = Shell("cd '" + dir_ + "' && " ZVQUOTE_PATH " " + trade + " --printout -");
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_FALSE(StateOf(dir_ + "/-").present) << "a file named \"-\" was made";
    EXPECT_EQ(piped.out.substr(0, 5), "%PDF-");
    std::ofstream(dir_ + "/piped.pdf", std::ios::binary) << piped.out;
    const Outcome text = Shell("pdftotext '" + dir_ + "/piped.pdf' -");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, Shell("pdftotext '" + dir_ + "/quote.pdf' -").out);
    EXPECT_NE(text.out.find("Acme"), std::string::npos);

    const Outcome full = Shell("sh -c '" ZVQUOTE_PATH " " + trade + " --printout - >/dev/full'");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("zvquote: cannot write the printout to standard output: No space left on device"),
              std::string::npos)
        << full.err;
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
