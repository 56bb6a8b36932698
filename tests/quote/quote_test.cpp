// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The CSV reader and the quoting of one trade from text fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calculator/sixteenths.h"
#include "calculator/trade_keys.h"
#include "core/display_format.h"
#include "core/single.h"
#include "core/val.h"
#include "quote/csv_reader.h"
#include "quote/quote.h"
#include "tests/quote/plain_text.h"

namespace zv {
namespace {

// Runs the CSV reader over small texts and compares every record, error and line number with a
// written table, then checks the reading of trade fields and the writing of amounts against slower
// reference ways. ReadAll drains a reader into Records, and ExpectReadings repeats that with
// several chunk sizes and sources, which must all agree. ReadAsTheBoxes is the reference for
// ReadQuote, and Format the one for plain money. Random inputs come from fixed seeds, so a failure
// comes back on the next run.
struct Record {
    bool ok;
    std::vector<std::string> fields;
    long line;
};

// Where ReadAll's text comes from: a stream in memory, or a regular file,
// which reading ahead reads at its places on two threads.
enum class From { Memory, File };

// A bad record is kept as a Record with ok false and the reader's message as its only field, so
// one comparison covers good rows, messages and line numbers.
std::vector<Record> ReadAll(const std::string &text, size_t chunkSize = size_t{1} << 20, size_t limit = CsvRecordLimit,
                            bool readAhead = false, From from = From::Memory)
{
    std::FILE *in = nullptr;
    if (from == From::File) {
        in = std::tmpfile();
        // The text is written and the position set back to the start before the reader gets the
        // stream. If either step fails the stream is closed and the null check below fails the
        // test.
        if (in && (std::fwrite(text.data(), 1, text.size(), in) != text.size() || std::fseek(in, 0, SEEK_SET) != 0)) {
            std::fclose(in);
            in = nullptr;
        }
    } else {
        // fmemopen refuses an empty buffer.
        in =
            text.empty() ? std::fopen("/dev/null", "rb") : fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
    }
    // An ASSERT cannot be used in a function that returns a value, hence the expectation followed
    // by a plain return.
    EXPECT_TRUE(in);
    if (!in)
        return {};
    std::vector<Record> records;
    {
        // The inner block destroys the reader before the stream it reads from is closed.
        CsvReader reader(in, chunkSize, limit, readAhead);
        std::vector<std::string> fields;
        for (;;) {
            const bool ok = reader.Next(fields);
            // Next gives false both for a bad record and at the end. Only false with no message
            // and AtEnd true stops the loop; after a bad record reading goes on.
            if (!ok && reader.Error().empty() && reader.AtEnd())
                break;
            records.push_back({ok, ok ? fields : std::vector<std::string>{reader.Error()}, reader.RecordLine()});
        }
    }
    std::fclose(in);
    return records;
}

using Fields = std::vector<std::string>;

bool operator==(const Record &a, const Record &b)
{
    return a.ok == b.ok && a.fields == b.fields && a.line == b.line;
}

// Lets a failed comparison print the records. The brackets make empty fields and blanks at the
// ends visible.
std::ostream &operator<<(std::ostream &os, const Record &r)
{
    os << (r.ok ? "record" : "error") << " on line " << r.line << ":";
    for (const std::string &field : r.fields)
        os << " [" << field << "]";
    return os;
}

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

// A table of inputs and every record (or error) read from them, with its line;
// each input is also read a few bytes at a time, and must read the same.
struct Reading {
    const char *what;
    std::string text;
    size_t limit;
    std::vector<Record> records;
};

// The whole text in one large chunk is the plain case. The small chunks are then read in three
// ways: as it comes, read ahead from memory, and read ahead from a file.
void ExpectReadings(const std::vector<Reading> &readings)
{
    for (const Reading &r : readings) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(ReadAll(r.text, size_t{1} << 20, r.limit), r.records);
        // With one byte at a time, every pair such as CR LF, a doubled quote or the bytes of a
        // byte-order mark is split between chunks.
        for (size_t chunk : {1, 3, 7}) {
            EXPECT_EQ(ReadAll(r.text, chunk, r.limit), r.records) << "read " << chunk << " bytes at a time";
            EXPECT_EQ(ReadAll(r.text, chunk, r.limit, true), r.records) << "read ahead " << chunk << " bytes at a time";
            EXPECT_EQ(ReadAll(r.text, chunk, r.limit, true, From::File), r.records)
                << "a file read ahead at its places " << chunk << " bytes at a time";
        }
    }
}

TEST(CsvReaderTest, ReportsMalformedRecordsAndGoesOnAtTheNextLine)
{
    const size_t Limit = CsvRecordLimit;
    ExpectReadings({
        {"a quote inside an unquoted field",
         "ab\"c,d\nnext,1\n",
         Limit,
         {{false, {"a quote inside an unquoted field"}, 1}, {true, {"next", "1"}, 2}}},
        {"text after a closing quote",
         "\"abc\"x,d\nnext,1\n",
         Limit,
         {{false, {"text after the closing quote of a field"}, 1}, {true, {"next", "1"}, 2}}},
        {"a quote never closed",
         "ok\n\"never closed,1\n2\n",
         Limit,
         {{true, {"ok"}, 1}, {false, {"a quoted field is not closed"}, 2}, {true, {"2"}, 3}}},
        {"a quote never closed, CR line ends",
         "ok\r\"never closed,1\r2\r",
         Limit,
         {{true, {"ok"}, 1}, {false, {"a quoted field is not closed"}, 2}, {true, {"2"}, 3}}},
        {"a quote never closed on the last line",
         "ok\n\"never",
         Limit,
         {{true, {"ok"}, 1}, {false, {"a quoted field is not closed"}, 2}}},
        {"lines after a quoted line break",
         "\"a\r\nb\",\"c\rd\"\n\"x\nunclosed\ny\nz\n",
         Limit,
         {{true, {"a\r\nb", "c\rd"}, 1},
          {false, {"a quoted field is not closed"}, 4},
          {true, {"unclosed"}, 5},
          {true, {"y"}, 6},
          {true, {"z"}, 7}}},
    });
}

TEST(CsvReaderTest, ReadsEveryKindOfLineEnd)
{
    ExpectReadings({
        {"LF, CR LF and CR alone",
         "a,b\rc,d\r\ne,f\ng\r\rh",
         CsvRecordLimit,
         {{true, {"a", "b"}, 1},
          {true, {"c", "d"}, 2},
          {true, {"e", "f"}, 3},
          {true, {"g"}, 4},
          {true, {""}, 5},
          {true, {"h"}, 6}}},
        {"after a closing quote",
         "\"a\"\r\"b\"\r\n\"c\"\n",
         CsvRecordLimit,
         {{true, {"a"}, 1}, {true, {"b"}, 2}, {true, {"c"}, 3}}},
    });
}

TEST(CsvReaderTest, SkipsAByteOrderMarkAtTheStartOnly)
{
    // A mark on a later line stays in the field's text, as does an incomplete mark at the start,
    // and a mark alone gives no record. The literals are split before "c" because it would
    // otherwise be read as one more hex digit of the escape.
    ExpectReadings({
        {"a mark and a quoted field",
         "\xEF\xBB\xBF\"a\",b\n\xEF\xBB\xBF"
         "c\n",
         CsvRecordLimit,
         {{true, {"a", "b"}, 1},
          {true,
           {"\xEF\xBB\xBF"
            "c"},
           2}}},
        {"a mark alone", "\xEF\xBB\xBF", CsvRecordLimit, {}},
        {"part of a mark", "\xEF\xBB,x", CsvRecordLimit, {{true, {"\xEF\xBB", "x"}, 1}}},
    });
}

TEST(CsvReaderTest, PassesOverARecordBeyondTheLimit)
{
    ExpectReadings({
        {"just within the limit", "12345678\r\n\"1234\",5\r", 8, {{true, {"12345678"}, 1}, {true, {"1234", "5"}, 2}}},
        {"one byte too long",
         "123456789\nab\n\"123456\",\nc",
         8,
         {{false, {"the record is longer than 8 bytes"}, 1},
          {true, {"ab"}, 2},
          {false, {"the record is longer than 8 bytes"}, 3},
          {true, {"c"}, 4}}},
        {"far too long",
         "12345678901234567890,1\r\n1234567890\"1234567890\rok",
         8,
         {{false, {"the record is longer than 8 bytes"}, 1},
          {false, {"the record is longer than 8 bytes"}, 2},
          {true, {"ok"}, 3}}},
        {"a quoted field beyond the limit",
         "\"123456789012345\nstill\nok\n",
         8,
         {{false, {"the record is longer than 8 bytes"}, 1}, {true, {"still"}, 2}, {true, {"ok"}, 3}}},
        {"a quoted field whose line ends come within the limit",
         "\"12\n3456789\",x\nok\n",
         8,
         {{false, {"a quoted field is not closed"}, 1},
          {false, {"a quote inside an unquoted field"}, 2},
          {true, {"ok"}, 3}}},
    });
}

TEST(CsvReaderTest, ReadsAcrossChunkBoundaries)
{
    std::string text;
    // The rows come to about five million bytes, so the default chunk of 1 MiB ends several times
    // within the text.
    for (int i = 0; i < 200000; ++i)
        text += "\"name " + std::to_string(i) + "\",12345,25.8\r\n";
    const auto records = ReadAll(text);
    ASSERT_EQ(records.size(), 200000u);
    EXPECT_EQ(records[123456].fields, (Fields{"name 123456", "12345", "25.8"}));
    EXPECT_EQ(records[199999].line, 200000);
}

// A stream of the text whose reads fail with EIO once `good` bytes have
// been given, as a failing disk or network file system would.
struct FailingText {
    std::string text;
    size_t good;
    size_t pos = 0;
};

// The read function given to fopencookie: it returns the number of bytes copied, or -1 with errno
// set. It never reports a normal end once `good` is reached, so the reader can stop only on the
// error.
ssize_t ReadFailing(void *cookie, char *buffer, size_t size)
{
    auto &in = *static_cast<FailingText *>(cookie);
    if (in.pos >= in.good) {
        errno = EIO;
        return -1;
    }
    const size_t n = std::min(size, in.good - in.pos);
    std::memcpy(buffer, in.text.data() + in.pos, n);
    in.pos += n;
    return static_cast<ssize_t>(n);
}

// Read as it comes and read ahead on a thread of its own alike.
TEST(CsvReaderTest, AReadErrorPartWayEndsTheInputAndIsReported)
{
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead ? "reading ahead" : "reading as it comes");
        FailingText in;
        for (int i = 0; i < 1000; ++i) {
            in.text += "name " + std::to_string(i) + "," + std::to_string(i) + "\n";
            // `good` falls just after the 600th record, so no half record precedes the failure.
            if (i == 599)
                in.good = in.text.size();
        }
        // Only reading is provided. With no close function, fclose leaves `in` to this test.
        std::FILE *stream = fopencookie(&in, "rb", {ReadFailing, nullptr, nullptr, nullptr});
        ASSERT_TRUE(stream);
        // Chunks far smaller than the input, so the error comes after many reads.
        CsvReader reader(stream, 256, 64, readAhead);
        std::vector<std::string> fields;
        int records = 0;
        while (reader.Next(fields)) {
            EXPECT_EQ(fields, (Fields{"name " + std::to_string(records), std::to_string(records)}));
            ++records;
        }
        // A failed read is not a bad record: Next returns false with Error empty, and the cause is
        // found in ReadError.
        EXPECT_TRUE(reader.Error().empty()) << reader.Error();
        EXPECT_EQ(records, 600);
        EXPECT_EQ(reader.ReadError(), EIO);
        std::fclose(stream);
    }
}

