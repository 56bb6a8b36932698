# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""zvquote.Schedule: the built-in schedule and a settings file's, read by the
program's own rules (checked against zvquote reading the same file), with
what zvquote says about a file given as warnings in its words."""
import os
import warnings

import numpy as np
import pytest

import zvquote
from conftest import FIGURES, run_zvquote

# Trades whose figures depend on many of the values.
TRADES = [("100", "25", "1", "2"), ("400", "6.5", "10", "2.8"), ("1000", "25", "20", "6"), ("5000", "0.8", "3", "1"),
          ("2000", "300", "100", "10"), ("10", "10", "5", "0"), ("1001", "22", "25", "1"), ("50", "0.8", "2", "1")]


def quoted_by_zvquote(arguments):
    text = "company,shares,price,contracts,premium\n" + "".join(f"A,{','.join(t)}\n" for t in TRADES)
    _, out, err = run_zvquote(arguments + ["--csv"], text)
    return [line.split(",")[5:] for line in out.splitlines()[1:]], err


def quoted_by_module(schedule):
    got = zvquote.quote_many(*zip(*TRADES), schedule=schedule)
    return [[f"{got[name][i]:.2f}" for name in FIGURES] for i in range(len(TRADES))]


def test_the_defaults_are_zvquotes_defaults_and_none_means_them():
    assert quoted_by_module(zvquote.Schedule.defaults()) == quoted_by_zvquote(["--defaults"])[0]
    assert quoted_by_module(None) == quoted_by_module(zvquote.Schedule.defaults())
    assert zvquote.quote(1, 1, 1, 1) == zvquote.quote(1, 1, 1, 1, schedule=zvquote.Schedule.defaults())


# Settings files as the profile rules read them: names in any case, blanks
# around names and values, quotes around a value, comments, other sections,
# a second key of the same name, line ends of every kind, a byte-order mark.
SETTINGS_FILES = {
    "plain": "[Schedule]\r\nValue3=.02\r\nValue38=40\r\nValue44=35\r\n",
    "case and blanks": "[schedule]\nVALUE3 = .02\n  value38=  40  \nValue44=\"35\"\n",
    "comments and sections": "; a comment\n[Other]\nValue3=9\n[Schedule]\n;Value38=1\nValue38=40\nValue38=99\n",
    "line ends": "\ufeff[Schedule]\rValue3=.02\r\nValue42='30.5'\nValue23=199x\n",
    "a value as Val reads it": "[Schedule]\nValue2=2,500.75\nValue36= 1 000\nValue5=2.6e3\n",
    "missing section": "[Schedules]\nValue3=.02\n",
    "empty": "",
}


@pytest.mark.parametrize("name", SETTINGS_FILES)
def test_a_settings_file_is_read_as_zvquote_reads_it(name, settings_home):
    settings = settings_home / "zvcalc" / "ZV.INI"
    settings.write_bytes(SETTINGS_FILES[name].encode())
    schedule = zvquote.Schedule.from_file(str(settings))
    assert (schedule == zvquote.Schedule.defaults()) == (name in ("missing section", "empty"))
    expected, err = quoted_by_zvquote([])
    assert err == ""
    assert quoted_by_module(schedule) == expected
    # The desktop program's own file is this one.
    assert zvquote.Schedule.from_file() == schedule
    assert zvquote.Schedule.from_file(settings.as_posix().encode()) == schedule


def test_a_missing_file_reads_as_the_defaults(tmp_path):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert zvquote.Schedule.from_file(tmp_path / "none.ini") == zvquote.Schedule.defaults()
        assert zvquote.Schedule.from_file(tmp_path) == zvquote.Schedule.defaults()  # a directory
    for path in ("", "a\0b"):
        with pytest.raises(ValueError):
            zvquote.Schedule.from_file(path)


def test_a_file_too_large_is_read_as_missing_with_zvquotes_words(settings_home):
    settings = settings_home / "zvcalc" / "ZV.INI"
    with open(settings, "wb") as f:
        f.write(b"[Schedule]\nValue3=.02\n")
        f.truncate(17 << 20)
    _, err = quoted_by_zvquote([])
    said = err.removeprefix("zvquote: ").rstrip("\n")
    assert "too large" in said
    with pytest.warns(RuntimeWarning) as caught:
        schedule = zvquote.Schedule.from_file()
    assert [str(w.message) for w in caught] == [said]
    assert schedule == zvquote.Schedule.defaults()
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        with pytest.raises(RuntimeWarning):
            zvquote.Schedule.from_file(settings)


def test_an_undeterminable_settings_directory_is_said_in_zvquotes_words(tmp_path, monkeypatch):
    monkeypatch.setenv("HOME", "relative")
    monkeypatch.setenv("XDG_CONFIG_HOME", "also/relative")
    monkeypatch.setenv("TMPDIR", str(tmp_path))
    _, err = quoted_by_zvquote([])
    said = err.removeprefix("zvquote: ").rstrip("\n")
    assert str(tmp_path) in said
    with pytest.warns(RuntimeWarning) as caught:
        zvquote.Schedule.from_file()
    assert [str(w.message) for w in caught] == [said]


def test_values_are_read_by_key_in_key_order():
    s = zvquote.Schedule.defaults()
    keys = [f"Value{n}" for n in range(1, 49)]
    assert len(s) == 48 and list(s) == keys == s.keys()
    assert s.items() == list(zip(keys, s.values())) == list(s.as_dict().items())
    for n, key in enumerate(keys, 1):
        assert s[key] == s[key.lower()] == s[key.upper()] == s[n]
        assert key in s
        assert isinstance(s.label(key), str) and s.label(key)
    assert len({s.label(key) for key in keys}) == 48
    for missing in ("Value0", "Value49", "Value03", "Value", "Value3 ", 0, 49, "3", 2.0):
        assert missing not in s
        with pytest.raises(KeyError):
            s[missing]
    # Each value is a single, as the settings file's text reads into one.
    assert s["Value3"] == float(np.float32(0.014))


def test_replace_gives_a_new_schedule_stored_in_singles_as_a_settings_file_would(settings_home):
    s = zvquote.Schedule.defaults()
    changed = s.replace(Value3=0.02, value38=40, Value44=35)
    assert s == zvquote.Schedule.defaults()
    assert changed["Value3"] == float(np.float32(0.02)) and changed["Value38"] == 40
    (settings_home / "zvcalc" / "ZV.INI").write_text("[Schedule]\nValue3=.02\nValue38=40\nValue44=35\n")
    assert changed == zvquote.Schedule.from_file()
    assert quoted_by_module(changed) == quoted_by_zvquote([])[0]
    with pytest.raises(KeyError):
        s.replace(Value49=1)
