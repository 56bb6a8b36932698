#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""The include check catches what it is there for.

    check_layers_test.py CHECK LAYERS_FILE SOURCE_DIR

Copies the program's files and the build's library list into a scratch
tree, where the check must pass; then plants one fault at a time in a fresh
copy (a wrong include, a file of no library, a wrong line in the list) and
expects the check to fail, naming the fault and where it is.
"""
import os
import shutil
import subprocess
import sys
import tempfile

check, layers_file, source_dir = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])


def is_build_tree(directory):
    return os.path.exists(os.path.join(directory, 'CMakeCache.txt'))


def generated(path):
    """Whether a listed file lies in a build tree (made by the build)."""
    relative = os.path.relpath(path, source_dir)
    parts = relative.split('/')[:-1]
    return relative.startswith('..') or any(
        is_build_tree(os.path.join(source_dir, *parts[:n])) for n in range(1, len(parts) + 1))


def copy_tree(into):
    """The listed files copied into `into`, and the list with their paths
    inside a copy as "{tree}/PATH"; files the build made stay where they are."""
    lines = []
    for line in open(layers_file):
        if line.startswith('file '):
            _, library, path = line.split(maxsplit=2)
            path = path.strip()
            if not generated(path):
                relative = os.path.relpath(path, source_dir)
                os.makedirs(os.path.dirname(os.path.join(into, relative)), exist_ok=True)
                shutil.copyfile(path, os.path.join(into, relative))
                path = '{tree}/' + relative
            line = f'file {library} {path}\n'
        lines.append(line)
    return lines


def run(tree, lines):
    layers = os.path.join(tree, 'layers.txt')
    with open(layers, 'w') as f:
        f.writelines(line.replace('{tree}', tree) for line in lines)
    done = subprocess.run([sys.executable, check, layers, tree], capture_output=True, text=True)
    os.remove(layers)
    return done.returncode, done.stdout + done.stderr


def line_count(tree, path):
    with open(os.path.join(tree, path)) as f:
        return len(f.readlines())


# Each fault: what it is, what is planted (a line added to a file, a file
# made, a line of the list changed or added, or several of these), and what
# the check must say ({line} is the planted include's line).
def add(path, text):
    return ('add', path, text)


def make(path):
    return ('make', path, '// A file of its own.\nint Stray() { return 0; }\n')


def relist(beginning, new):
    """The line of the list that begins so, that beginning replaced."""
    return ('relist', beginning, new)


def listed(line):
    """A line added to the list; {tree} is the copy."""
    return ('relist', None, line)


CASES = [
    ('the page kit includes the widget kit',
     add('widgets/page_canvas.cpp', '#include "widgets/text_box.h"'),
     'widgets/page_canvas.cpp:{line}: zvpage (layer 2) includes widgets/text_box.h, which is zvwidgets'),
    ('a page kit header includes the widget kit',
     add('widgets/control_row.h', '#include "widgets/controls.h"'),
     'widgets/control_row.h:{line}: zvpage (layer 2) includes widgets/controls.h, which is zvwidgets'),
    ('the base includes a window',
     add('core/val.cpp', '#include "calculator/main_form.h"'),
     'core/val.cpp:{line}: zvcore (layer 0) includes calculator/main_form.h, which is zvwindows'),
    ('the base includes Qt',
     add('core/val.cpp', '#include <QString>'),
     'core/val.cpp:{line}: zvcore (layer 0) includes <QString>, a Qt header'),
    ("zvquote's main includes Qt",
     add('quote/zvquote_main.cpp', '#include <QtCore/QString>'),
     'quote/zvquote_main.cpp:{line}: zvquote (layer 0) includes <QtCore/QString>, a Qt header'),
    ("zvquote's printout front includes the page kit",
     add('quote/quote_printout.cpp', '#include "widgets/page_pdf.h"'),
     'quote/quote_printout.cpp:{line}: zvquote (layer 0) includes widgets/page_pdf.h, which is zvpage'),
    ('the printout module includes a window',
     add('printing/printout_pdf.cpp', '#include "printing/print_commands.h"'),
     'printing/printout_pdf.cpp:{line}: zvprintout (layer 2) includes printing/print_commands.h, which is zvwindows'),
    ('the artwork program includes the widget kit',
     add('widgets/write_artwork.cpp', '#include "widgets/controls.h"'),
     'widgets/write_artwork.cpp:{line}: zvcalc-artwork (layer 2) includes widgets/controls.h, which is zvwidgets'),
    ("the program's main includes test support",
     (make('tests/support/controls.h'), add('shell/main.cpp', '#include "tests/support/controls.h"')),
     'shell/main.cpp:{line}: zvcalc (layer 4) includes tests/support/controls.h, which belongs to no library'),
    ('a window includes the application',
     add('calculator/main_form.cpp', '#include "shell/application.h"'),
     'calculator/main_form.cpp:{line}: zvwindows (layer 3) includes shell/application.h, which is zvapp'),
    ('two folders include each other',
     add('calculator/sixteenths.cpp', '#include "quote/quote.h"'),
     'folders include each other: calculator/ -> quote/ -> calculator/ (calculator/sixteenths.cpp:{line}'),
    ('a source file of no library',
     make('quote/stray.cpp'),
     'quote/stray.cpp belongs to no library'),
    ('a header of no library in a new folder',
     make('extra/stray.h'),
     'extra/stray.h belongs to no library'),
    ('the list lets the page kit use the widget kit',
     relist('library zvpage 2 zvart', 'library zvpage 2 zvart zvwidgets'),
     'the library list lets zvpage use zvwidgets, which it does not link'),
    ('the page kit links the widget kit',
     relist('links zvpage zvart', 'links zvpage zvart zvwidgets'),
     'zvpage links zvwidgets, which the library list does not let it use'),
    ('the list lets the base use a window',
     relist('library zvcore 0', 'library zvcore 0 zvwindows'),
     'the library list lets zvcore (layer 0) use zvwindows, which is layer 3'),
    ('the list names a library that is not there',
     relist('library zvwindows 3 zvwidgets', 'library zvwindows 3 zvwidgets zvgone'),
     'the library list lets zvwindows use zvgone, which it does not list'),
    ('two libraries of a layer use each other',
     relist('library zvart 2 zvplatformgui', 'library zvart 2 zvplatformgui zvpage'),
     'the library list lets zvart use itself through the libraries it uses'),
    ('zvquote links Qt',
     relist('links zvquote zvcore', 'links zvquote zvcore Qt6::Core'),
     'zvquote (layer 0) links Qt6::Core'),
    ('a file listed by two libraries',
     listed('file zvwidgets {tree}/widgets/page_canvas.h'),
     'widgets/page_canvas.h belongs to two libraries, zvpage and zvwidgets'),
]


def plant(tree, lines, fault):
    """Plants the fault (or the faults of a tuple); the planted line's
    number, if any, and the list."""
    if isinstance(fault[0], tuple):
        number = None
        for part in fault:
            planted, lines = plant(tree, lines, part)
            number = planted or number
        return number, lines
    kind, what, text = fault
    if kind == 'add':
        number = line_count(tree, what) + 1
        with open(os.path.join(tree, what), 'a') as f:
            f.write(text + '\n')
        return number, lines
    if kind == 'make':
        os.makedirs(os.path.dirname(os.path.join(tree, what)), exist_ok=True)
        with open(os.path.join(tree, what), 'w') as f:
            f.write(text)
        return None, lines
    new = text
    if what is None:
        return None, lines + [new + '\n']
    # The line that begins with `what`: that beginning replaced.
    matching = [i for i, line in enumerate(lines) if (line.rstrip('\n') + ' ').startswith(what + ' ')]
    if len(matching) != 1:
        raise SystemExit(f'cannot plant the fault: the list has {len(matching)} lines beginning "{what}"')
    i = matching[0]
    return None, lines[:i] + [new + lines[i][len(what):]] + lines[i + 1:]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        clean = os.path.join(scratch, 'clean')
        os.makedirs(clean)
        lines = copy_tree(clean)
        status, output = run(clean, lines)
        if status != 0:
            print(f'the copy as it is fails the check:\n{output}')
            return 1
        for name, fault, expected in CASES:
            tree = os.path.join(scratch, 'planted')
            shutil.copytree(clean, tree)
            number, planted = plant(tree, lines, fault)
            status, output = run(tree, planted)
            said = expected.format(line=number, tree=tree)
            if status == 0 or said not in output:
                failures.append(f'{name}: the check {"passed" if status == 0 else "failed"} without saying\n'
                                f'  {said}\nIt said:\n{output}')
            shutil.rmtree(tree)
    for failure in failures:
        print(failure)
    print(f'{len(CASES)} planted faults, {len(failures)} not caught')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
