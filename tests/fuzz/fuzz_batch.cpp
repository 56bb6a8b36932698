// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The batch arithmetic on any schedule and any trades, down to the bits of
// the singles (every NaN, infinity and subnormal included): each way of
// calculating a batch gives every trade exactly what CalculateResults gives;
// and its figures (and its four numbers, any singles at all), written side by
// side as zvquote writes a row's figures, are the bytes of each written alone.
// Input: a first byte choosing the schedule (odd: the next 192 bytes are its
// 48 values; even: the defaults), then 16 bytes a trade: shares, price,
// contracts and premium.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calculator/calculate_batch.h"
#include "calculator/calculate_trade.h"
#include "quote/plain_numbers.h"
#include "quote/quote.h"
#include "schedule/schedule_table.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/quote/plain_text.h"

namespace {

uint32_t Bits(zv::Single value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

zv::Single SingleAt(const uint8_t *data)
{
    zv::Single value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void Check(const char *path, const std::vector<zv::Trade> &batch, const std::vector<zv::Trade> &expected)
{
    for (size_t i = 0; i < batch.size(); ++i) {
        const zv::Trade &b = batch[i], &e = expected[i];
        const zv::Single zv::Trade::*results[] = {&zv::Trade::StkCost, &zv::Trade::StkCom,  &zv::Trade::StkInv,
                                                  &zv::Trade::StkRet,  &zv::Trade::OptPrem, &zv::Trade::OptCom,
                                                  &zv::Trade::OptInv,  &zv::Trade::OptRet};
        for (const auto member : results)
            ZV_FUZZ_CHECK(Bits(b.*member) == Bits(e.*member), "%s, trade %zu: %.9g (%08x) instead of %.9g (%08x)", path,
                          i, double(b.*member), Bits(b.*member), double(e.*member), Bits(e.*member));
    }
}

// The values written side by side and each alone.
void CheckWritten(const zv::Single *values, size_t count)
{
    std::string alone;
    for (size_t k = 0; k < count; ++k) {
        alone += ',';
        zv::test::AppendPlainMoney(alone, values[k]);
    }
    char out[12 * (zv::NumberRoom + 1) + zv::NumberRoom];
    const std::string together(out, zv::WriteMoneyAfterCommas(out, values, count));
    ZV_FUZZ_CHECK(together == alone, "written side by side \"%s\", each alone \"%s\"", together.c_str(), alone.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    size_t at = 1;
    if (data[0] & 1) {
        if (size < at + 4 * zv::ScheduleSize)
            return 0;
        for (int n = 0; n < zv::ScheduleSize; ++n, at += 4)
            zv::FieldOfKey(n + 1).field(schedule) = SingleAt(data + at);
    }
    std::vector<zv::Trade> trades;
    for (; at + 16 <= size; at += 16) {
        zv::Trade t;
        t.NumShares = SingleAt(data + at);
        t.StkPrice = SingleAt(data + at + 4);
        t.NumOpt = SingleAt(data + at + 8);
        t.Prem = SingleAt(data + at + 12);
        trades.push_back(t);
    }

    std::vector<zv::Trade> expected = trades;
    for (zv::Trade &t : expected)
        zv::CalculateResults(t, schedule);

    std::vector<zv::Trade> batch = trades;
    zv::CalculateBatchByTwos(batch.data(), batch.size(), schedule);
    Check("by twos", batch, expected);
    batch = trades;
    if (zv::CalculateBatchByFours(batch.data(), batch.size(), schedule))
        Check("by fours", batch, expected);
    for (const zv::Trade &t : expected) {
        const zv::Single values[] = {t.StkCost, t.StkCom, t.StkInv,    t.StkRet,   t.OptPrem, t.OptCom,
                                     t.OptInv,  t.OptRet, t.NumShares, t.StkPrice, t.NumOpt,  t.Prem};
        CheckWritten(values, 12);
    }
    return 0;
}
