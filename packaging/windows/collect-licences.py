#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
"""Writes the third-party notices of the Windows program and copies the licence texts they
name: Qt itself, from its LICENSES folder, and each library that Qt builds into the program, from
the qt_attribution.json that Qt keeps beside that library's source.
Usage: collect-licences.py QT_SOURCE_DIR QT_SOURCE_VERSION VERSION OUTPUT_DIR"""
import json
import shutil
import sys
from pathlib import Path

# The parts of Qt's source with an attribution that the static Qt links into the program.
ATTRIBUTED = [
    "src/3rdparty/zlib", "src/3rdparty/libpng", "src/3rdparty/freetype",
    "src/3rdparty/harfbuzz-ng", "src/3rdparty/pcre2", "src/3rdparty/double-conversion",
    "src/3rdparty/tinycbor", "src/3rdparty/easing", "src/3rdparty/md4",
    "src/3rdparty/md5", "src/3rdparty/sha1", "src/3rdparty/sha3", "src/3rdparty/rfc6234",
    "src/3rdparty/blake2", "src/3rdparty/icc", "src/corelib/kernel", "src/corelib/text",
    "src/corelib/tools", "src/gui/painting", "src/gui/text",
]
# Entries of those files for other systems than Windows.
OTHER_SYSTEMS = {"qeventdispatcher_cf", "xserverhelper"}
QT_LICENCES = ["LGPL-3.0-only.txt", "GPL-2.0-only.txt", "GPL-3.0-only.txt",
               "Qt-GPL-exception-1.0.txt"]

HEADER = """Third-party software in chisloplet.exe
======================================

chisloplet.exe is linked statically with Qt {qt_version} (modules Core, Gui, Widgets; the
windows platform and the windowsvista style), under the GNU Lesser General Public License
version 3 (licences/LGPL-3.0-only.txt; Qt may also be used under GPL 2 or 3).

The corresponding source of Qt is Debian's source package qt6-base {source_version}
(https://snapshot.debian.org/package/qt6-base/{source_version}/, or
"apt-get source qt6-base={source_version}" on Debian 12), built as packaging/windows/build-qt.sh
in Chisloplet's source does it. Chisloplet's own source, MIT-licensed (LICENSE.txt), is
chisloplet-{version}-source.tar.xz, published beside this program's ZIP and installer. On
Debian 12, in the folder of that source, two commands rebuild chisloplet.exe, Qt included:

    scripts/deps.sh windows
    scripts/windows.sh

The first installs the Debian packages the build needs; the second fetches and builds Qt,
then builds, tests and packs the program into build/windows/. To relink the program with a
changed Qt, build that Qt as build-qt.sh does and run the second command with
CHISLOPLET_QT_PREFIX set to its installation folder (its source beside it, in ../source).

The compiler's run-time libraries are linked in as well: libstdc++ and libgcc (GPL 3 with the
GCC Runtime Library Exception; licences/gcc-runtime.txt) and mingw-w64's C run time and
winpthreads (licences/mingw-w64-runtime.txt).

Qt builds these libraries into itself:
"""


def attributions(source):
    for part in ATTRIBUTED:
        text = (source / part / "qt_attribution.json").read_text(encoding="utf-8")
        data = json.loads(text, strict=False)
        for entry in data if isinstance(data, list) else [data]:
            if entry["Id"] not in OTHER_SYSTEMS:
                yield source / part, entry


def main():
    source, source_version, version, out = (Path(sys.argv[1]), sys.argv[2], sys.argv[3],
                                            Path(sys.argv[4]))
    licences = out / "licences"
    licences.mkdir(parents=True, exist_ok=True)
    for name in QT_LICENCES:
        shutil.copy(source / "LICENSES" / name, licences / name)
    qt_version = source_version.split("+")[0]
    notices = [HEADER.format(qt_version=qt_version, source_version=source_version,
                             version=version)]
    for folder, entry in attributions(source):
        files = entry.get("LicenseFile") or []
        files = [files] if isinstance(files, str) else files
        copied = []
        for index, name in enumerate(files):
            target = f"{entry['Id']}{'-' + str(index + 1) if len(files) > 1 else ''}.txt"
            shutil.copy(folder / name, licences / target)
            copied.append("licences/" + target)
        copyright = " ".join(entry.get("Copyright", "").split())
        notices.append(
            f"\n{entry['Name']} {entry.get('Version', '')}".rstrip()
            + f"\n  Licence: {entry.get('License', '')}"
            + (f"\n  Copyright: {copyright}" if copyright else "")
            + (f"\n  Text: {', '.join(copied)}" if copied else "")
            + "\n")
    (out / "THIRD-PARTY-NOTICES.txt").write_text("".join(notices), encoding="utf-8")


main()
