#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""Fails when the code leaves the library list of the top CMakeLists.txt.

    check_layers.py LAYERS_FILE SOURCE_DIR

The build writes LAYERS_FILE from the list: "library NAME LAYER USES...",
"links NAME LIBRARIES..." (what the target links) and "file NAME PATH"
lines. The check holds

- the list: each library may use only known libraries of its own layer or a
  lower one, none in a circle, and it links (directly or through them)
  exactly the listed libraries it may use, and no Qt library on layer 0;
- the files: every C++ file of the program's folders (all but tests/,
  bench/, build trees and the folders of parts the build does not make,
  "unbuilt FOLDER" lines) belongs to exactly one library of the list;
- the includes: a file includes only files of its own library or of one its
  library may use, never a file of no library, and a file of layer 0 no Qt
  header at all;
- the folders: no folder includes a folder that includes it back, however
  many folders lie between.
"""
import os
import re
import sys

SOURCE_SUFFIXES = ('.cpp', '.h', '.c', '.cc', '.hpp', '.hh')
# Not the program's code: they may include anything.
OUTSIDE_TOP = {'tests', 'bench'}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r'^(Q[A-Z]\w*|Qt\w*/|q[a-z]+\.h$)')


def is_build_tree(directory):
    return os.path.exists(os.path.join(directory, 'CMakeCache.txt'))


def read_layers(layers_file, source_dir):
    rank, uses, links, files, unbuilt = {}, {}, {}, {}, set()
    problems = []
    for line in open(layers_file):
        words = line.split()
        if not words:
            continue
        kind = words[0]
        if kind == 'library':
            rank[words[1]] = int(words[2])
            uses[words[1]] = words[3:]
        elif kind == 'unbuilt':
            unbuilt.add(words[1])
        elif kind == 'links':
            links[words[1]] = words[2:]
        elif kind == 'file':
            library, path = words[1], line.split(maxsplit=2)[2].strip()
            path = os.path.relpath(path, source_dir)
            if path in files and files[path] != library:
                problems.append(f'{path} belongs to two libraries, {files[path]} and {library}')
            files[path] = library
    return rank, uses, links, files, unbuilt, problems


def closure(start, graph):
    """Every name reachable from start's neighbours in graph."""
    seen, todo = set(), list(graph.get(start, ()))
    while todo:
        name = todo.pop()
        if name not in seen:
            seen.add(name)
            todo.extend(graph.get(name, ()))
    return seen


def check_list(rank, uses, links):
    problems = []
    for library, used in uses.items():
        for other in used:
            if other not in rank:
                problems.append(f'the library list lets {library} use {other}, which it does not list')
            elif rank[other] > rank[library]:
                problems.append(f'the library list lets {library} (layer {rank[library]}) use {other}, '
                                f'which is layer {rank[other]}')
        if library in closure(library, uses):
            problems.append(f'the library list lets {library} use itself through the libraries it uses')
    for library, names in sorted(links.items()):
        if rank.get(library) == 0:
            for other in names:
                if other.startswith('Qt'):
                    problems.append(f'{library} (layer 0) links {other}')
    # What each target links, as far as the listed libraries go.
    linked = {name: [other for other in names if other in rank] for name, names in links.items()}
    for library in sorted(rank):
        may, does = closure(library, uses), closure(library, linked)
        for other in sorted(does - may):
            problems.append(f'{library} links {other}, which the library list does not let it use')
        for other in sorted(may - does):
            problems.append(f'the library list lets {library} use {other}, which it does not link')
    return problems


def program_files(source_dir):
    """The C++ files of the program's folders, relative to source_dir."""
    for top, dirs, names in os.walk(source_dir):
        relative = os.path.relpath(top, source_dir)
        keep = []
        for d in dirs:
            if d.startswith('.') or is_build_tree(os.path.join(top, d)):
                continue
            if relative == '.' and d in OUTSIDE_TOP:
                continue
            keep.append(d)
        dirs[:] = sorted(keep)
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(relative, name))


def in_build_tree(path, source_dir):
    """Whether the file is made by the build (it lies in a build tree)."""
    parts = path.split('/')[:-1]
    return path.startswith('..') or any(
        is_build_tree(os.path.join(source_dir, *parts[:n])) for n in range(1, len(parts) + 1))


def folder_of(path):
    return path.split('/', 1)[0] if '/' in path else '.'


def folder_cycles(edges):
    """Each circle of folders once, as a list that starts and ends with the same folder."""
    graph = {}
    for (a, b) in edges:
        graph.setdefault(a, set()).add(b)
    cycles, state, stack = [], {}, []

    def visit(folder):
        state[folder] = 'open'
        stack.append(folder)
        for other in sorted(graph.get(folder, ())):
            if state.get(other) == 'open':
                cycles.append(stack[stack.index(other):] + [other])
            elif other not in state:
                visit(other)
        stack.pop()
        state[folder] = 'done'

    for folder in sorted(graph):
        if folder not in state:
            visit(folder)
    return cycles


def main():
    layers_file, source_dir = sys.argv[1], sys.argv[2]
    rank, uses, links, files, unbuilt, problems = read_layers(layers_file, source_dir)
    problems += check_list(rank, uses, links)
    for path, library in sorted(files.items()):
        if library not in rank:
            problems.append(f'{path} belongs to {library}, which the library list does not name')

    for path in program_files(source_dir):
        if path not in files and folder_of(path) not in unbuilt:
            problems.append(f'{path} belongs to no library of the library list')

    folder_edges = {}
    for path, library in sorted(files.items()):
        full = os.path.join(source_dir, path)
        if library not in rank or not os.path.exists(full):
            continue
        may = closure(library, uses) | {library}
        for number, line in enumerate(open(full, errors='replace'), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, target = m.groups()
            where = f'{path}:{number}: {library} (layer {rank[library]})'
            if kind == '<':
                if rank[library] == 0 and QT_HEADER.match(target):
                    problems.append(f'{where} includes <{target}>, a Qt header')
                continue
            if target in files:
                other = files[target]
                if other not in may:
                    used = ', '.join(sorted(may - {library})) or 'no other library'
                    problems.append(f'{where} includes {target}, which is {other}; {library} may use {used}')
                if folder_of(path) != folder_of(target) and not in_build_tree(path, source_dir):
                    folder_edges.setdefault((folder_of(path), folder_of(target)), f'{path}:{number}')
            elif os.path.exists(os.path.join(source_dir, target)):
                problems.append(f'{where} includes {target}, which belongs to no library')

    for cycle in folder_cycles(folder_edges):
        steps = '; '.join(f'{folder_edges[(a, b)]} includes from {b}/' for a, b in zip(cycle, cycle[1:]))
        problems.append('folders include each other: ' + ' -> '.join(f + '/' for f in cycle) + f' ({steps})')

    for p in problems:
        print(p)
    print(f'{len(rank)} libraries, {len(files)} files checked, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
