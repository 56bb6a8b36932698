# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""What the tests of the Python module share: the programs they compare it
with (ZVQUOTE, ZVGENTRADES from the environment, set by CMake), zvquote run
as a child process with a private settings directory, and its figures and
prices as zvquote --csv writes them."""
import csv
import io
import math
import os
import subprocess

import pytest

HEADER = "company,shares,price,contracts,premium"
FIGURES = ("stock_cost", "stock_commission", "stock_investment", "stock_return",
           "option_premiums", "option_commission", "option_investment", "option_return")


def program(variable):
    path = os.environ.get(variable)
    if not path or not os.access(path, os.X_OK):
        pytest.fail(f"{variable} does not name a program (run the tests through ctest)")
    return path


@pytest.fixture
def settings_home(tmp_path, monkeypatch):
    """A private settings directory for this process and its children; the
    settings file is settings_home / "zvcalc" / "ZV.INI"."""
    config = tmp_path / "config"
    (config / "zvcalc").mkdir(parents=True)
    monkeypatch.setenv("XDG_CONFIG_HOME", str(config))
    monkeypatch.setenv("HOME", str(tmp_path))
    return config


def run_zvquote(arguments, text="", check_status=(0,)):
    """zvquote with the arguments, the text on its standard input: (status,
    output, messages). The environment is this process's (settings_home)."""
    done = subprocess.run([program("ZVQUOTE"), *arguments], input=text.encode(), capture_output=True)
    assert done.returncode in check_status, done.stderr.decode()
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def csv_text(rows):
    """The CSV input of zvquote --csv for rows of five texts."""
    out = io.StringIO()
    out.write(HEADER + "\n")
    csv.writer(out, lineterminator="\n").writerows(rows)
    return out.getvalue()


def quoted_rows(output):
    """zvquote --csv's output as dicts of its columns."""
    return list(csv.DictReader(io.StringIO(output)))


def plain_money(value):
    """A single as zvquote --csv writes an amount: exactly two places, the
    hundredths rounded half to even, "Overflow" past the single range."""
    x = float(value)
    if not math.isfinite(x):
        return "Overflow"
    hundredths = x * 100.0
    if abs(hundredths) >= 2.0 ** 52:
        return f"{x:.2f}"
    cents = round(hundredths)
    sign = "-" if cents < 0 else ""
    return f"{sign}{abs(cents) // 100}.{abs(cents) % 100:02d}"


def dollars(text):
    """A price text of dollars "." sixteenths as a number of dollars (the
    plain forms only: digits, at most one point, at most 15 sixteenths)."""
    whole, _, sixteenths = text.partition(".")
    return int(whole or 0) + int(sixteenths or 0) / 16