// The five texts of the input stand in the order company, shares, price, contracts, premium;
// `field` is the name the error must carry.
struct BadQuote {
    QuoteInput input;
    const char *field;
};

std::ostream &operator<<(std::ostream &os, const BadQuote &c)
{
    return os << c.field;
}

class QuoteTradeTest : public ::testing::TestWithParam<BadQuote> {};

TEST_P(QuoteTradeTest, RefusesWhatTheBoxesRefuse)
{
    const CommissionSchedule schedule = CommissionSchedule::Defaults();
    Trade trade;
    // A value set beforehand shows whether a refused quote wrote to the trade.
    trade.StkCom = 123;
    const auto error = QuoteTrade(GetParam().input, schedule, trade);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, GetParam().field);
    EXPECT_EQ(trade.StkCom, 123.0f); // untouched
}

// A price of 25.16 is refused because the digits after the point are sixteenths, of which 15 is
// the most. The last case has 41 nines, beyond the largest single of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Fields, QuoteTradeTest,
    ::testing::Values(BadQuote{{"AT&T", "1", "1", "1", "1"}, "company"}, BadQuote{{"A1", "", "", "", ""}, "company"},
                      BadQuote{{"A", "1,000", "1", "", ""}, "shares"}, BadQuote{{"A", "-5", "1", "", ""}, "shares"},
                      BadQuote{{"A", "1 0", "1", "", ""}, "shares"}, BadQuote{{"A", "1", "1", "2.5", ""}, "contracts"},
                      BadQuote{{"A", "1", "25.16", "", ""}, "price"}, BadQuote{{"A", "1", "$25", "", ""}, "price"},
                      BadQuote{{"A", "1", "1e3", "", ""}, "price"}, BadQuote{{"A", "", "", "1", "2.50"}, "premium"},
                      BadQuote{{"A", std::string_view("99999999999999999999999999999999999999999"), "1", "", ""},
                               "shares"}));

