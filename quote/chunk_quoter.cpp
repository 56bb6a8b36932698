// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/chunk_quoter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "calculator/calculate_batch.h"
#include "calculator/sixteenths.h"
#include "calculator/trade_results.h"

namespace zv {

namespace {

// How many rows are calculated together.
constexpr size_t BlockSize = 256;

// Copies a short text with one fixed-size copy (the bytes after it are read
// and written as scratch: every text read has CsvChunkPadding bytes after
// it, and the output room for them); returns its end.
char *CopyText(char *to, std::string_view text)
{
    if (text.size() <= 16)
        std::memcpy(to, text.data(), 16);
    else
        std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

const FractionBlock *FractionBlocks()
{
    static const auto blocks = [] {
        std::array<FractionBlock, 16> all{};
        for (int n = 1; n < 16; ++n) {
            const std::string_view text = FractionText(n);
            std::memcpy(all[static_cast<size_t>(n)].text, text.data(), text.size());
            all[static_cast<size_t>(n)].size = text.size();
        }
        return all;
    }();
    return blocks.data();
}

// A count as the window reads it back: its own digits when they are the
// number's plain form (no leading zero, few enough to be exact).
char *WriteCount(char *to, std::string_view text, Single value)
{
    if (!text.empty() && text.size() <= 7 && (text[0] != '0' || text.size() == 1))
        return CopyText(to, text);
    return WriteWholeNumber(to, value);
}

} // namespace

ChunkQuoter::ChunkQuoter(const CommissionSchedule &schedule)
    : schedule_(schedule)
    , trades_(BlockSize)
    , rows_(BlockSize)
    , fractions_(FractionBlocks())
{
}

void ChunkQuoter::Quote(const CsvChunk &chunk, size_t from, QuotedChunk &result)
{
    // Room for the usual output at once (rows grow some three times in
    // writing), so that it is not grown step by step.
    result.Clear();
    result.Room(7 * (chunk.end - std::min(from, chunk.end)) / 2 + 16384);
    records_.Start(chunk, from);
    QuoteProblem problem;
    for (;;) {
        const CsvChunkRecords::Outcome outcome = records_.Next(fields_);
        if (outcome == CsvChunkRecords::End)
            break;
        if (outcome == CsvChunkRecords::Malformed) {
            result.errors.emplace_back(records_.RecordLines(), CsvProblemText(records_.Problem(), records_.Limit()));
            continue;
        }
        if (fields_.size() != 5) {
            result.errors.emplace_back(records_.RecordLines(),
                                       "expected 5 fields, found " + std::to_string(fields_.size()));
            continue;
        }
        QuoteRow &row = rows_[count_];
        if (!ReadQuoteRow({fields_[0], fields_[1], fields_[2], fields_[3], fields_[4]}, row, problem)) {
            result.errors.emplace_back(records_.RecordLines(), std::string(problem.field) + ": " + problem.message);
            continue;
        }
        Trade &trade = trades_[count_];
        trade.NumShares = row.numShares;
        trade.StkPrice = row.stkPrice;
        trade.NumOpt = row.numOpt;
        trade.Prem = row.prem;
        if (++count_ == BlockSize)
            Write(result);
    }
    Write(result);
    result.lines = records_.Lines();
}

// Calculates and writes every row kept so far.
void ChunkQuoter::Write(QuotedChunk &result)
{
    CalculateBatch(trades_.data(), count_, schedule_);
    WriteRows(result);
    count_ = 0;
}

// A price column: the box's text without the blank after whole dollars.
char *ChunkQuoter::WritePrice(char *to, std::string_view whole, int sixteenths) const
{
    to = CopyText(to, whole);
    const FractionBlock &fraction = fractions_[sixteenths];
    std::memcpy(to, fraction.text, sizeof fraction.text);
    return to + fraction.size;
}

// The texts are what the key filters take, none of them a character that
// CSV would quote, so they are written as they are.
void ChunkQuoter::WriteRows(QuotedChunk &result) const
{
    for (size_t i = 0; i < count_; ++i) {
        const QuoteRow &row = rows_[i];
        const Trade &trade = trades_[i];
        const size_t texts = row.company.size() + row.shares.size() + row.contracts.size() + row.priceWhole.size()
            + row.premiumWhole.size();
        char *to = result.Room(texts + 5 * 16 + (2 + ResultCount) * NumberRoom);
        to = CopyText(to, row.company);
        *to++ = ',';
        to = WriteCount(to, row.shares, trade.NumShares);
        *to++ = ',';
        to = WritePrice(to, row.priceWhole, row.priceSixteenths);
        *to++ = ',';
        to = WriteCount(to, row.contracts, trade.NumOpt);
        *to++ = ',';
        to = WritePrice(to, row.premiumWhole, row.premiumSixteenths);
        Single figures[ResultCount];
        for (size_t k = 0; k < ResultCount; ++k)
            figures[k] = trade.*TradeResults[k].field;
        to = WriteMoneyAfterCommas(to, figures, std::size(figures));
        *to++ = '\n';
        result.Commit(to);
    }
}

} // namespace zv
