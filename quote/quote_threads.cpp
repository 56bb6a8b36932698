// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote_threads.h"

#include <sched.h>

namespace zv {

QuoteThreads::QuoteThreads(const CommissionSchedule &schedule, unsigned count)
    : schedule_(schedule)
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
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        slot.done = false;
        queue_.push_back(&slot);
    }
    work_.notify_one();
}

bool QuoteThreads::Done(const QuoteSlot &slot)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return slot.done;
}

void QuoteThreads::Wait(const QuoteSlot &slot)
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&slot] { return slot.done; });
}

void QuoteThreads::Run()
{
    ChunkQuoter quoter(schedule_);
    for (;;) {
        QuoteSlot *slot = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            slot = queue_.front();
            queue_.pop_front();
        }
        quoter.Quote(slot->chunk, slot->from, slot->result);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            slot->done = true;
        }
        done_.notify_all();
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