// The boxes' reading step by step, as the window takes a trade: the key
// filter's set for every character, then Val for a count and ReadSixteenths
// for a price. ReadQuote reads each field in one pass; it must agree.
std::optional<QuoteError> ReadAsTheBoxes(const QuoteInput &in, Trade &t)
{
    // An empty text passes. The cast keeps bytes from 0x80 up from becoming negative where char is
    // signed.
    auto all = [](std::string_view text, const KeySet &keys) {
        for (const char c : text) {
            if (!keys.ContainsByte(static_cast<unsigned char>(c)))
                return false;
        }
        return true;
    };
    if (!all(in.company, CompanyKeys))
        return QuoteError{"company", "only letters, blanks and \".\" are accepted"};
    // The first bad field is the one reported, so the order company, shares, contracts, price,
    // premium is part of what ReadQuote must match.
    for (const auto &[name, text] : {std::pair{"shares", in.shares}, std::pair{"contracts", in.contracts}}) {
        if (!all(text, DigitKeys))
            return QuoteError{name, "only the digits 0-9 are accepted"};
        // Up to 38 digits the value stays below 1e38 and fits a single, so only longer texts need
        // the test for infinity.
        if (text.size() > 38 && std::isinf(ToSingle(Val(text))))
            return QuoteError{name, "number too large"};
    }
    PriceReading readings[2];
    int k = 0;
    for (const auto &[name, text] : {std::pair{"price", in.price}, std::pair{"premium", in.premium}}) {
        if (!all(text, PriceKeys))
            return QuoteError{name, "only digits and \".\" are accepted (dollars.sixteenths)"};
        readings[k] = ReadSixteenths(text);
        if (readings[k].refocus)
            return QuoteError{name, "more than 15 sixteenths after the \".\""};
        if (std::isinf(readings[k].value))
            return QuoteError{name, "number too large"};
        ++k;
    }
    // The trade is filled only once every field has been accepted.
    t.CompName = std::string(in.company);
    t.NumShares = ToSingle(Val(in.shares));
    t.NumOpt = ToSingle(Val(in.contracts));
    t.StkPriceStr = readings[0].BoxText();
    t.StkPrice = readings[0].value;
    t.PremStr = readings[1].BoxText();
    t.Prem = readings[1].value;
    return std::nullopt;
}

