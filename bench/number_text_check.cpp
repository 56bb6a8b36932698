// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Checks Val(NumberText(x)) == x for every finite single-precision x, on all
// processors. Prints the first failures and exits non-zero if there are any.
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "core/val.h"
#include "schedule/number_text.h"

// Splits the 2^32 bit patterns of a float into one contiguous range per worker thread. Each worker
// turns its patterns into floats, writes and rereads the finite ones, and adds to shared atomic
// totals, which main reads only after joining them all.
int main()
{
    // hardware_concurrency may return 0, which would leave no workers and divide by zero below.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<uint64_t> failures{0};
    std::atomic<uint64_t> checked{0};
    std::mutex print;
    std::vector<std::thread> workers;
    constexpr uint64_t All = uint64_t{1} << 32;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const uint64_t begin = All / threads * t;
            // The last range takes the division's remainder: with 12 threads, 4 patterns.
            const uint64_t end = t + 1 == threads ? All : All / threads * (t + 1);
            uint64_t count = 0;
            // 64 bits wide, since a 32-bit counter would wrap before reaching 2^32.
            for (uint64_t bits = begin; bits < end; ++bits) {
                const uint32_t word = static_cast<uint32_t>(bits);
                float value;
                std::memcpy(&value, &word, sizeof value);
                if (!std::isfinite(value))
                    continue;
                ++count;
                const std::string text = zv::NumberText(value);
                // The increment runs only on a mismatch, so all failures count but just 20 print.
                // -0 equals 0 here, so a lost sign passes.
                if (zv::ToSingle(zv::Val(text)) != value && failures++ < 20) {
                    const std::lock_guard<std::mutex> lock(print);
                    std::printf("bits %08x (%.9g) written \"%s\"\n", word, static_cast<double>(value), text.c_str());
                }
            }
            // Added once per worker, sparing the threads contention on every value.
            checked += count;
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    std::printf("%llu finite singles checked, %llu failed\n", static_cast<unsigned long long>(checked.load()),
                static_cast<unsigned long long>(failures.load()));
    return failures == 0 ? 0 : 1;
}
