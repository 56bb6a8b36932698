// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The help file format: reading topics and turning them into HTML, and the
// program's own help file: its subjects and links, and what it says checked
// against the program itself (where the settings are, zvquote's options, the
// quick start's example).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

#include "calculator/calculate_trade.h"
#include "calculator/sixteenths.h"
#include "core/display_format.h"
#include "platform/help_file.h"
#include "schedule/settings_file.h"
#include "tests/schedule/scratch_dir.h"

namespace zv {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One text for the parser and what should come of it. For an invalid text indexId and topics are
// not looked at, so those rows carry "" and 0.
struct ParseCase {
    const char *name;
    const char *text;
    bool valid;
    const char *indexId; // the topic shown first, when valid
    size_t topics;
};

// Lets GoogleTest print a case by its name instead of as raw bytes; the suite gives no name
// generator, so the tests themselves are only numbered.
std::ostream &operator<<(std::ostream &os, const ParseCase &c)
{
    return os << c.name;
}

class HelpFileParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HelpFileParse, FindsTopicsAndIndex)
{
    const ParseCase &c = GetParam();
    const HelpFile file = ParseHelpFile(c.text);
    EXPECT_EQ(file.valid, c.valid) << file.error;
    // A refused text must come with a reason, which the help window can show; there is no index to
    // check after that.
    if (!c.valid) {
        EXPECT_FALSE(file.error.empty());
        return;
    }
    ASSERT_NE(file.Index(), nullptr);
    EXPECT_EQ(file.Index()->id, c.indexId);
    EXPECT_EQ(file.topics.size(), c.topics);
}

// The topic count tells dropping from keeping: the repeated id "a" leaves 1 topic, and the id
// "a<b>" is skipped, so "ok" is both the only topic and the index. Text before the first topic
// makes none. In the byte order mark, \xBF ends at the Z only because Z is no hex digit; a letter
// from A to F there would be read into the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileParse,
    ::testing::Values(ParseCase{"index_named", "ZVHELP 1\n.topic a A\nx\n.topic index Contents\ny\n", true, "index", 2},
                      ParseCase{"first_topic_without_index", "ZVHELP 1\n.topic a A\nx\n.topic b B\n", true, "a", 2},
                      ParseCase{"crlf_and_bom", "\xEF\xBB\xBFZVHELP 1\r\n.topic index I\r\ntext\r\n", true, "index", 1},
                      ParseCase{"duplicate_id_keeps_first", "ZVHELP 1\n.topic a A\n.topic a Again\n", true, "a", 1},
                      ParseCase{"bad_id_skipped", "ZVHELP 1\n.topic a<b> X\n.topic ok OK\n", true, "ok", 1},
                      ParseCase{"no_signature", ".topic index I\ntext\n", false, "", 0},
                      ParseCase{"binary", "\x89PNG\r\n\x1a\n", false, "", 0}, ParseCase{"empty", "", false, "", 0},
                      ParseCase{"no_topics", "ZVHELP 1\n.title T\nloose text\n", false, "", 0}));

