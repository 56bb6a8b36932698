// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The start-up font warm-up ends whether or not the application object came
// up, and however often it is told to finish; work handed to it runs on its
// own thread, in order, between the application's coming up and the finish,
// the work given before the finish included.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/font_warmup.h"

namespace zv {
namespace {

// Runs the steps on another thread and says whether they ended in time (a
// warm-up that never ends would hold the program's exit). A thread that has
// not ended is left behind, so the test can say so instead of hanging.
bool EndsInTime(std::function<void()> steps)
{
    std::promise<void> ended;
    std::future<void> done = ended.get_future();
    std::thread([steps = std::move(steps), ended = std::move(ended)]() mutable {
        steps();
        ended.set_value();
    }).detach();
    return done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
}

TEST(FontWarmupTest, EndsWhetherOrNotTheApplicationCameUp)
{
    struct Case {
        const char *name;
        bool applicationReady;
        int finishes; // calls of Finish before the destructor
    };
    for (const Case &c : {Case{"no application, destroyed", false, 0}, Case{"no application, finished", false, 1},
                          Case{"application, destroyed", true, 0}, Case{"application, finished twice", true, 2}}) {
        EXPECT_TRUE(EndsInTime([&c] {
            auto warmup = std::make_unique<FontWarmup>();
            if (c.applicationReady)
                warmup->ApplicationReady();
            for (int i = 0; i < c.finishes; ++i)
                warmup->Finish();
            warmup.reset();
        })) << c.name;
    }
}

TEST(FontWarmupTest, WorkHandedOverRunsOnItsThreadInOrderUntilTheFinish)
{
    EXPECT_FALSE(FontWarmup::Post([] {})) << "taken without a warm-up";
    std::mutex mutex;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    auto work = [&](int number) {
        return [&, number] {
            std::lock_guard<std::mutex> lock(mutex);
            ran.push_back(number);
            threads.push_back(std::this_thread::get_id());
        };
    };
    EXPECT_TRUE(EndsInTime([&] {
        FontWarmup warmup;
        EXPECT_FALSE(FontWarmup::Post(work(0))) << "taken before the application came up";
        warmup.ApplicationReady();
        for (int number = 1; number <= 20; ++number)
            EXPECT_TRUE(FontWarmup::Post(work(number)));
        // Told to finish at once: the work given still runs, nothing more is taken.
        warmup.Finish();
        EXPECT_FALSE(FontWarmup::Post(work(21))) << "taken after the finish";
    }));
    std::vector<int> expected;
    for (int number = 1; number <= 20; ++number)
        expected.push_back(number);
    EXPECT_EQ(ran, expected);
    ASSERT_FALSE(threads.empty());
    for (const std::thread::id &thread : threads) {
        EXPECT_EQ(thread, threads.front());
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    EXPECT_FALSE(FontWarmup::Post([] {})) << "taken once the warm-up is gone";
}

} // namespace
} // namespace zv
