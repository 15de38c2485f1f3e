#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Builds the optimised program and the benchmarks, runs them all and prints Markdown tables,
# then one table of every ratio that has a goal, all measured in this run.
# Usage: bench/run.sh [ROUNDS]   (start-up rounds per program, default 31)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-31}
scripts/deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench/bench
# The program's floor first: its ratios are to the main window's widgets made plainly.
programs=(plain="$bin/plain_window_probe" chisloplet="$bin/chisloplet_probe"
    bare="$bin/bare_window_probe" text="$bin/text_window_probe")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# One benchmark offscreen, then under Xvfb, each table set under its own heading.
on_both_platforms() {
    echo "## $1, offscreen platform"
    QT_QPA_PLATFORM=offscreen "${@:2}" 2>/dev/null
    echo
    echo "## $1, X11 (Xvfb, no window manager)"
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "${@:2}" 2>/dev/null
}

# The start-up ratios of the program to its floor, as goal lines.
startup_goals() {
    sed -n "s|^Ratio chisloplet / plain: start-up \([0-9.]*\), peak RSS \([0-9.]*\)|\
goal: start-up to the first paint / plain widgets ($1) \| \1 \| 1.05\n\
goal: peak RSS / plain widgets ($1) \| \2 \| 1.05|p"
}

# The undo history's goal from its table: bytes per step flat from 100 to 10,000 pieces.
history_goals() {
    awk -F'|' '
        { print }
        $2 ~ /^ *100 *$/ { first = $5 + 0 }
        $2 ~ /^ *10000 *$/ { last = $5 + 0 }
        END {
            printf "goal: undo history, bytes per step at 10,000 / at 100 pieces | %.3f | 1.10\n", last / first
        }'
}

# Undo and redo against the same step made in plain widgets, at the largest composition of the
# table; the ratios to the bare line edit stay in the table beside them.
undo_goals() {
    awk -F'|' '
        { print }
        $2 ~ /^ *[0-9]+ *$/ { pieces = $2 + 0; undo = $11 + 0; redo = $12 + 0 }
        END {
            printf "goal: undo at %d pieces / the same step in plain widgets (offscreen) | %.3f | 1.20\n", pieces, undo
            printf "goal: redo at %d pieces / the same step in plain widgets (offscreen) | %.3f | 1.20\n", pieces, redo
        }'
}

benchmarks() {
    echo "## Machine"
    echo
    echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, $(uname -sr), Qt $(pkg-config --modversion Qt6Core)"
    echo
    echo "## Start-up, offscreen platform"
    echo
    startup=$(QT_QPA_PLATFORM=offscreen "$bin/startup_runner" "$rounds" "${programs[@]}" 2>/dev/null)
    echo "$startup"
    startup_goals offscreen <<<"$startup"
    echo
    echo "## Start-up, X11 (Xvfb, no window manager)"
    echo
    startup=$(xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
        "$bin/startup_runner" "$rounds" "${programs[@]}" 2>/dev/null)
    echo "$startup"
    startup_goals X11 <<<"$startup"
    echo
    echo "## Composition cost"
    echo
    "$bin/bench_composition"
    echo
    echo "## Undo history"
    echo
    "$bin/bench_history" 2>/dev/null | history_goals
    echo
    QT_QPA_PLATFORM=offscreen "$bin/bench_windowmemory" 2>/dev/null
    echo
    echo "## Undo and redo, offscreen platform"
    echo
    QT_QPA_PLATFORM=offscreen "$bin/bench_undo" 2>/dev/null | undo_goals
    echo
    echo "## Generate, offscreen platform"
    echo
    QT_QPA_PLATFORM=offscreen "$bin/bench_generate" 2>/dev/null
    echo
    on_both_platforms "Huge texts" "$bin/bench_hugetext" 10000 5 64000 7 1048576 3
    echo
    on_both_platforms "The code box" "$bin/bench_codebox"
}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Every ratio that has a goal comes as a line "goal: WHAT | RATIO | GOAL", gathered at the end.
benchmarks | tee "$log" | grep -v '^goal: '
echo
echo "## Goals"
echo
echo "| Measured | Ratio | Goal (at most) | Met |"
echo "|---|---:|---:|---|"
sed -n 's/^goal: //p' "$log" | while IFS='|' read -r what ratio goal; do
    met=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (r <= g) ? "yes" : "no" }')
    echo "| ${what% } | ${ratio// /} | ${goal// /} | $met |"
done
