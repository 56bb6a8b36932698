#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""Rows a second of the Python module's quote_many on generated trades
(bench/gen_trades.cpp), against zvquote --csv on the same trades and against
NumPy doing the same arithmetic in float64 (the floor for array work: the
rules as array operations, with no single-precision stores and no reading).

    PYTHONPATH=BUILD/python python3 bench/quote_many_bench.py BUILD [ROWS] [RUNS]

BUILD is a build tree with the module, zvquote and bench/zvgentrades
(scripts/bench.sh runs it on build-bench). The runs alternate, wall time
each; a ratio is the median of the ratios of runs made back to back.
Before timing, quote_many's figures for the first 100,000 trades are checked
against zvquote --csv's, two places as zvquote writes them.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

import zvquote

FIGURES = ("stock_cost", "stock_commission", "stock_investment", "stock_return",
           "option_premiums", "option_commission", "option_investment", "option_return")


def numpy_floor(shares, price, contracts, premium, v):
    """The commission rules as NumPy array operations in float64."""
    cost = shares * price
    com = np.zeros_like(cost)
    com = np.where((price > 0) & (price < 1), v[46] * cost + v[47], com)
    regular = price >= 1
    # Tier n: above the To of the tier below, under the From of the tier above.
    tiers = [(None, 5, 3, 4), (2, 9, 7, 8), (6, 13, 11, 12), (10, 17, 15, 16), (14, 21, 19, 20), (18, None, 22, 23)]
    for below, above, rate, fixed in tiers:
        match = regular.copy()
        if below:
            match &= cost > v[below]
        if above:
            match &= cost < v[above]
        com = np.where(match, v[rate] * cost + v[fixed], com)
    least = np.where(shares <= v[36], shares * v[35], (shares - v[36]) * v[37] + v[36] * v[35])
    least = np.maximum(least, v[38])
    com = np.where((com > 0) & (com < least), least, com)
    com = np.minimum(com, np.where(shares < v[40], v[39], (shares - v[40]) * v[41] + v[39]))
    com = np.where(shares == 0, 0.0, com)
    premiums = contracts * 100 * premium
    option = np.zeros_like(premiums)
    for below, above, rate, fixed in [(None, 28, 26, 27), (25, 32, 30, 31), (29, None, 33, 34)]:
        match = np.ones(premiums.shape, bool)
        if below:
            match &= premiums > v[below]
        if above:
            match &= premiums < v[above]
        option = np.where(match, premiums * v[rate] + v[fixed], option)
    option = np.maximum(option, contracts * v[43] + v[42])
    option = np.minimum(option, np.where(contracts < 3, contracts * v[44], (contracts - 2) * v[45] + v[44] * 2))
    return {"stock_cost": cost, "stock_commission": com, "stock_investment": cost + com, "stock_return": cost - com,
            "option_premiums": premiums, "option_commission": option, "option_investment": premiums + option,
            "option_return": premiums - option}


def plain_money(value):
    cents = round(float(value) * 100.0)
    return f"{'-' if cents < 0 else ''}{abs(cents) // 100}.{abs(cents) % 100:02d}"


def timed(function):
    start = time.perf_counter()
    function()
    return time.perf_counter() - start


def main():
    build = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000_000
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    zvquote_program = os.path.join(build, "zvquote")
    generator = os.path.join(build, "bench", "zvgentrades")
    cores = len(os.sched_getaffinity(0))

    with tempfile.TemporaryDirectory() as work:
        trades = os.path.join(work, "trades.csv")
        with open(trades, "wb") as out:
            subprocess.run([generator, str(rows), work], stdout=out, check=True)
        columns = [np.fromfile(os.path.join(work, f"{name}.f64")) for name in ("shares", "price", "contracts", "premium")]
        schedule = zvquote.Schedule.defaults()
        values = [None] + schedule.values()

        # The same figures as zvquote --csv, on the first 100,000 trades.
        check = min(rows, 100_000)
        text = subprocess.run([generator, str(check)], capture_output=True, check=True).stdout
        quoted = subprocess.run([zvquote_program, "--defaults", "--csv"], input=text, capture_output=True,
                                check=True).stdout.decode().splitlines()[1:]
        ours = zvquote.quote_many(*(c[:check] for c in columns))
        for i, line in enumerate(quoted):
            if [plain_money(ours[name][i]) for name in FIGURES] != line.split(",")[5:]:
                sys.exit(f"quote_many and zvquote --csv differ at trade {i}: {line}")
        # How often float64 arithmetic gives the window's commission to the cent.
        floor = numpy_floor(*(c[:check] for c in columns), values)
        same = np.mean(np.round(floor["stock_commission"] * 100) == np.round(ours["stock_commission"] * 100.0))

        def quote_many(jobs):
            return lambda: zvquote.quote_many(*columns, schedule=schedule, jobs=jobs)

        def csv(jobs):
            def run():
                with open(trades, "rb") as source, open(os.devnull, "wb") as sink:
                    subprocess.run([zvquote_program, "--defaults", "--jobs", str(jobs), "--csv"], stdin=source,
                                   stdout=sink, check=True)
            return run

        ways = {
            "quote_many, 1 thread": quote_many(1),
            "NumPy float64 floor": lambda: numpy_floor(*columns, values),
            "zvquote --csv --jobs 1": csv(1),
            f"quote_many, {cores} threads": quote_many(cores),
            f"zvquote --csv --jobs {cores}": csv(cores),
        }
        times = {name: [] for name in ways}
        for name, way in ways.items():  # once unmeasured: pages and caches warm
            way()
        for _ in range(runs):
            for name, way in ways.items():
                times[name].append(timed(way))

    print(f"{rows:,} trades, {runs} alternating runs, wall time, median; {cores} processors")
    for name, spent in times.items():
        median = statistics.median(spent)
        print(f"  {name:28s} {median * 1000:9.1f} ms  {rows / median / 1e6:8.1f} M rows/s")

    def ratio(a, b):
        return statistics.median(x / y for x, y in zip(times[a], times[b]))

    one, many = "quote_many, 1 thread", f"quote_many, {cores} threads"
    print(f"  quote_many against the NumPy floor, one core: {ratio(one, 'NumPy float64 floor'):.2f} x the time")
    print(f"  quote_many against zvquote --csv, one core: {ratio(one, 'zvquote --csv --jobs 1'):.3f} x the time")
    print(f"  quote_many against zvquote --csv, {cores} threads: {ratio(many, f'zvquote --csv --jobs {cores}'):.3f} x the time")
    print(f"  quote_many on {cores} threads: {ratio(one, many):.2f} x the one-thread rate")
    print(f"  the floor's stock commission to the cent as the window's: {same * 100:.2f} % of the first {check:,} trades")


if __name__ == "__main__":
    main()
