// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The bytes a fuzz target's program has taken with operator new and not yet
// given back, and the most there were at once: the global operator new and
// delete are replaced (in allocation_meter.cpp) by ones that count, so that a
// target can check how much memory the code under test holds. Under the
// address sanitizer they also keep large blocks given back for the next
// request, which would otherwise fault in fresh pages every time.
#include <cstddef>

namespace zv::fuzz {

std::size_t AllocatedBytes();
// The most AllocatedBytes() was since the last call of ResetPeakAllocation().
std::size_t PeakAllocatedBytes();
void ResetPeakAllocation();

} // namespace zv::fuzz
