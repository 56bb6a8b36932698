// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "calculator/calculate_batch.h"

#include "calculator/calculate_trade.h"

#if defined(ZV_BATCH_AVX2)
#include "calculator/calculate_batch_avx2.h"
#endif

#if defined(__SSE2__)
#include <emmintrin.h>

#include "calculator/batch_lanes.h"
#endif

namespace zv {

namespace {

#if defined(__SSE2__)
// Two doubles to a register; their two floats are the low half of one.
using Doubles2 = double __attribute__((vector_size(16)));
using Floats4 = float __attribute__((vector_size(16)));
struct Sse2 {
    static Floats4 Narrow(Doubles2 x) { return _mm_cvtpd_ps(x); }
    static Doubles2 Widen(Floats4 x) { return _mm_cvtps_pd(x); }
};
using ByTwos = BatchLanes<Doubles2, Floats4, Sse2>;
#endif

// The trades left over from the wider groups: by twos, then the last one alone.
void CalculateRest(Trade *trades, size_t count, const CommissionSchedule &schedule)
{
    size_t done = 0;
#if defined(__SSE2__)
    done = ByTwos::CalculateGroups(trades, count, schedule);
#endif
    for (size_t i = done; i < count; ++i)
        CalculateResults(trades[i], schedule);
}

} // namespace

void CalculateBatchByTwos(Trade *trades, size_t count, const CommissionSchedule &schedule)
{
    CalculateRest(trades, count, schedule);
}

bool CalculateBatchByFours(Trade *trades, size_t count, const CommissionSchedule &schedule)
{
#if defined(ZV_BATCH_AVX2)
    if (!__builtin_cpu_supports("avx2"))
        return false;
    const size_t done = CalculateBatchAvx2(trades, count, schedule);
    CalculateRest(trades + done, count - done, schedule);
    return true;
#else
    (void)trades;
    (void)count;
    (void)schedule;
    return false;
#endif
}

void CalculateBatch(Trade *trades, size_t count, const CommissionSchedule &schedule)
{
    if (!CalculateBatchByFours(trades, count, schedule))
        CalculateBatchByTwos(trades, count, schedule);
}

} // namespace zv
