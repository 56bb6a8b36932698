// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The start-up font warm-up ends whether or not the application object came
// up, and however often it is told to finish.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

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

} // namespace
} // namespace zv
