// The CSV reader and the quoting of one trade from text fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calculator/csv_reader.h"
#include "calculator/quote.h"
#include "core/display_format.h"

namespace zv {
namespace {

// Runs CSV text through CsvReader, text fields through QuoteTrade, and floats through the plain
// money writer. ReadAll turns each reader result, good or bad, into one Record, so the reader
// tests can compare whole runs; a failed record holds the error message as its single field. The
// quoting tests start from the default schedule and look at the returned error or the filled
// Trade. The last test holds AppendPlainMoney to the text Format gives for the same value.
struct Record {
    bool ok;
    std::vector<std::string> fields;
    long line;
};

// The stream reads straight from the string's own memory, with an explicit length, so the text has
// to outlive the loop. Opening it for reading only is what makes the const_cast acceptable.
std::vector<Record> ReadAll(const std::string &text)
{
    // fmemopen refuses an empty buffer.
    std::FILE *in = text.empty() ? std::fopen("/dev/null", "rb")
                                 : fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
    CsvReader reader(in);
    std::vector<Record> records;
    std::vector<std::string> fields;
    for (;;) {
        const bool ok = reader.Next(fields);
        // A false result from Next can mean a malformed record or the end of the input. Only false
        // with no error text at the end stops the loop; a bad record is stored and reading goes
        // on.
        if (!ok && reader.Error().empty() && reader.AtEnd())
            break;
        records.push_back({ok, ok ? fields : std::vector<std::string>{reader.Error()}, reader.RecordLine()});
    }
    std::fclose(in);
    return records;
}

using Fields = std::vector<std::string>;

TEST(CsvReaderTest, ReadsRecordsAndQuotedFields)
{
    const auto records = ReadAll("a,b,c\r\n\"x, y\",\"say \"\"hi\"\"\",\n\"two\nlines\",,z\nlast,no,newline");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].fields, (Fields{"a", "b", "c"}));
    EXPECT_EQ(records[1].fields, (Fields{"x, y", "say \"hi\"", ""}));
    EXPECT_EQ(records[2].fields, (Fields{"two\nlines", "", "z"}));
    EXPECT_EQ(records[2].line, 3);
    EXPECT_EQ(records[3].fields, (Fields{"last", "no", "newline"}));
    EXPECT_EQ(records[3].line, 5);
    for (const Record &r : records)
        EXPECT_TRUE(r.ok);
}

TEST(CsvReaderTest, ReportsMalformedRecordsAndGoesOn)
{
    struct Case {
        const char *text;
        const char *error;
    } cases[] = {
        {"ab\"c,d\nnext,1\n", "a quote inside an unquoted field"},
        {"\"abc\"x,d\nnext,1\n", "text after the closing quote of a field"},
    };
    for (const Case &c : cases) {
        const auto records = ReadAll(c.text);
        ASSERT_EQ(records.size(), 2u) << c.text;
        EXPECT_FALSE(records[0].ok);
        EXPECT_EQ(records[0].fields[0], c.error);
        EXPECT_TRUE(records[1].ok);
        EXPECT_EQ(records[1].fields, (Fields{"next", "1"}));
        EXPECT_EQ(records[1].line, 2);
    }
    // An unclosed quote swallows the rest of the input, including the line "2", so two records
    // come back and not three.
    const auto open = ReadAll("ok\n\"never closed,1\n2\n");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_FALSE(open[1].ok);
    EXPECT_EQ(open[1].fields[0], "a quoted field is not closed");
    EXPECT_TRUE(ReadAll("").empty());
}

TEST(CsvReaderTest, ReadsAcrossBufferBoundaries)
{
    std::string text;
    // Rows grow by a byte as the counter gains a digit, so over some 5 MB a buffer edge can fall
    // at many different places within a row.
    for (int i = 0; i < 200000; ++i)
        text += "\"name " + std::to_string(i) + "\",12345,25.8\r\n";
    const auto records = ReadAll(text);
    ASSERT_EQ(records.size(), 200000u);
    EXPECT_EQ(records[123456].fields, (Fields{"name 123456", "12345", "25.8"}));
    EXPECT_EQ(records[199999].line, 200000);
}

