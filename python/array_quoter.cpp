// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "python/array_quoter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "calculator/calculate_batch.h"
#include "calculator/trade.h"
#include "python/typed_numbers.h"

namespace zv {

namespace {

// How many rows are calculated together, as zvquote does.
constexpr std::size_t BlockSize = 256;
// The fewest rows worth a thread of their own.
constexpr std::size_t RowsPerThread = 65536;

// The results in the order of ResultColumns.
constexpr Single Trade::*Figures[ResultCount] = {&Trade::StkCost, &Trade::StkCom, &Trade::StkInv, &Trade::StkRet,
                                                 &Trade::OptPrem, &Trade::OptCom, &Trade::OptInv, &Trade::OptRet};

// One thread's rows: read, calculated a block at a time, written out.
class RangeQuoter {
public:
    // The columns, schedule and results are held by reference, so the caller's objects must
    // outlive the quoter. Both vectors get their full block size here and are reused for every
    // block. One text column among the four is enough to set texts_.
    RangeQuoter(const TradeColumns &columns, const CommissionSchedule &schedule, const ResultColumns &results)
        : columns_(columns)
        , schedule_(schedule)
        , results_(results)
        , trades_(BlockSize)
        , rows_(BlockSize)
        , texts_(columns.shares.kind != TradeColumn::Numbers || columns.price.kind != TradeColumn::Numbers
                 || columns.contracts.kind != TradeColumn::Numbers || columns.premium.kind != TradeColumn::Numbers)
    {
    }

    // Takes the rows from begin up to, not including, end. Each block is read, calculated and
    // written before the next is read, and problems are appended in ascending row order.
    void Quote(std::size_t begin, std::size_t end, std::vector<RowProblem> &problems)
    {
        for (std::size_t block = begin; block < end; block += BlockSize) {
            std::size_t count = 0;
            QuoteProblem problem;
            for (std::size_t row = block; row < std::min(end, block + BlockSize); ++row) {
                // Good trades are packed at the front of trades_. A refused row leaves count
                // alone, so the next good row takes its slot: with row 1 bad, slots 0 and 1 hold
                // rows 0 and 2.
                if (Read(row, trades_[count], problem)) {
                    rows_[count++] = row;
                } else {
                    problems.push_back({row, problem});
                    for (Single *result : results_)
                        result[row] = NAN;
                }
            }
            CalculateBatch(trades_.data(), count, schedule_);
            // A result at a time, so that each array is written in order;
            // a block with no bad row straight into its places.
            const bool whole = count != 0 && rows_[count - 1] - rows_[0] == count - 1;
            for (std::size_t k = 0; k < ResultCount; ++k) {
                const Single Trade::*const figure = Figures[k];
                if (whole) {
                    // Starts at rows_[0], not at the block's first row: if only row 0 is bad, rows
                    // 1 to 255 still pass the test (255 - 1 == 254) and must land from row 1 on.
                    Single *const result = results_[k] + rows_[0];
                    for (std::size_t i = 0; i < count; ++i)
                        result[i] = trades_[i].*figure;
                } else {
                    // Gaps between the good rows: each figure goes back to its own row through
                    // rows_, leaving the NaNs of the bad ones.
                    Single *const result = results_[k];
                    for (std::size_t i = 0; i < count; ++i)
                        result[rows_[i]] = trades_[i].*figure;
                }
            }
        }
    }

private:
    static const char *Item(const TradeColumn &column, std::size_t row)
    {
        // The row is made signed before multiplying, so a negative stride steps backwards from
        // data.
        return column.data + static_cast<std::ptrdiff_t>(row) * column.stride;
    }
    static double Number(const TradeColumn &column, std::size_t row)
    {
        double value;
        // Copied bytewise because a stride may put the item at an address not aligned for a
        // double.
        std::memcpy(&value, Item(column, row), sizeof value);
        return value;
    }

    // A text item up to its first NUL. A code point beyond ASCII, which no
    // box takes, stands as a byte that none takes either.
    static std::string_view Text(const TradeColumn &column, std::size_t row, std::string &buffer)
    {
        const char *item = Item(column, row);
        if (column.kind == TradeColumn::Bytes) {
            // The view points into the column's own memory and leaves buffer unused. An item that
            // fills all its bytes has no NUL and is taken at full length.
            const void *nul = std::memchr(item, 0, column.itemSize);
            return {item, nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - item) : column.itemSize};
        }
        buffer.clear();
        for (std::size_t at = 0; at + sizeof(std::uint32_t) <= column.itemSize; at += sizeof(std::uint32_t)) {
            std::uint32_t code;
            std::memcpy(&code, item + at, sizeof code);
            if (code == 0)
                break;
            buffer.push_back(code < 128 ? static_cast<char>(code) : '\x7f');
        }
        // This view lasts only until the buffer is used again.
        return buffer;
    }

