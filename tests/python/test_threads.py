# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""quote_many lets other Python threads run while it quotes, and quotes the
same from several threads at once."""
import sys
import threading

import numpy as np

import zvquote
from conftest import FIGURES


def columns(n):
    rng = np.random.default_rng(7)
    return (rng.integers(0, 30000, n).astype(np.float64), rng.integers(0, 4800, n) / 16,
            rng.integers(0, 100, n).astype(np.float64), rng.integers(0, 480, n) / 16)


def test_other_threads_run_while_quote_many_quotes():
    # With a switch interval far longer than the test, a thread that holds
    # the interpreter's lock keeps it until it blocks or ends: the main
    # thread can then only run again once the other thread's call is over.
    cols = columns(2_000_000)
    old = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        started, finished = threading.Event(), []

        def quote():
            started.set()
            zvquote.quote_many(*cols, jobs=1)
            finished.append(True)

        worker = threading.Thread(target=quote)
        worker.start()
        started.wait()
        # Here the main thread runs again: it has the lock while the call
        # is still quoting only if the call let it go.
        ran_during_the_call = not finished
        worker.join()
    finally:
        sys.setswitchinterval(old)
    assert finished and ran_during_the_call


def test_calls_from_several_threads_at_once_give_the_same_figures():
    cols = columns(200_000)
    expected = zvquote.quote_many(*cols, jobs=1)
    results = [None] * 6

    def quote(i):
        results[i] = zvquote.quote_many(*cols, jobs=1 + i % 3)

    threads = [threading.Thread(target=quote, args=(i,)) for i in range(len(results))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for got in results:
        for name in FIGURES:
            np.testing.assert_array_equal(got[name].view(np.uint32), expected[name].view(np.uint32))
