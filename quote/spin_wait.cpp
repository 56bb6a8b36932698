// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/spin_wait.h"

#include <sched.h>

namespace zv {

bool SpinningHelps()
{
    static const bool helps = [] {
        cpu_set_t set;
        return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) > 1
                                                           : std::thread::hardware_concurrency() > 1;
    }();
    return helps;
}

} // namespace zv