TEST(HelpFileHtml, BlocksLinksAndEscaping)
{
    // Each line of this text tries one rule: a comment line, a paragraph over two lines ended by a
    // blank one, a link with a target and one without, and markup characters in the title, a
    // heading and plain text.
    const HelpFile file = ParseHelpFile("ZVHELP 1\n"
                                        ".title My <Help>\n"
                                        ".topic index Contents & more\n"
                                        "; a comment\n"
                                        "First line\n"
                                        "continues here.\n"
                                        "\n"
                                        "- see [other|the other topic]\n"
                                        "- and [missing|a missing one]\n"
                                        "## Sub <b>heading</b>\n"
                                        "Tags <script>x</script> & [not a link] stay text.\n"
                                        ".topic other Other\n"
                                        "Back to [index|Contents].\n");
    ASSERT_TRUE(file.valid);
    EXPECT_EQ(file.title, "My <Help>");
    const HelpTopic *index = file.Index();
    ASSERT_NE(index, nullptr);
    // The five blocks are the joined paragraph, two items, the heading and the last paragraph; the
    // topic's title is not one of them. The count is asserted because the lines below index into
    // the list.
    ASSERT_EQ(index->blocks.size(), 5u);
    EXPECT_EQ(index->blocks[0].text, "First line continues here.");
    EXPECT_EQ(index->blocks[1].kind, HelpBlock::Kind::Item);
    EXPECT_EQ(index->blocks[3].kind, HelpBlock::Kind::Heading);

    // The whole file is passed along with the topic because a link is made only when its target
    // exists in the file; the link to "missing" comes out as its bare text.
    const std::string html = TopicHtml(file, *index);
    EXPECT_THAT(html, HasSubstr("<h2>Contents &amp; more</h2>"));
    EXPECT_THAT(html, HasSubstr("<p>First line continues here.</p>"));
    // Items that follow each other share one list, so the opening tag stands before the first and
    // the closing tag after the second.
    EXPECT_THAT(html, HasSubstr("<ul>\n<li>see <a href=\"topic:other\">the other topic</a></li>"));
    EXPECT_THAT(html, HasSubstr("<li>and a missing one</li>\n</ul>"));
    EXPECT_THAT(html, HasSubstr("<h3>Sub &lt;b&gt;heading&lt;/b&gt;</h3>"));
    EXPECT_THAT(html, HasSubstr("Tags &lt;script&gt;x&lt;/script&gt; &amp; [not a link] stay text."));
    EXPECT_THAT(html, Not(HasSubstr("<script>")));
    EXPECT_THAT(html, Not(HasSubstr("; a comment")));
    EXPECT_THAT(TopicHtml(file, *file.Find("other")), HasSubstr("<a href=\"topic:index\">Contents</a>"));
}

