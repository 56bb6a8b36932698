# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""How the module reads a trade: texts exactly as the window's boxes read
them, numbers as the texts a user would type for them, and what the boxes
refuse raised in zvquote's words."""
import numpy as np
import pandas as pd
import pytest

import zvquote
from conftest import FIGURES, plain_money, run_zvquote


def same_bits(a, b):
    return np.asarray(a, np.float32).view(np.uint32).tolist() == np.asarray(b, np.float32).view(np.uint32).tolist()


def figures(q):
    return [getattr(q, name) for name in FIGURES]


@pytest.mark.parametrize("dollars", [0, 1, 25, 299, 65535, 16777215, 16777217, 123456789012345, 2**48 - 1])
def test_a_price_in_dollars_is_the_same_as_its_text_in_sixteenths(dollars):
    for n in range(16):
        typed = f"{dollars}.{n}" if n else str(dollars)
        by_text = zvquote.quote(3, typed, 2, typed)
        by_number = zvquote.quote(3, dollars + n / 16, 2, dollars + n / 16)
        assert same_bits(figures(by_number), figures(by_text)), typed
        assert (by_number.price, by_number.price_text) == (by_text.price, by_text.price_text)
        assert by_number.premium_text == by_text.premium_text
        many = zvquote.quote_many([3], [dollars + n / 16], [2], [dollars + n / 16])
        assert same_bits([many[name][0] for name in FIGURES], figures(by_text)), typed


# Counts and prices far from the usual: past 15 digits, where a number
# rounds on its way into a single, up to the end of the single range and past it.
LARGE = [10**15, 10**15 + 1, 2**53, 2**53 + 1, 10**20, 3 * 10**30, 10**38, 340282346638528859811704183484516925440,
         340282356779733661637539395458142568447, 340282356779733661637539395458142568448, 10**39]


@pytest.mark.parametrize("count", LARGE)
def test_large_counts_and_prices_read_as_their_digits_do_in_zvquote(count):
    digits = str(count)
    status, out, err = run_zvquote(["--defaults", "--csv"], "company,shares,price,contracts,premium\n"
                                   f"A,{digits},1,{digits},0.8\nA,1,{digits},1,{digits}.8\n", check_status=(0, 2))
    by_zvquote = out.splitlines()[1:]
    for row, (shares, price, contracts, premium) in enumerate([(digits, "1", digits, "0.8"),
                                                               ("1", digits, "1", digits + ".8")]):
        number = lambda text: int(text) if "." not in text else int(text.split(".")[0]) + 0.5
        if f"line {row + 2}:" in err:
            # Too large for a single: refused alike by text and by number.
            message = err.split(f"line {row + 2}: ")[1].splitlines()[0]
            with pytest.raises(ValueError, match=message):
                zvquote.quote(shares, price, contracts, premium)
            continue
        theirs = by_zvquote.pop(0).split(",")[5:]
        by_text = zvquote.quote(shares, price, contracts, premium)
        assert [plain_money(v) for v in figures(by_text)] == theirs
        # The same as numbers, one at a time and as arrays (float64 columns
        # where the count is exact in a double, Python ints otherwise).
        by_number = zvquote.quote(number(shares), number(price), number(contracts), number(premium))
        assert same_bits(figures(by_number), figures(by_text))
        many = zvquote.quote_many([float(number(shares))], [float(number(price))], [float(number(contracts))],
                                  [float(number(premium))])
        single = zvquote.quote(float(number(shares)), float(number(price)), float(number(contracts)),
                               float(number(premium)))
        assert same_bits([many[name][0] for name in FIGURES], figures(single))


# Texts the boxes refuse, each with the field zvquote names.
REFUSED = [
    ("price", "25.16"), ("price", "25.99"), ("price", "2,5"), ("price", "-3"), ("price", "1e3"), ("price", " 25"),
    ("premium", "2.16"), ("premium", "x"), ("shares", "2.5"), ("shares", "-1"), ("shares", "1 000"),
    ("contracts", "1e2"), ("contracts", "9" * 40), ("company", "Acme1"), ("company", "Z&V"), ("company", "Café"),
]