TEST(QuoteTradeTest, ReadsEveryFieldAsTheBoxesReadIt)
{
    std::mt19937 random(11);
    // Lengths run from 0 to `longest`, so empty fields occur too.
    auto text = [&](const char *alphabet, size_t longest) {
        std::string t(std::uniform_int_distribution<size_t>(0, longest)(random), ' ');
        const size_t n = std::strlen(alphabet);
        for (char &c : t)
            c = alphabet[std::uniform_int_distribution<size_t>(0, n - 1)(random)];
        return t;
    };
    // Mostly what the boxes take, now and then what they do not.
    const char *counts[] = {"0123456789", "0123456789", "0123456789", "0123456789 .-e"};
    const char *prices[] = {"0123456789.", "0123456789", "0000000000000001.", "0123456789. ,+-e"};
    const char *companies[] = {"AbcZ .", "Ab c.1,\x80"};
    for (int i = 0; i < 200000; ++i) {
        const std::string company = text(companies[i % 2], 12);
        const size_t longCounts = i % 10 == 0 ? 45 : 8;
        // i % 4 and (i / 4) % 4 pair each alphabet of one field with each of the other over 16
        // rounds, so a bad field meets good and bad partners alike.
        const std::string shares = text(counts[i % 4], longCounts), contracts = text(counts[(i / 4) % 4], longCounts);
        // One round in ten has counts of up to 45 characters and another has such prices, which
        // reaches the "number too large" errors.
        const size_t longPrices = i % 10 == 1 ? 45 : 7;
        const std::string price = text(prices[i % 4], longPrices), premium = text(prices[(i / 4) % 4], longPrices);
        const QuoteInput in{company, shares, price, contracts, premium};
        Trade read, expected;
        const auto error = ReadQuote(in, read);
        const auto expectedError = ReadAsTheBoxes(in, expected);
        const std::string what = "[" + company + "|" + shares + "|" + price + "|" + contracts + "|" + premium + "]";
        // Both must agree on whether there is an error, then on its field and message. Trades are
        // compared only when the input was accepted.
        ASSERT_EQ(error.has_value(), expectedError.has_value()) << what;
        if (error) {
            ASSERT_EQ(error->field, expectedError->field) << what;
            ASSERT_EQ(error->message, expectedError->message) << what;
            continue;
        }
        ASSERT_EQ(read.CompName, expected.CompName) << what;
        ASSERT_EQ(read.NumShares, expected.NumShares) << what;
        ASSERT_EQ(read.NumOpt, expected.NumOpt) << what;
        ASSERT_EQ(read.StkPriceStr, expected.StkPriceStr) << what;
        ASSERT_EQ(read.StkPrice, expected.StkPrice) << what;
        ASSERT_EQ(read.PremStr, expected.PremStr) << what;
        ASSERT_EQ(read.Prem, expected.Prem) << what;
    }
}

