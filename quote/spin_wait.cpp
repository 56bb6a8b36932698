// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/spin_wait.h"

#include "quote/quote_threads.h"

namespace zv {

bool SpinningHelps()
{
    static const bool helps = AvailableProcessors() > 1;
    return helps;
}

} // namespace zv