@pytest.mark.parametrize("field,text", REFUSED)
def test_a_refused_text_raises_zvquotes_words_and_names_dollars_sixteenths_for_prices(field, text):
    trade = {"company": "Acme", "shares": "100", "price": "25", "contracts": "1", "premium": "2"}
    trade[field] = text
    _, _, err = run_zvquote(["--defaults"] + [f"--{k}={v}" for k, v in trade.items()], check_status=(2,))
    said = err.removeprefix("zvquote: ").rstrip("\n")
    assert said.startswith(field + ": ")
    with pytest.raises(ValueError) as caught:
        zvquote.quote(trade["shares"], trade["price"], trade["contracts"], trade["premium"], company=trade["company"])
    message = str(caught.value)
    assert message.startswith(said)
    assert ("dollars.sixteenths" in message) == (field in ("price", "premium"))


@pytest.mark.parametrize("field", ["price", "premium"])
@pytest.mark.parametrize("value", [25.3, 0.01, 1 / 3, 2.5 + 1 / 32])
def test_a_price_that_is_no_whole_number_of_sixteenths_is_refused_in_its_place(field, value):
    trade = dict(shares=1, price=1, contracts=1, premium=1)
    trade[field] = value
    with pytest.raises(ValueError, match=rf"^{field}: .*\(dollars\.sixteenths\)$"):
        zvquote.quote(**trade)
    # A field before it refused first, as zvquote checks them.
    with pytest.raises(ValueError, match=r"^shares: "):
        zvquote.quote(**{**trade, "shares": -1})
    with pytest.raises(zvquote.UnquotableRows) as caught:
        zvquote.quote_many(**{k: [v, 1, v] if k == field else [v, v, v] for k, v in trade.items()})
    assert list(caught.value.rows) == [0, 2]
    assert caught.value.reasons[0] == str(pytest.raises(ValueError, zvquote.quote, **trade).value)


@pytest.mark.parametrize("value", [-1, -0.5, float("nan"), float("inf"), -float("inf"), 2.5])
def test_numbers_no_box_takes_are_refused_as_their_texts_are(value):
    for field in ("shares", "contracts"):
        trade = dict(shares=1, price=1, contracts=1, premium=1)
        trade[field] = value
        with pytest.raises(ValueError, match=f"^{field}: only the digits"):
            zvquote.quote(**trade)
        with pytest.raises(zvquote.UnquotableRows) as caught:
            zvquote.quote_many(**{k: [v] for k, v in trade.items()})
        assert list(caught.value.rows) == [0]
    if value != 2.5:
        with pytest.raises(ValueError, match=r'^price: only digits and "\." are accepted \(dollars\.sixteenths\)$'):
            zvquote.quote(1, value, 0, 0)


def test_negative_zero_and_empty_texts_count_as_zero():
    zero = zvquote.quote(0, 0, 0, 0)
    for trade in [(-0.0, -0.0, -0.0, -0.0), ("", "", "", ""), ("0", "0.0", "00", ".")]:
        assert same_bits(figures(zvquote.quote(*trade)), figures(zero))
        assert same_bits([v[0] for v in zvquote.quote_many(*[[x] for x in trade]).values()], figures(zero))


def trade_columns():
    rng = np.random.default_rng(1994)
    n = 5000
    shares = rng.integers(0, 30000, n)
    sixteenths = rng.integers(0, 16 * 400, n)
    contracts = rng.integers(0, 100, n)
    premium = rng.integers(0, 16 * 30, n)
    texts = lambda s: np.array([f"{k // 16}.{k % 16}" for k in s])
    return (shares, sixteenths / 16, contracts, premium / 16), (shares.astype(str), texts(sixteenths),
                                                               contracts.astype(str), texts(premium))