    std::string_view CountText(const TradeColumn &column, std::size_t row, std::string &buffer) const
    {
        if (column.kind != TradeColumn::Numbers)
            return Text(column, row, buffer);
        buffer = CountAsTyped(Number(column, row));
        return buffer;
    }
    std::optional<std::string_view> PriceText(const TradeColumn &column, std::size_t row, std::string &buffer) const
    {
        if (column.kind != TradeColumn::Numbers)
            return Text(column, row, buffer);
        // No value, as opposed to an empty text, tells ReadTypedRow that the number has no typed
        // form.
        if (!PriceAsTyped(Number(column, row), buffer))
            return std::nullopt;
        return buffer;
    }

    // With four number columns the doubles go straight to ReadNumberTrade; otherwise every column
    // is turned into text, the number columns too. The trade is touched only on success.
    bool Read(std::size_t row, Trade &trade, QuoteProblem &problem)
    {
        TypedTrade typed;
        if (!texts_) {
            if (!ReadNumberTrade(Number(columns_.shares, row), Number(columns_.price, row),
                                 Number(columns_.contracts, row), Number(columns_.premium, row), typed, problem))
                return false;
        } else {
            QuoteRow read;
            if (!ReadTypedRow({}, CountText(columns_.shares, row, buffers_[0]),
                              PriceText(columns_.price, row, buffers_[1]),
                              CountText(columns_.contracts, row, buffers_[2]),
                              PriceText(columns_.premium, row, buffers_[3]), read, problem))
                return false;
            typed = {read.numShares, read.stkPrice, read.numOpt, read.prem};
        }
        // Only the inputs are set; the slot's result fields may still hold an earlier block's
        // figures until CalculateBatch has run.
        trade.NumShares = typed.numShares;
        trade.StkPrice = typed.stkPrice;
        trade.NumOpt = typed.numOpt;
        trade.Prem = typed.prem;
        return true;
    }

    const TradeColumns &columns_;
    const CommissionSchedule &schedule_;
    const ResultColumns &results_;
    std::vector<Trade> trades_;
    // rows_[i] is the row that trades_[i] came from, ascending within a block.
    std::vector<std::size_t> rows_;
    // One for each column, since all four texts must exist together when ReadTypedRow is called.
    std::string buffers_[4];
    bool texts_;
};

} // namespace

std::vector<RowProblem> QuoteRows(const TradeColumns &columns, std::size_t count, const CommissionSchedule &schedule,
                                  const ResultColumns &results, unsigned threads)
{
    // Rounded up, so 65537 rows allow two threads. The minimum of 1 keeps the clamp below valid
    // when count is 0.
    const std::size_t most = std::max<std::size_t>(1, (count + RowsPerThread - 1) / RowsPerThread);
    const std::size_t ranges = std::clamp<std::size_t>(threads, 1, most);
    // Equal ranges, whole blocks but the last.
    const std::size_t blocks = (count + BlockSize - 1) / BlockSize;
    // For 100000 rows and 4 threads: 2 ranges, 391 blocks, so 196 blocks or 50176 rows for the
    // first range and 49824 for the second.
    const std::size_t perRange = (blocks + ranges - 1) / ranges * BlockSize;

    // Sized before any thread starts, and each range writes only its own element, so no lock is
    // needed.
    std::vector<std::vector<RowProblem>> problems(ranges);
    std::vector<std::exception_ptr> failures(ranges);
    auto quote = [&](std::size_t range) {
        try {
            // Rounding up can put a late range past the end; the minimum makes it empty.
            const std::size_t begin = std::min(count, range * perRange);
            RangeQuoter(columns, schedule, results).Quote(begin, std::min(count, begin + perRange), problems[range]);
        } catch (...) {
            // An exception leaving a thread's function would end the program, so it is kept for
            // the caller's thread to rethrow.
            failures[range] = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    others.reserve(ranges - 1);
    for (std::size_t range = 1; range < ranges; ++range)
        others.emplace_back(quote, range);
    quote(0);
    // Problems and failures may be read only after every thread has finished.
    for (std::thread &thread : others)
        thread.join();
    // The failure of the lowest range is the one rethrown; any others are dropped.
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }

    // Ranges ascend and each list is in row order, so joining them end to end needs no sort.
    std::vector<RowProblem> all;
    for (const auto &range : problems)
        all.insert(all.end(), range.begin(), range.end());
    return all;
}

} // namespace zv
