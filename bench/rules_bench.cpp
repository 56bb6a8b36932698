// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The arithmetic alone, without widgets: the two commission rules and a whole
// trade calculation (counts read from their texts, every result filled in),
// over a fixed spread of trades and the broker's default schedule.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "calculator/calculate_batch.h"
#include "calculator/calculate_trade.h"
#include "calculator/commission_rules.h"
#include "schedule/schedule_values.h"

namespace {

struct TradeText {
    std::string company;
    std::string shares;
    std::string contracts;
    zv::Single price;
    zv::Single premium;
};

constexpr size_t TradeCount = 4096; // a power of two, for the index mask

const std::vector<TradeText> &Trades()
{
    static const std::vector<TradeText> trades = [] {
        std::mt19937 random(20250103);
        std::uniform_int_distribution<int> shares(0, 20000), sixteenths(1, 16 * 300), contracts(0, 60),
            premium(0, 16 * 25);
        std::vector<TradeText> list;
        for (size_t i = 0; i < TradeCount; ++i) {
            const char *names[] = {"Acme", "Widgets Inc.", "Z", "General Dynamo Corp."};
            list.push_back({names[i % 4], std::to_string(shares(random)), std::to_string(contracts(random)),
                            sixteenths(random) / 16.0f, premium(random) / 16.0f});
        }
        return list;
    }();
    return trades;
}

// Trades with their inputs read and costs computed, as the rules see them.
std::vector<zv::Trade> PreparedTrades()
{
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    std::vector<zv::Trade> prepared;
    for (const TradeText &t : Trades()) {
        zv::Trade trade;
        trade.StkPrice = t.price;
        trade.Prem = t.premium;
        zv::CalculateFigures(trade, schedule, t.company, t.shares, t.contracts);
        prepared.push_back(trade);
    }
    return prepared;
}

void StockRule(benchmark::State &state)
{
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    const std::vector<zv::Trade> trades = PreparedTrades();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zv::StockCommission(trades[i], schedule));
        i = (i + 1) & (TradeCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StockRule);

void OptionRule(benchmark::State &state)
{
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    const std::vector<zv::Trade> trades = PreparedTrades();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zv::OptionCommission(trades[i], schedule));
        i = (i + 1) & (TradeCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OptionRule);

// The arithmetic of a whole trade: both costs, both rules, investments and
// returns, from counts and prices already read.
void WholeTrade(benchmark::State &state)
{
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    std::vector<zv::Trade> trades = PreparedTrades();
    size_t i = 0;
    for (auto _ : state) {
        zv::Trade &trade = trades[i];
        zv::CalculateResults(trade, schedule);
        benchmark::DoNotOptimize(trade.OptRet);
        benchmark::DoNotOptimize(trade.StkRet);
        i = (i + 1) & (TradeCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeTrade);

// The same arithmetic for the whole spread of trades at once, as zvquote's
// batch mode calculates its rows: the way this processor takes (four at a
// time with AVX2), and two at a time, as on any x86-64 processor.
template <void (*Batch)(zv::Trade *, size_t, const zv::CommissionSchedule &)>
void WholeTradeBatch(benchmark::State &state)
{
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    std::vector<zv::Trade> trades = PreparedTrades();
    for (auto _ : state) {
        Batch(trades.data(), trades.size(), schedule);
        benchmark::DoNotOptimize(trades.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trades.size()));
}
BENCHMARK(WholeTradeBatch<zv::CalculateBatch>)->Name("WholeTradeBatch");
BENCHMARK(WholeTradeBatch<zv::CalculateBatchByTwos>)->Name("WholeTradeBatchByTwos");

// What leaving a box runs, less the widgets: the company copied, the two
// counts read from their texts, and the whole trade's arithmetic.
void WholeTradeFromText(benchmark::State &state)
{
    const zv::CommissionSchedule schedule = zv::CommissionSchedule::Defaults();
    const std::vector<TradeText> &trades = Trades();
    zv::Trade trade;
    size_t i = 0;
    for (auto _ : state) {
        const TradeText &t = trades[i];
        trade.StkPrice = t.price;
        trade.Prem = t.premium;
        zv::CalculateFigures(trade, schedule, t.company, t.shares, t.contracts);
        benchmark::DoNotOptimize(trade.OptRet);
        benchmark::DoNotOptimize(trade.StkRet);
        i = (i + 1) & (TradeCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeTradeFromText);

} // namespace

BENCHMARK_MAIN();