TEST(QuoteTradeTest, CalculatesLikeTheMainWindow)
{
    const CommissionSchedule schedule = CommissionSchedule::Defaults();
    Trade trade;
    // "6.5" is 6 and 5 sixteenths, a price of 6.3125. Empty contracts read as 0, which gives no
    // option commission, and "1.2.3" is accepted with "1 " as its box text.
    ASSERT_FALSE(QuoteTrade({"Acme", "400", "6.5", "", "1.2.3"}, schedule, trade).has_value());
    EXPECT_EQ(trade.StkPriceStr, "6 5/16");
    EXPECT_EQ(trade.PremStr, "1 ");
    EXPECT_EQ(Format(trade.StkCom, "###,##0.00"), "49.36");
    EXPECT_EQ(trade.NumOpt, 0.0f);
    EXPECT_EQ(trade.OptCom, 0.0f);
}

TEST(PlainMoneyTest, RoundsExactlyAsTheDisplayPatterns)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    auto check = [&](float value) {
        std::string plain;
        test::AppendPlainMoney(plain, value);
        std::string shown = Format(value, "0.00");
        EXPECT_EQ(plain, shown) << value;
        ++checked;
    };
    // Past the single range both say "Overflow".
    for (float value : {0.0f, -0.0f, 0.005f, 0.015f, 0.125f, -0.125f, 2.675f, 1e15f, -1e20f, 3.4e38f, 49.3625f,
                        INFINITY, -INFINITY, NAN})
        check(value);
    // The listed values count towards the 200000. Random bit patterns reach every size, both signs
    // and values that are not numbers.
    while (checked < 200000) {
        uint32_t b = bits(random);
        float value;
        std::memcpy(&value, &b, sizeof value);
        check(value);
    }
}

