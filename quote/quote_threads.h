// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Threads that quote chunks of CSV records: the reading thread hands each
// chunk over in a slot and takes the slots back, quoted, in the order it
// handed them over, so the output keeps the input's order. Each thread has
// its own ChunkQuoter; the slots (a chunk, its buffer and its result) are
// reused, so memory stays at a few chunks a thread.
#include <atomic>
#include <condition_variable>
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
    std::atomic<bool> done{false};
};

class QuoteThreads {
public:
    // At most `capacity` slots are handed over and not yet done at a time.
    QuoteThreads(const CommissionSchedule &schedule, unsigned count, size_t capacity);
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
    // The next slot handed over and not taken, claimed; null when none is.
    QuoteSlot *Take();
    // Wakes a sleeping thread when no thread watches for slots and at least
    // `atLeast` slots wait to be taken (or any does while all threads sleep).
    void WakeOneIfNoneWatches(size_t atLeast);

    const CommissionSchedule &schedule_;
    const unsigned count_; // the threads
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    // The slots handed over, in turn: handed_ of them so far, of which
    // taken_ were taken by a thread (which claims the next one by moving
    // taken_ on, with no lock). The lock is only for sleeping. A thread with
    // nothing to do watches for the next slot a while (at most a few watch
    // at once) and then sleeps; a sleeping thread is woken only when no
    // thread watches, by the reading thread when it hands a slot over, or by
    // a thread that took one and sees more waiting. Only the reading thread
    // waits for a slot to be done.
    std::vector<QuoteSlot *> ring_;
    std::atomic<size_t> handed_{0};
    std::atomic<size_t> taken_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<unsigned> watchers_{0};
    std::atomic<unsigned> sleepers_{0};
    std::atomic<unsigned> waiting_{0};
    std::vector<std::thread> threads_;
};

// The most threads zvquote quotes on: far more than its reading keeps busy,
// and each costs its chunks' memory.
constexpr unsigned MostQuoteThreads = 64;

// The processors this program may run on (its affinity), at least 1.
unsigned AvailableProcessors();

} // namespace zv
