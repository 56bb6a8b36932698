// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Quoting columns of trades, many rows at once, as zvquote --csv quotes its
// rows: each row's fields read by the rules of the main window's boxes (a
// number as the text typed for it, python/typed_numbers.h), the rows
// calculated by the batch lanes (calculator/calculate_batch.h) a block at a
// time, on several threads, each on a range of rows of its own. Plain C++ on
// the base alone; the Python module hands it its arrays.
#include <array>
#include <cstddef>
#include <vector>

#include "quote/quote.h"
#include "schedule/schedule_values.h"

namespace zv {

// One column: numbers (doubles), or texts in items of itemSize bytes padded
// with NULs, as bytes or as UCS-4 code points in the machine's byte order.
struct TradeColumn {
    enum Kind { Numbers, Bytes, Ucs4 };
    Kind kind = Numbers;
    const char *data = nullptr;
    std::ptrdiff_t stride = 0; // bytes from one row to the next; 0 gives every row the same value
    std::size_t itemSize = sizeof(double);
};

struct TradeColumns {
    TradeColumn shares, price, contracts, premium;
};

// The eight results in the order of zvquote's columns: the stock cost,
// commission, investment and return, then the option premiums, commission,
// investment and return; each an array of a single a row.
constexpr std::size_t ResultCount = 8;
using ResultColumns = std::array<Single *, ResultCount>;

// A row that cannot be quoted and the first problem with it.
struct RowProblem {
    std::size_t row;
    QuoteProblem problem;
};

// Quotes rows 0 .. count - 1 on up to `threads` threads (the caller's among
// them; fewer for few rows) and returns the rows that cannot be quoted, in
// row order. Their results are NaN.
std::vector<RowProblem> QuoteRows(const TradeColumns &columns, std::size_t count, const CommissionSchedule &schedule,
                                  const ResultColumns &results, unsigned threads);

} // namespace zv