def test_every_kind_of_column_gives_the_same_figures():
    numbers, texts = trade_columns()
    expected = zvquote.quote_many(*numbers)
    kinds = {
        "texts": texts,
        "bytes": [np.char.encode(t, "ascii") for t in texts],
        "objects": [t.astype(object) for t in texts],
        "big-endian texts": [t.astype(t.dtype.newbyteorder(">")) for t in texts],
        "pandas": [pd.Series(c) for c in numbers],
        "pandas texts": [pd.Series(t, dtype="string") for t in texts],
        "lists": [c.tolist() for c in numbers],
        "float32 and uint16": [c.astype(np.float32) if c.dtype.kind == "f" else c.astype(np.uint16) for c in numbers],
        "strided": [np.repeat(c, 2)[::2] for c in numbers],
        "mixed": [numbers[0], texts[1], numbers[2], texts[3]],
    }
    for kind, columns in kinds.items():
        got = zvquote.quote_many(*columns)
        for name in FIGURES:
            assert same_bits(got[name], expected[name]), (kind, name)
    for i in range(0, 5000, 499):
        assert same_bits([expected[name][i] for name in FIGURES], figures(zvquote.quote(*(c[i] for c in texts))))


def test_a_single_value_stands_for_every_row():
    got = zvquote.quote_many([100, 200, 300], "25.8", 0, 0)
    assert same_bits(got["stock_cost"], [2550, 5100, 7650])
    assert zvquote.quote_many(100, 25.5, 1, 1)["stock_cost"].shape == (1,)
    with pytest.raises(ValueError):
        zvquote.quote_many([1, 2], [1, 2, 3], 0, 0)
    with pytest.raises(ValueError, match="one-dimensional"):
        zvquote.quote_many(np.ones((2, 2)), 1, 1, 1)
    empty = zvquote.quote_many([], [], [], [])
    assert sorted(empty) == sorted(FIGURES) and all(v.shape == (0,) for v in empty.values())


def test_columns_of_neither_numbers_nor_texts_are_refused():
    with pytest.raises(TypeError, match="price: a column of numbers or of texts, not of both"):
        zvquote.quote_many([1, 2], np.array(["25.8", 25.5], dtype=object), 0, 0)
    with pytest.raises(TypeError, match="^shares: "):
        zvquote.quote_many(np.array([1 + 2j]), 1, 1, 1)
    with pytest.raises(TypeError, match="^premium: "):
        zvquote.quote(1, 1, 1, [1])
    with pytest.raises(TypeError, match="^company: "):
        zvquote.quote(1, 1, 1, 1, company=5)
    with pytest.raises(TypeError, match="^schedule: "):
        zvquote.quote(1, 1, 1, 1, schedule={})
    for jobs in (0, -1):
        with pytest.raises(ValueError, match="^jobs: "):
            zvquote.quote_many([1], [1], [1], [1], jobs=jobs)


def test_many_bad_rows_are_all_reported_by_index_and_the_message_names_the_first():
    numbers, _ = trade_columns()
    shares = numbers[0].astype(float)
    bad = np.arange(3, 5000, 7)
    shares[bad] = 0.5
    with pytest.raises(zvquote.UnquotableRows) as caught:
        zvquote.quote_many(shares, *numbers[1:])
    error = caught.value
    assert error.rows.dtype == np.int64 and error.rows.tolist() == bad.tolist()
    assert error.reasons == ["shares: only the digits 0-9 are accepted"] * len(bad)
    assert str(error).startswith(f"{len(bad)} rows cannot be quoted: row 3: shares: only the digits 0-9 are accepted; "
                                 "row 10: ")
    assert str(error).endswith(f"; and {len(bad) - 5} more")
    clean = zvquote.quote_many(*numbers)
    good = np.setdiff1d(np.arange(5000), bad)
    for name in FIGURES:
        assert same_bits(error.quotes[name][good], clean[name][good])
        assert np.isnan(error.quotes[name][bad]).all()


def test_a_quote_is_a_record_of_its_fields_in_zvquotes_order():
    q = zvquote.quote("1000", "25.8", "10", "2.8", company="Acme Corp.")
    header = run_zvquote(["--defaults", "--csv"], "company,shares,price,contracts,premium\n")[1].strip().split(",")
    assert [f for f in q._fields if not f.endswith("_text")] == header
    assert list(q._asdict()) == list(q._fields)
    assert list(q._asdict().values()) == [getattr(q, f) for f in q._fields]
    assert q == zvquote.quote(1000, 25.5, 10, 2.5, company="Acme Corp.")
    assert q != zvquote.quote(1000, 25.5, 10, 2.5)
    assert eval(repr(q), {"Quote": dict}) == q._asdict()
