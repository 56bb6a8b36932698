// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Quoting one chunk of CSV records (csv_chunker.h) into the output rows of
// zvquote --csv: each row checked and read as the main window's boxes read
// them, the rows calculated a block at a time (several trades side by side),
// their texts copied straight from the input. One ChunkQuoter a thread; the
// chunks' results are written in input order by the caller.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/trade.h"
#include "quote/csv_chunker.h"
#include "quote/csv_reader.h"
#include "quote/quote.h"
#include "schedule/schedule_values.h"

namespace zv {

// What quoting one chunk of records gives: the output rows, and the bad
// records with their line counted from the chunk's start (0 for its first).
struct QuotedChunk {
    // The rows written, out[0, used). The buffer is left uninitialised, so
    // that only the bytes written take memory: a result kept for each chunk
    // in flight costs its rows, not its capacity.
    std::unique_ptr<char[]> out;
    size_t capacity = 0;
    size_t used = 0;
    std::vector<std::pair<long, std::string>> errors;
    long lines = 0; // line ends in the chunk

    const char *Data() const { return out.get(); }
    // Room for need characters at the end; Commit(end) keeps what was written.
    char *Room(size_t need)
    {
        if (capacity - used < need) {
            const size_t grown = used + need + capacity / 2;
            std::unique_ptr<char[]> larger(new char[grown]);
            if (used != 0)
                std::memcpy(larger.get(), out.get(), used);
            out = std::move(larger);
            capacity = grown;
        }
        return out.get() + used;
    }
    void Commit(const char *end) { used = static_cast<size_t>(end - out.get()); }
    void Clear()
    {
        used = 0;
        errors.clear();
        lines = 0;
    }
};

// The fraction text of a price column (none for whole dollars) in a block
// that is copied whole.
struct FractionBlock {
    char text[8];
    size_t size;
};

class ChunkQuoter {
public:
    explicit ChunkQuoter(const CommissionSchedule &schedule);

    // Quotes the records of chunk from byte `from` on into result.
    void Quote(const CsvChunk &chunk, size_t from, QuotedChunk &result);

private:
    void Write(QuotedChunk &result);
    void WriteRows(QuotedChunk &result) const;
    char *WritePrice(char *to, std::string_view whole, int sixteenths) const;

    const CommissionSchedule &schedule_;
    CsvChunkRecords records_;
    std::vector<std::string_view> fields_;
    std::vector<Trade> trades_;
    std::vector<QuoteRow> rows_;
    const FractionBlock *fractions_;
    size_t count_ = 0;
};

} // namespace zv
