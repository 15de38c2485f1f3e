#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Builds everything and runs every test, headless. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
# Licence data: every file's licence is known (REUSE), and debian/copyright says the same.
reuse lint
scripts/check-copyright.py

cmake --preset default
cmake --build --preset default
ctest --preset default
# The window tests once more under a real X server of their own.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build/default --output-on-failure --no-tests=error -L gui </dev/null

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then a fuzz run
# bounded by count and time (seeds in fuzz/corpus; new finds go to a scratch folder, and the
# input of any failure is kept in build/fuzz-artifacts to replay).
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT
mkdir -p build/fuzz-artifacts
build/asan/fuzz/fuzz_composition -runs=20000 -max_total_time=60 -print_final_stats=1 \
    -artifact_prefix=build/fuzz-artifacts/ "$fuzz_scratch" fuzz/corpus

# The Debian package: built and checked by lintian, built a second time to compare, its
# installed layout checked and its autopkgtest run on the package unpacked.
scripts/package.sh --check

# The Windows program: cross-built with a static Qt, every test under wine, the ZIP and the
# installer (scripts/windows.sh).
scripts/windows.sh
