// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/key_set.h"

namespace zv {

KeySet::KeySet(std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto &[from, to] : ranges) {
        for (int code = from; code <= to; ++code) {
            if (code >= 0 && code < 256)
                codes_.set(static_cast<size_t>(code));
        }
    }
}

} // namespace zv