struct BadQuote {
    QuoteInput input;
    const char *field;
};

std::ostream &operator<<(std::ostream &os, const BadQuote &c)
{
    return os << c.field;
}

class QuoteTradeTest : public ::testing::TestWithParam<BadQuote> {};

// StkCom is set to a marker beforehand, so a refused quote that had already written to the trade
// would show.
TEST_P(QuoteTradeTest, RefusesWhatTheBoxesRefuse)
{
    const CommissionSchedule schedule = CommissionSchedule::Defaults();
    Trade trade;
    trade.StkCom = 123;
    const auto error = QuoteTrade(GetParam().input, schedule, trade);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, GetParam().field);
    EXPECT_EQ(trade.StkCom, 123.0f); // untouched
}

// The fields are company, shares, price, contracts and premium. QuoteTrade is stricter than Val:
// "1 0" and "1e3" are refused here although Val reads both as numbers. Price 25.16 fails because
// the digits after the point count sixteenths, and 15 is the most allowed.
INSTANTIATE_TEST_SUITE_P(
    Fields, QuoteTradeTest,
    ::testing::Values(BadQuote{{"AT&T", "1", "1", "1", "1"}, "company"}, BadQuote{{"A1", "", "", "", ""}, "company"},
                      BadQuote{{"A", "1,000", "1", "", ""}, "shares"}, BadQuote{{"A", "-5", "1", "", ""}, "shares"},
                      BadQuote{{"A", "1 0", "1", "", ""}, "shares"}, BadQuote{{"A", "1", "1", "2.5", ""}, "contracts"},
                      BadQuote{{"A", "1", "25.16", "", ""}, "price"}, BadQuote{{"A", "1", "$25", "", ""}, "price"},
                      BadQuote{{"A", "1", "1e3", "", ""}, "price"}, BadQuote{{"A", "", "", "1", "2.50"}, "premium"},
                      BadQuote{{"A", std::string_view("99999999999999999999999999999999999999999"), "1", "", ""},
                               "shares"}));

TEST(QuoteTradeTest, CalculatesLikeTheMainWindow)
{
    const CommissionSchedule schedule = CommissionSchedule::Defaults();
    Trade trade;
    ASSERT_FALSE(QuoteTrade({"Acme", "400", "6.5", "", "1.2.3"}, schedule, trade).has_value());
    // 6.5 means six and five sixteenths, not six and a half. The text is the whole part, a blank
    // and the fraction, so a price without a fraction keeps its trailing blank.
    EXPECT_EQ(trade.StkPriceStr, "6 5/16");
    EXPECT_EQ(trade.PremStr, "1 ");
    EXPECT_EQ(Format(trade.StkCom, "###,##0.00"), "49.36");
    // Empty contracts count as zero, and then no option commission is charged even though a
    // premium was given.
    EXPECT_EQ(trade.NumOpt, 0.0f);
    EXPECT_EQ(trade.OptCom, 0.0f);
}

TEST(PlainMoneyTest, RoundsExactlyAsTheDisplayPatterns)
{
    // The fixed seed repeats the same values on each run with a given library, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    auto check = [&](float value) {
        std::string plain;
        AppendPlainMoney(plain, value);
        std::string shown = Format(value, "0.00");
        EXPECT_EQ(plain, shown) << value;
        ++checked;
    };
    // Past the single range both say "Overflow".
    for (float value : {0.0f, -0.0f, 0.005f, 0.015f, 0.125f, -0.125f, 2.675f, 1e15f, -1e20f, 3.4e38f, 49.3625f,
                        INFINITY, -INFINITY, NAN})
        check(value);
    // The 14 fixed values count too, which leaves 199,986 random ones.
    while (checked < 200000) {
        // Random bits reach tiny, huge, infinite and NaN floats alike, which an even spread over a
        // numeric range would hardly do. Copying them with memcpy avoids breaking the aliasing
        // rules.
        uint32_t b = bits(random);
        float value;
        std::memcpy(&value, &b, sizeof value);
        check(value);
    }
}

} // namespace
} // namespace zv
