#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
"""Checks how the program's source files lean on each other. A file pair (name.h and name.cpp)
is one unit; a unit uses another when one of its files includes the other's header. No unit may
use itself through others (a knot that makes both halves one), and date/ and composer/ use
nothing from the folders above them (ui/ and the tests)."""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
folders = ["date", "composer", "ui"]
# What each folder may include from the program's own folders.
allowed = {"date": {"date"}, "composer": {"date", "composer"}, "ui": set(folders)}
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def units():
    """Every unit as (folder, name), with the set of units it uses."""
    headers = {}
    for folder in folders:
        for header in (root / folder).glob("*.h"):
            headers[header.name] = (folder, header.stem)
    uses = {}
    for folder in folders:
        for source in sorted((root / folder).glob("*.[ch]*")):
            unit = (folder, source.stem)
            used = uses.setdefault(unit, set())
            for name in include.findall(source.read_text(encoding="utf-8")):
                target = headers.get(Path(name).name)
                if target and target != unit:
                    used.add(target)
    return uses


def knot(uses):
    """A path of units that comes back to its start, or None."""
    state = {}

    def visit(unit, path):
        state[unit] = "open"
        for used in sorted(uses.get(unit, ())):
            if state.get(used) == "open":
                return path[path.index(used):] + [used]
            if used not in state:
                found = visit(used, path + [used])
                if found:
                    return found
        state[unit] = "done"
        return None

    for unit in sorted(uses):
        if unit not in state:
            found = visit(unit, [unit])
            if found:
                return found
    return None


def main():
    uses = units()
    faults = []
    for (folder, name), used in sorted(uses.items()):
        for target in sorted(used):
            if target[0] not in allowed[folder]:
                faults.append(f"{folder}/{name} includes {target[0]}/{target[1]}.h")
    found = knot(uses)
    if found:
        faults.append("a knot: " + " -> ".join(f"{f}/{n}" for f, n in found))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
