// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The batch arithmetic four trades at a time, for machines with AVX2. This
// file alone is built for that instruction set; CalculateBatch calls it only
// after asking the processor.
#include <immintrin.h>

#include "calculator/batch_lanes.h"
#include "calculator/calculate_batch_avx2.h"

namespace zv {

namespace {
using Doubles4 = double __attribute__((vector_size(32)));
using Floats4 = float __attribute__((vector_size(16)));
struct Avx {
    static Floats4 Narrow(Doubles4 x) { return _mm256_cvtpd_ps(x); }
    static Doubles4 Widen(Floats4 x) { return _mm256_cvtps_pd(x); }
};
} // namespace

size_t CalculateBatchAvx2(Trade *trades, size_t count, const CommissionSchedule &schedule)
{
    return BatchLanes<Doubles4, Floats4, Avx>::CalculateGroups(trades, count, schedule);
}

} // namespace zv