#if defined(__SSE2__)
// Every number below 10^8, in each of the four lanes, has the digits of its
// own, one at a time.
TEST(PlainMoneyTest, DigitsSideBySideAreEachNumbersOwn)
{
    for (std::uint32_t v = 0; v < 100000000; v += 4) {
        // v is a multiple of 4, so the lanes hold numbers with remainders 0, 3, 1 and 2 and never
        // repeat one another. The first lane climbs while the second falls, which puts small and
        // large numbers side by side.
        const std::uint32_t four[4] = {v, 99999999 - v, v + 1, (v + 2) ^ 0x10000};
        __m128i low, high;
        plain_numbers::FourTimesEightDigits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(four)), low, high);
        std::uint64_t digits[4];
        // `low` holds the digits of lanes 0 and 1, `high` those of lanes 2 and 3, eight bytes for
        // each number.
        _mm_storeu_si128(reinterpret_cast<__m128i *>(digits), low);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(digits + 2), high);
        for (int k = 0; k < 4; ++k) {
            // Flipping the bit can take the last lane out of range: v + 2 = 99934466 becomes
            // 100000002, which has nine digits and is passed over.
            if (four[k] < 100000000 && digits[k] != plain_numbers::EightDigits(four[k]))
                FAIL() << four[k] << " in lane " << k;
        }
    }
}
#endif

// The figures of a row written four at a time give the bytes of each written
// alone: the ends of the ranges each way handles (cents below 2^31, below
// 2^32, beyond), halves of a cent, signs and the values past the single
// range, each in every place of a row, and random values of every size.
TEST(PlainMoneyTest, FiguresSideBySideAreWrittenAsEachAlone)
{
    std::vector<float> edges = {0.0f,         -0.0f,        0.004f,       0.005f,       0.015f,        -0.005f,
                                -0.015f,      0.125f,       2.675f,       99.995f,      999999.99f,    1000000.0f,
                                9999999.0f,   10000000.0f,  21474836.0f,  21474836.47f, 21474836.48f,  -21474836.48f,
                                -21474836.5f, 21474838.0f,  42949672.95f, 42949672.96f, -42949672.96f, 42949676.0f,
                                99999999.0f,  100000000.0f, 1e15f,        -1e20f,       3.4e38f,       FLT_MIN,
                                -FLT_MIN,     FLT_TRUE_MIN, INFINITY,     -INFINITY,    NAN,           -NAN};
    // Singles of this size are 2 apart, so nextafter visits each one in the range: 21474800,
    // 21474802 and so on.
    for (float value = 21474800.0f; value < 21474900.0f; value = std::nextafter(value, INFINITY))
        edges.push_back(value);
    std::mt19937 random(11);
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_real_distribution<float> amounts(-2e7f, 2e7f);
    // Builds the expected text from one figure at a time, a comma before each, and compares it
    // with the row written at once. Only the first `count` values are used.
    auto check = [](const std::vector<float> &values, size_t count) {
        std::string alone;
        for (size_t k = 0; k < count; ++k) {
            alone += ',';
            test::AppendPlainMoney(alone, values[k]);
        }
        std::vector<char> out(count * (NumberRoom + 1) + NumberRoom);
        // WriteMoneyAfterCommas returns the end of what it wrote, so the string is made from the
        // start and end pointers.
        const std::string together(out.data(), WriteMoneyAfterCommas(out.data(), values.data(), count));
        EXPECT_EQ(together, alone);
        return together == alone;
    };
    std::vector<float> row(8);
    for (const float edge : edges) {
        for (size_t place = 0; place < row.size(); ++place) {
            // The other seven places get ordinary amounts, so an edge value is also checked for
            // what it does to its neighbours.
            for (float &value : row)
                value = amounts(random);
            row[place] = edge;
            ASSERT_TRUE(check(row, row.size())) << edge << " in place " << place;
        }
    }
    for (int n = 0; n < 100000; ++n) {
        for (float &value : row) {
            const uint32_t b = bits(random);
            // Odd patterns are taken as raw bits. Even ones give an amount divided by a power of
            // two from 1 to 2^31, as the top five bits choose, which yields many small values and
            // fractions of a cent.
            if (b & 1) {
                std::memcpy(&value, &b, sizeof value);
            } else {
                value = amounts(random) / static_cast<float>(1u << (b >> 27));
            }
        }
        // Rows of 1 to 8 figures are tried in turn, so those left over after a group of four are
        // covered as well.
        ASSERT_TRUE(check(row, 1 + n % row.size()));
    }
}

} // namespace
} // namespace zv
