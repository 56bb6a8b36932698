# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""What the module's documents say: help(zvquote) shows every function's and
class's docstring, and the README's pandas example runs and gives zvquote's
figures."""
import contextlib
import doctest
import io
import os
import pydoc
import re
import subprocess

import numpy as np

import zvquote
from conftest import FIGURES, csv_text, plain_money, program, quoted_rows, run_zvquote


def test_help_shows_every_docstring():
    # Without the margin help draws beside a class's members.
    shown = pydoc.render_doc(zvquote, renderer=pydoc.plaintext).replace("|", " ")
    for thing in (zvquote, zvquote.quote, zvquote.quote_many, zvquote.Schedule, zvquote.Schedule.defaults,
                  zvquote.Schedule.from_file, zvquote.Schedule.replace, zvquote.Quote, zvquote.UnquotableRows):
        doc = thing.__doc__
        assert doc and len(doc.split()) > 5, thing
        # Whole, as help lays it out (a module's first line apart).
        if thing is zvquote:
            doc = doc.split("\n", 1)[1]
        assert " ".join(doc.split()) in " ".join(shown.split()), thing
    for word in ("dollars.sixteenths", "jobs", "UnquotableRows", "float32", "RuntimeWarning"):
        assert word in shown
    for name in zvquote.Quote._fields:
        assert name in shown


def test_the_examples_in_the_docstrings_hold():
    for thing in (zvquote.Schedule,):  # the docstrings with examples
        finder = doctest.DocTestFinder(recurse=False)
        runner = doctest.DocTestRunner()
        for test in finder.find(thing, globs={"zvquote": zvquote}):
            assert test.examples
            runner.run(test)
        assert runner.tries > 0 and runner.failures == 0


def readme_example():
    readme = open(os.path.join(os.environ["ZV_SOURCE_DIR"], "README.md")).read()
    section = readme.split("## Quoting from Python")[1].split("\n## ")[0]
    return re.search(r"```python\n(.*?)```", section, re.S).group(1)


def test_the_readme_pandas_example_gives_zvquotes_figures(tmp_path, settings_home, monkeypatch):
    (settings_home / "zvcalc" / "ZV.INI").write_text("[Schedule]\nValue3=.02\nValue38=40\nValue44=35\n")
    text = subprocess.run([program("ZVGENTRADES"), "3000"], capture_output=True, check=True).stdout.decode()
    rows = [line.split(",") for line in text.splitlines()[1:]]
    rows[17][2] = "25.16"
    (tmp_path / "trades.csv").write_text(csv_text(rows))
    monkeypatch.chdir(tmp_path)
    printed = io.StringIO()
    scope = {}
    with contextlib.redirect_stdout(printed):
        exec(readme_example(), scope)
    said = printed.getvalue().splitlines()
    assert said[0] == '1 row cannot be quoted: row 17: price: more than 15 sixteenths after the "." (dollars.sixteenths)'
    costs = scope["costs"]
    assert np.isnan(costs.loc[17, "stock_cost"])
    _, out, _ = run_zvquote(["--csv"], csv_text(rows[:17] + rows[18:]), check_status=(0,))
    theirs = quoted_rows(out)
    good = costs.drop(index=17)
    assert len(good) == len(theirs)
    for (_, ours), row in zip(good.iterrows(), theirs):
        assert [plain_money(np.float32(ours[name])) for name in FIGURES] == [row[name] for name in FIGURES]
    # The summary it prints is of those figures.
    assert any(line.startswith("Acme Widgets") for line in said)
