#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""Fails when a source file includes a file of a higher layer.

The build writes LAYERS_FILE: one line per source file, "<rank> <library>
<path>", the rank being the library's layer (0 the Qt-free base). A file may
include only files of its own rank or lower, and a file of rank 0 no Qt
header at all. A front end on the layers up to a rank alone (the Python
module on the base) has the rank "<rank>+": its files may include files of
those layers and of their own library, and no other library's file may
include them. Headers that no library lists (generated files, system
headers) are not checked.
"""
import os
import re
import sys

layers_file, source_dir = sys.argv[1], sys.argv[2]
rank_of, library_of, front_ends = {}, {}, set()
for line in open(layers_file):
    rank, library, path = line.split(maxsplit=2)
    path = os.path.relpath(path.strip(), source_dir)
    if rank.endswith('+'):
        front_ends.add(library)
        rank = rank[:-1]
    # A file listed by two libraries belongs to the lower layer.
    if path not in rank_of or int(rank) < rank_of[path]:
        rank_of[path], library_of[path] = int(rank), library

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
qt = re.compile(r'^(Q[A-Z]\w*|Qt\w*/|q[a-z]+\.h$)')
problems = []
for path, rank in sorted(rank_of.items()):
    full = os.path.join(source_dir, path)
    if not os.path.exists(full):
        continue
    for number, line in enumerate(open(full, errors='replace'), 1):
        m = include.match(line)
        if not m:
            continue
        kind, target = m.groups()
        if kind == '"' and target in rank_of and rank_of[target] > rank:
            problems.append(f'{path}:{number}: {library_of[path]} (layer {rank}) includes {target}, '
                            f'which is {library_of[target]} (layer {rank_of[target]})')
        elif kind == '"' and library_of.get(target) in front_ends and library_of[target] != library_of[path]:
            problems.append(f'{path}:{number}: {library_of[path]} includes {target}, '
                            f'which is the front end {library_of[target]}')
        if kind == '<' and rank == 0 and qt.match(target):
            problems.append(f'{path}:{number}: the Qt-free base includes <{target}>')

for p in problems:
    print(p)
print(f'{len(rank_of)} files checked, {len(problems)} upward includes')
sys.exit(1 if problems else 0)
