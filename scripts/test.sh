#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Builds everything and runs every test, headless. Installs missing Debian packages first.
# Every stage runs whatever became of the ones before it; the last line counts the stages,
# "N passed, N failed", and the script fails if any stage did (scripts/stages.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=scripts/stages.sh
source scripts/stages.sh

# Style: every tracked C++ file as .clang-format lays it out.
clang_format_check() { git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror; }
# Every tracked shell script (by its first line) through shellcheck, with the files they source.
shellcheck_scripts() {
    local file first_line shell_scripts=()
    while IFS= read -r file; do
        first_line=$(head -c 100 "$file" | tr -d '\0' | head -n 1)
        if [[ $first_line =~ ^\#!(/usr/bin/env\ |/bin/)(ba)?sh ]]; then
            shell_scripts+=("$file")
        fi
    done < <(git ls-files)
    shellcheck -x "${shell_scripts[@]}"
}
build_default() { cmake --preset default && cmake --build --preset default; }
# The window tests once more under a real X server of their own.
gui_under_xvfb() {
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir build/default --output-on-failure --no-tests=error -L gui </dev/null
}
build_asan() { cmake --preset asan && cmake --build --preset asan; }
# A fuzz run bounded by count and time (seeds in fuzz/corpus; new finds go to a scratch folder,
# and the input of any failure is kept in build/fuzz-artifacts to replay). An input that runs
# longer than 10 s fails the stage: the work grows faster than the input somewhere.
fuzz_run() {
    mkdir -p build/fuzz-artifacts &&
        build/asan/fuzz/fuzz_composition -runs=20000 -max_total_time=60 -timeout=10 \
            -print_final_stats=1 -artifact_prefix=build/fuzz-artifacts/ "$fuzz_scratch" fuzz/corpus
}
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT

stage "Debian packages (scripts/deps.sh test)" scripts/deps.sh test
# Licence data: every file's licence is known (REUSE), and debian/copyright says the same.
stage "reuse lint" reuse lint
stage "debian/copyright matches REUSE" scripts/check-copyright.py
stage "clang-format" clang_format_check
stage "shellcheck" shellcheck_scripts
stage "build (default preset)" build_default
stage "ctest (default preset, offscreen)" ctest --preset default
stage "ctest -L gui under Xvfb" gui_under_xvfb
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz run.
stage "build (asan preset)" build_asan
stage "ctest (asan preset)" ctest --preset asan
stage "fuzz run" fuzz_run
# The Debian package: built and checked by lintian, built a second time to compare, its
# installed layout checked and its autopkgtest run on the package unpacked.
stage "Debian package (scripts/package.sh --check)" scripts/package.sh --check
# The Windows program: cross-built with a static Qt, every test under wine, the ZIP and the
# installer (scripts/windows.sh).
stage "Windows build and its tests under wine (scripts/windows.sh)" scripts/windows.sh

stage_summary
