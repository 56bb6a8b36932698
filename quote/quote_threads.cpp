// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote_threads.h"

#include <sched.h>

#include "quote/spin_wait.h"

namespace zv {

namespace {

// How many threads with nothing to do watch for the next slot at once.
constexpr unsigned MostWatchers = 2;

} // namespace

QuoteThreads::QuoteThreads(const CommissionSchedule &schedule, unsigned count, size_t capacity)
    : schedule_(schedule)
    , count_(count)
    , ring_(capacity > 0 ? capacity : 1)
{
    threads_.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        threads_.emplace_back([this] { Run(); });
}

QuoteThreads::~QuoteThreads()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread &thread : threads_)
        thread.join();
}

void QuoteThreads::Quote(QuoteSlot &slot)
{
    slot.done.store(false, std::memory_order_relaxed);
    const size_t handed = handed_.load(std::memory_order_relaxed);
    ring_[handed % ring_.size()] = &slot;
    handed_.store(handed + 1);
    WakeOneIfNoneWatches(2);
}

void QuoteThreads::WakeOneIfNoneWatches(size_t atLeast)
{
    // A thread stops watching, or starts to sleep, only after it says so,
    // and it looks for a slot again once it has said so: it either sees the
    // slot handed over or is seen here.
    if (watchers_.load() != 0)
        return;
    const unsigned sleepers = sleepers_.load();
    if (sleepers == 0)
        return;
    // While some thread works, it takes the next slot when it is done; a
    // sleeping one is woken for a second slot waiting, or when all sleep.
    const size_t waiting = handed_.load() - taken_.load();
    if (waiting == 0 || (waiting < atLeast && sleepers < count_))
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
    }
    work_.notify_one();
}

bool QuoteThreads::Done(const QuoteSlot &slot)
{
    return slot.done.load(std::memory_order_acquire);
}

void QuoteThreads::Wait(const QuoteSlot &slot)
{
    if (SpinUntil([&slot] { return slot.done.load(std::memory_order_acquire); }))
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    // Said before the slot is looked at again: a thread that then marks it
    // done sees the waiter and takes the lock to wake it.
    waiting_.fetch_add(1);
    done_.wait(lock, [&slot] { return slot.done.load(); });
    waiting_.fetch_sub(1);
}

QuoteSlot *QuoteThreads::Take()
{
    size_t taken = taken_.load();
    while (taken < handed_.load()) {
        if (taken_.compare_exchange_weak(taken, taken + 1))
            return ring_[taken % ring_.size()];
    }
    return nullptr;
}

void QuoteThreads::Run()
{
    ChunkQuoter quoter(schedule_);
    for (;;) {
        QuoteSlot *slot = Take();
        if (!slot) {
            // Watches a while when few others do, then sleeps.
            if (watchers_.fetch_add(1) < MostWatchers) {
                SpinUntil([this, &slot] {
                    slot = Take();
                    return slot != nullptr || stopping_.load(std::memory_order_relaxed);
                });
            }
            if (slot) {
                watchers_.fetch_sub(1);
            } else {
                std::unique_lock<std::mutex> lock(mutex_);
                sleepers_.fetch_add(1);
                watchers_.fetch_sub(1);
                work_.wait(lock, [this, &slot] {
                    slot = Take();
                    return slot != nullptr || stopping_.load();
                });
                sleepers_.fetch_sub(1);
            }
            if (!slot)
                return;
        }
        // More handed over than taken and nobody watching: a sleeping thread
        // takes the next one.
        WakeOneIfNoneWatches(1);
        quoter.Quote(slot->chunk, slot->from, slot->result);
        slot->done.store(true);
        if (waiting_.load() > 0) {
            // The waiter is either sleeping or about to look at the slot.
            {
                const std::lock_guard<std::mutex> lock(mutex_);
            }
            done_.notify_all();
        }
    }
}

unsigned AvailableProcessors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? hardware : 1;
}

} // namespace zv
