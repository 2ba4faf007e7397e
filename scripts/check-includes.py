#!/usr/bin/env python3
"""Holds every #include of the engine, the game and the server against the library table.

The table is written by CMake (ember_module in cmake/Ember.cmake), one library a line:
    name|folder folder ...|used library ...|leaf
A file belongs to the library whose folder holds it (the longest match). It may include its
own library's headers and those of the libraries its library uses, nothing else; every use
must be needed by some include; a leaf subsystem uses no other leaf; the engine never
includes the game or the server, and the game never includes the server (what the server
shares of the game is a library of its own on the table).

Usage: check-includes.py TABLE SOURCE_ROOT
"""
import re
import sys
from pathlib import Path

TREES = ("engine", "game", "server")
NEVER = {"engine": ("game/", "server/"), "game": ("server/",)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game|server)/[^"]+)"', re.M)


def read_table(path):
    modules = {}
    for line in Path(path).read_text().splitlines():
        if not line.strip():
            continue
        name, dirs, uses, leaf = line.split("|")
        modules[name] = {"dirs": dirs.split(), "uses": set(uses.split()), "leaf": leaf == "leaf"}
    return modules


def owner(modules, rel):
    best, best_len = None, -1
    for name, m in modules.items():
        for d in m["dirs"]:
            if (rel == d or rel.startswith(d + "/")) and len(d) > best_len:
                best, best_len = name, len(d)
    return best


def check(modules, root):
    faults, used = [], {name: set() for name in modules}
    for tree in TREES:
        for f in sorted((root / tree).rglob("*")) if (root / tree).is_dir() else []:
            if f.suffix not in (".h", ".cpp"):
                continue
            rel = f.relative_to(root).as_posix()
            mine = owner(modules, rel)
            if mine is None:
                faults.append(f"{rel}: no library holds this folder; add it to the table")
                continue
            for n, inc in enumerate(INCLUDE.findall(f.read_text()), 1):
                if inc.startswith(NEVER.get(tree, ())):
                    faults.append(f"{rel}: {tree}/ never includes {inc}")
                    continue
                theirs = owner(modules, inc)
                if theirs is None:
                    faults.append(f"{rel}: includes {inc}, which no library holds")
                elif theirs != mine:
                    used[mine].add(theirs)
                    if theirs not in modules[mine]["uses"]:
                        faults.append(f"{rel}: {mine} does not use {theirs} ({inc})")
    for name, m in modules.items():
        for u in sorted(m["uses"] - used[name]):
            if u in modules:
                faults.append(f"{name} uses {u} but includes nothing of it")
        for u in sorted(m["uses"]):
            if m["leaf"] and modules.get(u, {}).get("leaf"):
                faults.append(f"{name} and {u} are both leaf subsystems: one may not use the other")
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    modules = read_table(sys.argv[1])
    faults = check(modules, Path(sys.argv[2]))
    for f in faults:
        print(f)
    if not faults:
        print(f"includes follow the table of {len(modules)} libraries")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