// Read in binary, so the parser gets the line ends as they are stored. A file that cannot be
// opened gives an empty text, which the parser refuses, so the tests fail at their first checks.
std::string ReadProgramHelpFile()
{
    std::ifstream in(ZV_HELP_SOURCE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every [id|text] link of a block.
std::vector<std::string> LinkTargets(const std::string &text)
{
    std::vector<std::string> ids;
    // In "see [other|the other topic]" the bracket is at 4 and the bar at 10, so the 5 characters
    // from 5 on, "other", are the id.
    for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
        const size_t bar = text.find('|', open);
        const size_t close = text.find(']', open);
        // The bar must come before the closing bracket. In "[not a link] and [a|b]" the first
        // bracket finds the bar of the second, beyond its own end, and is passed over; the search
        // then goes on and finds "a".
        if (bar != std::string::npos && close != std::string::npos && bar < close)
            ids.push_back(text.substr(open + 1, bar - open - 1));
    }
    return ids;
}

TEST(ProgramHelpFile, HasTheSubjectsAndNoBrokenLinks)
{
    const HelpFile file = ParseHelpFile(ReadProgramHelpFile());
    ASSERT_TRUE(file.valid) << file.error;
    EXPECT_EQ(file.title, "Z&V Commission Calculator Help");
    ASSERT_NE(file.Index(), nullptr);
    EXPECT_EQ(file.Index()->id, "index");

    // A set, so a subject linked twice from the index still counts as 1.
    std::set<std::string> linkedFromIndex;
    for (const HelpBlock &block : file.Index()->blocks)
        for (const std::string &id : LinkTargets(block.text))
            linkedFromIndex.insert(id);
    for (const char *subject :
         {"quickstart", "keyboard", "trade", "prices", "results", "schedule", "account", "printing", "printersetup"}) {
        EXPECT_NE(file.Find(subject), nullptr) << subject;
        EXPECT_EQ(linkedFromIndex.count(subject), 1u) << subject << " is not in the index";
    }
    // TopicHtml turns a link without a target into plain text, so a broken link would not show up
    // as an error in the help window; it has to be caught here.
    for (const HelpTopic &topic : file.topics) {
        EXPECT_FALSE(topic.blocks.empty()) << topic.id;
        for (const HelpBlock &block : topic.blocks)
            for (const std::string &id : LinkTargets(block.text))
                EXPECT_NE(file.Find(id), nullptr) << topic.id << " links to missing " << id;
    }
}

// A topic's text, its blocks joined by line ends.
std::string TopicText(const HelpFile &file, const char *id)
{
    // An unknown id gives an empty text, so the caller's substring checks fail instead of a null
    // topic being used.
    std::string text;
    if (const HelpTopic *topic = file.Find(id)) {
        for (const HelpBlock &block : topic->blocks)
            text += block.text + '\n';
    }
    return text;
}

TEST(ProgramHelpFile, TheIndexNamesTheSettingsFileWhereTheProgramKeepsIt)
{
    // The settings file the program opens, written as the help writes it:
    // the home directory as "~", the variable's value as "$XDG_CONFIG_HOME".
    const std::string index = TopicText(ParseHelpFile(ReadProgramHelpFile()), "index");
    // Made-up directories that do not lie within each other, so the start of the path tells which
    // variable the program followed.
    const std::string home = "/home/ann";
    const std::string config = "/srv/config";
    {
        const test::ScopedEnv homeVariable("HOME", home.c_str());
        const test::ScopedEnv unset("XDG_CONFIG_HOME", nullptr);
        const std::string path = IniPathIn(FindWindowsDirectory().directory);
        // rfind with position 0 asks whether the path starts with the directory. It is asserted
        // because the next line cuts that many characters off the front and puts "~" in their
        // place.
        ASSERT_EQ(path.rfind(home + "/", 0), 0u) << path;
        EXPECT_THAT(index, HasSubstr("~" + path.substr(home.size())));
    }
    {
        const test::ScopedEnv homeVariable("HOME", home.c_str());
        // HOME is set as well, so the path starting with the other directory shows that
        // XDG_CONFIG_HOME goes before it.
        const test::ScopedEnv configVariable("XDG_CONFIG_HOME", config.c_str());
        const std::string path = IniPathIn(FindWindowsDirectory().directory);
        ASSERT_EQ(path.rfind(config + "/", 0), 0u) << path;
        EXPECT_THAT(index, HasSubstr("$XDG_CONFIG_HOME" + path.substr(config.size())));
    }
}

TEST(ProgramHelpFile, TheIndexNamesZvquoteWithOptionsItHas)
{
    // Every option the help gives zvquote is one its manual page describes.
    std::ifstream in(ZV_ZVQUOTE_MANUAL, std::ios::binary);
    std::ostringstream manual;
    manual << in.rdbuf();
    // Makes sure that the manual page was read and is zvquote's; an unreadable file would leave
    // the text empty.
    ASSERT_THAT(manual.str(), HasSubstr(".SH NAME\nzvquote "));

    const std::string index = TopicText(ParseHelpFile(ReadProgramHelpFile()), "index");
    EXPECT_THAT(index, HasSubstr("man zvquote"));
    const std::regex option("--[a-z]+");
    size_t options = 0;
    for (auto it = std::sregex_iterator(index.begin(), index.end(), option); it != std::sregex_iterator(); ++it) {
        // The four backslashes in the source are two in the expression, which match the single one
        // in the manual. The closing \b keeps a short option from passing as the start of a longer
        // one, as --stock would in \-\-stocks.
        ++options;
        // The manual writes --name as \-\-name.
        const std::regex described("\\\\-\\\\-" + it->str().substr(2) + "\\b");
        EXPECT_TRUE(std::regex_search(manual.str(), described)) << it->str() << " is not an option of zvquote";
    }
    // Without this the test would pass if the index named no options at all, since the loop would
    // not run.
    EXPECT_GE(options, 3u);
}

TEST(ProgramHelpFile, TheQuickStartShowsWhatTheProgramShows)
{
    // 100 shares at 25.8: the price box's text and the stock cost the
    // program shows for them, as the quick start says.
    const std::string quickStart = TopicText(ParseHelpFile(ReadProgramHelpFile()), "quickstart");
    // One reading gives both the value for the calculation and the text for the box, so the two
    // checks on the help speak of the same price.
    const PriceReading price = ReadSixteenths("25.8");
    Trade trade;
    trade.StkPrice = price.value;
    // The price must be in the trade before this call, and the stock cost is read from the same
    // trade after it. The built-in default schedule is used, so no settings file on the machine
    // plays a part.
    CalculateFigures(trade, CommissionSchedule::Defaults(), "", "100", "");
    EXPECT_THAT(quickStart, HasSubstr("type 100"));
    EXPECT_THAT(quickStart, HasSubstr("Type 25.8"));
    EXPECT_THAT(quickStart, HasSubstr("the box shows " + price.BoxText()));
    // The amount is formatted by the program's own code and not written out here, so a change in
    // the calculation or in the money pattern shows that the help needs the new figure.
    EXPECT_THAT(quickStart, HasSubstr("Stock Cost " + Format(trade.StkCost, MoneyPattern)));
}

} // namespace
} // namespace zv
