// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A short busy wait before a thread sleeps on a condition. The threads that
// quote a file hand each other work every few tens of microseconds; waking a
// sleeping thread costs the waker a system call and the sleeper the time the
// system takes to run it again (on a virtual machine often as long as the
// work itself), so a thread first watches for the work for a moment.
#include <chrono>
#include <thread>

namespace zv {

// How long a thread watches before it sleeps.
constexpr std::chrono::microseconds SpinBeforeSleep{100};

// Whether watching can help: not when the program may run on one processor
// only, where the watching thread would keep the one it waits for from
// running.
bool SpinningHelps();

// Calls ready() until it is true or SpinBeforeSleep has passed (once only
// where watching cannot help); returns its last answer.
template <typename Ready>
bool SpinUntil(Ready ready)
{
    if (!SpinningHelps())
        return ready();
    const auto until = std::chrono::steady_clock::now() + SpinBeforeSleep;
    for (;;) {
        for (int i = 0; i < 64; ++i) {
            if (ready())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#else
            std::this_thread::yield();
#endif
        }
        if (std::chrono::steady_clock::now() >= until)
            return ready();
    }
}

} // namespace zv
