// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Threads that quote chunks of CSV records: the reading thread hands each
// chunk over in a slot and takes the slots back, quoted, in the order it
// handed them over, so the output keeps the input's order. Each thread has
// its own ChunkQuoter; the slots (a chunk, its buffer and its result) are
// reused, so memory stays at a few chunks a thread.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "quote/chunk_quoter.h"
#include "quote/csv_chunker.h"
#include "schedule/schedule_values.h"

namespace zv {

struct QuoteSlot {
    CsvChunk chunk;
    size_t from = 0; // where in the chunk the records to quote begin
    QuotedChunk result;
    bool done = false;
};

class QuoteThreads {
public:
    QuoteThreads(const CommissionSchedule &schedule, unsigned count);
    ~QuoteThreads();
    QuoteThreads(const QuoteThreads &) = delete;
    QuoteThreads &operator=(const QuoteThreads &) = delete;

    // Hands a slot over to be quoted; the caller leaves it alone until Done
    // or Wait says it is quoted.
    void Quote(QuoteSlot &slot);
    bool Done(const QuoteSlot &slot);
    void Wait(const QuoteSlot &slot);

private:
    void Run();

    const CommissionSchedule &schedule_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::deque<QuoteSlot *> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// The most threads zvquote quotes on: far more than its reading keeps busy,
// and each costs its chunks' memory.
constexpr unsigned MostQuoteThreads = 64;

// The processors this program may run on (its affinity), at least 1.
unsigned AvailableProcessors();

} // namespace zv
