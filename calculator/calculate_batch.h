// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The arithmetic of many trades at once: the same steps as CalculateResults,
// done for several trades side by side in vector registers. Every trade gets
// bit for bit the results CalculateResults gives it; zvquote's batch mode
// calculates its rows this way.
#include <cstddef>

#include "calculator/trade.h"
#include "schedule/schedule_values.h"

namespace zv {

// Fills in the results of trades[0] .. trades[count - 1] from their counts,
// price and premium, as CalculateResults does for each: four at a time where
// the processor has AVX2, otherwise two at a time.
void CalculateBatch(Trade *trades, size_t count, const CommissionSchedule &schedule);

// The two ways CalculateBatch can go, each on its own (the tests check both).
void CalculateBatchByTwos(Trade *trades, size_t count, const CommissionSchedule &schedule);
// False, with nothing calculated, where this build or processor lacks AVX2.
bool CalculateBatchByFours(Trade *trades, size_t count, const CommissionSchedule &schedule);

} // namespace zv
