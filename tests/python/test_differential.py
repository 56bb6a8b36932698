# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""The module's figures against zvquote --csv on the same rows: the generated
trades of the batch benchmark, trades at and beside every edge of the
schedule, and an edited schedule read from a settings file by both."""
import subprocess

import numpy as np
import pytest

import zvquote
from conftest import (FIGURES, csv_text, dollars, plain_money, program, quoted_rows, run_zvquote)


def generated_rows(count):
    text = subprocess.run([program("ZVGENTRADES"), str(count)], capture_output=True, check=True).stdout.decode()
    lines = text.splitlines()
    assert lines[0] == "company,shares,price,contracts,premium"
    return [line.split(",") for line in lines[1:]]


def columns(rows):
    """The four trade columns of rows of texts, as NumPy arrays of texts."""
    return [np.array([row[i] for row in rows]) for i in (1, 2, 3, 4)]


def expect_same_as_zvquote(rows, quotes, zvquote_rows):
    assert len(zvquote_rows) == len(rows)
    for i, (row, theirs) in enumerate(zip(rows, zvquote_rows)):
        ours = {name: plain_money(quotes[name][i]) for name in FIGURES}
        wanted = {name: theirs[name] for name in FIGURES}
        assert ours == wanted, f"row {i}: {row}"


def tier_edge_rows(schedule):
    """Trades whose stock cost or option premiums fall at, a sixteenth below
    and a sixteenth above every value of the schedule, with the share and
    contract counts at and beside the minimums' and maximums' counts."""
    share_counts = {1, 2, 3, 7, 16, 99, 100, 101, 999, 1000, 1001, 2000, 5000}
    for key in ("Value36", "Value40"):
        n = int(schedule[key])
        share_counts |= {max(n - 1, 0), n, n + 1}
    contract_counts = [0, 1, 2, 3, 4, 10, 25]
    boundaries = sorted({v for v in schedule.values() if 0 < v < 1e7} | {1.0})
    rows = []
    for bound in boundaries:
        for shares in sorted(share_counts):
            # Prices of whole sixteenths that bring shares x price to the bound.
            nearest = round(bound * 16 / shares)
            for k in {nearest - 1, nearest, nearest + 1}:
                if k >= 0:
                    rows.append(["Edge", str(shares), f"{k // 16}.{k % 16}", "0", "0"])
        for contracts in contract_counts[1:]:
            nearest = round(bound * 16 / (100 * contracts))
            for k in {nearest - 1, nearest, nearest + 1}:
                if k >= 0:
                    rows.append(["Edge", "0", "0", str(contracts), f"{k // 16}.{k % 16}"])
    for shares in sorted(share_counts):
        for contracts in contract_counts:
            rows.append(["Both", str(shares), "0.15", str(contracts), "1.1"])
            rows.append(["Both", str(shares), "1", str(contracts), "0"])
    return rows


def test_generated_trades_as_texts_and_as_numbers_give_zvquotes_figures():
    rows = generated_rows(60000)
    _, out, err = run_zvquote(["--defaults", "--csv"], csv_text(rows))
    assert err == ""
    by_text = zvquote.quote_many(*columns(rows))
    expect_same_as_zvquote(rows, by_text, quoted_rows(out))
    # The same trades as numbers: counts and dollars.
    shares, price, contracts, premium = columns(rows)
    by_number = zvquote.quote_many(shares.astype(np.int64), [dollars(p) for p in price],
                                   contracts.astype(np.int64), np.array([dollars(p) for p in premium]))
    for name in FIGURES:
        assert by_number[name].dtype == np.float32
        np.testing.assert_array_equal(by_number[name].view(np.uint32), by_text[name].view(np.uint32), err_msg=name)


def test_every_edge_of_the_default_schedule_gives_zvquotes_figures():
    rows = tier_edge_rows(zvquote.Schedule.defaults())
    _, out, err = run_zvquote(["--defaults", "--csv"], csv_text(rows))
    assert err == ""
    expect_same_as_zvquote(rows, zvquote.quote_many(*columns(rows)), quoted_rows(out))


def test_one_trade_at_a_time_gives_zvquotes_figures_and_prices():
    rows = tier_edge_rows(zvquote.Schedule.defaults())[::7] + generated_rows(500)
    _, out, _ = run_zvquote(["--defaults", "--csv"], csv_text(rows))
    for row, theirs in zip(rows, quoted_rows(out)):
        q = zvquote.quote(row[1], row[2], row[3], row[4], company=row[0])
        assert q.company == theirs["company"]
        assert (q.price_text, q.premium_text) == (theirs["price"], theirs["premium"]), row
        assert {name: plain_money(getattr(q, name)) for name in FIGURES} == {name: theirs[name] for name in FIGURES}, row


# An edited schedule: tiers with a gap, tier 6 starting above tier 5's To,
# a minimum above the maximum for few shares, fractions no default has.
EDITED = {
    "Value5": "3000", "Value2": "4000", "Value21": "600000", "Value22": ".00071", "Value23": "215",
    "Value39": "30", "Value38": "41.25", "Value28": "2600", "Value29": "9000", "Value33": ".0035",
    "Value43": "1.8125", "Value46": ".045", "Value36": "700", "Value40": "250",
}


def write_settings(path, values):
    lines = ["[Schedule]"] + [f"{key}={value}" for key, value in values.items()]
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode())


def test_an_edited_settings_file_read_by_both_gives_the_same_figures(settings_home):
    settings = settings_home / "zvcalc" / "ZV.INI"
    write_settings(settings, EDITED)
    schedule = zvquote.Schedule.from_file(settings)
    assert schedule != zvquote.Schedule.defaults()
    rows = tier_edge_rows(schedule) + generated_rows(5000)
    _, out, err = run_zvquote(["--csv"], csv_text(rows))
    assert err == ""
    expect_same_as_zvquote(rows, zvquote.quote_many(*columns(rows), schedule=schedule), quoted_rows(out))
    # The program's own settings file is the same one.
    assert zvquote.Schedule.from_file() == schedule


@pytest.mark.parametrize("jobs", [1, 2, 7, 64])
def test_any_number_of_threads_gives_the_same_bits(jobs):
    rows = generated_rows(300000)
    cols = columns(rows)
    one = zvquote.quote_many(*cols, jobs=1)
    many = zvquote.quote_many(*cols, jobs=jobs)
    for name in FIGURES:
        np.testing.assert_array_equal(many[name].view(np.uint32), one[name].view(np.uint32), err_msg=name)


def test_rows_zvquote_refuses_are_the_rows_reported_with_its_words():
    rows = generated_rows(2000)
    bad = {5: (1, "1x"), 77: (2, "25.16"), 78: (4, "2,5"), 1999: (3, "-1"), 400: (2, ".1.2.3x")}
    for i, (field, text) in bad.items():
        rows[i][field] = text
    status, out, err = run_zvquote(["--defaults", "--csv"], csv_text(rows), check_status=(2,))
    # zvquote: "zvquote: <stdin>: line N: field: message", line 1 the header.
    said = {}
    for line in err.splitlines():
        where, _, message = line.removeprefix("zvquote: <stdin>: line ").partition(": ")
        said[int(where) - 2] = message
    with pytest.raises(zvquote.UnquotableRows) as caught:
        zvquote.quote_many(*columns(rows))
    error = caught.value
    assert isinstance(error, ValueError)
    assert list(error.rows) == sorted(bad) == sorted(said)
    for row, reason in zip(error.rows, error.reasons):
        assert reason.startswith(said[row]), (row, reason, said[row])
    # Every other row has zvquote's figures; the refused ones none.
    good = [i for i in range(len(rows)) if i not in bad]
    expect_same_as_zvquote([rows[i] for i in good], {n: error.quotes[n][good] for n in FIGURES}, quoted_rows(out))
    for name in FIGURES:
        assert np.isnan(error.quotes[name][sorted(bad)]).all()
