#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Builds the optimised program and the benchmarks, runs them all and prints Markdown tables.
# Usage: bench/run.sh [ROUNDS]   (start-up rounds per program, default 31)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-31}
scripts/deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench/bench
programs=(bare="$bin/bare_window_probe" text="$bin/text_window_probe" chisloplet="$bin/chisloplet_probe")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# One benchmark offscreen, then under Xvfb, each table set under its own heading.
on_both_platforms() {
    echo "## $1, offscreen platform"
    QT_QPA_PLATFORM=offscreen "$2" 2>/dev/null
    echo
    echo "## $1, X11 (Xvfb, no window manager)"
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$2" 2>/dev/null
}

echo "## Machine"
echo
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, $(uname -sr), Qt $(pkg-config --modversion Qt6Core)"
echo
echo "## Start-up, offscreen platform"
echo
QT_QPA_PLATFORM=offscreen "$bin/startup_runner" "$rounds" "${programs[@]}" 2>/dev/null
echo
echo "## Start-up, X11 (Xvfb, no window manager)"
echo
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    "$bin/startup_runner" "$rounds" "${programs[@]}" 2>/dev/null
echo
echo "## Composition cost"
echo
"$bin/bench_composition"
echo
echo "## Generate, offscreen platform"
echo
QT_QPA_PLATFORM=offscreen "$bin/bench_generate" 2>/dev/null
echo
on_both_platforms "Huge texts" "$bin/bench_hugetext"
echo
on_both_platforms "The code box" "$bin/bench_codebox"
