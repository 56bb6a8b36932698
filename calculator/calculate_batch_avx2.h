// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The four-at-a-time batch arithmetic, built for AVX2 alone. Only
// CalculateBatchByFours calls it, after asking the processor.
#include <cstddef>

#include "calculator/trade.h"
#include "schedule/schedule_values.h"

namespace zv {

// Calculates as many whole groups of four trades as count holds, with the
// schedule; returns how many trades that was.
size_t CalculateBatchAvx2(Trade *trades, size_t count, const CommissionSchedule &schedule);

} // namespace zv
