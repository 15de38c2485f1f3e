#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
"""Checks that debian/copyright gives every file of the tree the licence that its REUSE data
(SPDX headers and .reuse/dep5, as `reuse spdx` reports them) gives it."""
import fnmatch
import subprocess
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent


def reuse_licences():
    report = subprocess.run(["reuse", "--root", str(root), "spdx"], check=True,
                            capture_output=True, text=True).stdout
    licences = {}
    name = None
    for line in report.splitlines():
        if line.startswith("FileName: "):
            name = line.removeprefix("FileName: ").removeprefix("./")
            licences[name] = set()
        elif line.startswith("LicenseInfoInFile: ") and name is not None:
            licences[name].add(line.removeprefix("LicenseInfoInFile: "))
    return licences


def copyright_stanzas():
    """The Files stanzas of debian/copyright as (patterns, licence), in order."""
    stanzas = []
    text = (root / "debian/copyright").read_text(encoding="utf-8")
    for paragraph in text.split("\n\n"):
        fields = {}
        key = None
        for line in paragraph.splitlines():
            if line[:1] in (" ", "\t") and key:
                fields[key] += " " + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        if "Files" in fields:
            stanzas.append((fields["Files"].split(), fields["License"].split("\n")[0].strip()))
    return stanzas


def debian_licence(name, stanzas):
    # The last stanza that matches wins; "*" in a pattern also matches "/".
    found = None
    for patterns, licence in stanzas:
        if any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns):
            found = licence
    return found


def main():
    stanzas = copyright_stanzas()
    problems = []
    for name, licences in sorted(reuse_licences().items()):
        if name.startswith("LICENSES/"):
            continue
        expected = " AND ".join(sorted(licences))
        given = debian_licence(name, stanzas)
        if given != expected:
            problems.append(f"{name}: REUSE says {expected or 'nothing'}, debian/copyright {given}")
    for problem in problems:
        print("check-copyright:", problem, file=sys.stderr)
    if problems:
        return 1
    print("check-copyright: debian/copyright agrees with the REUSE data")
    return 0


if __name__ == "__main__":
    sys.exit(main())
