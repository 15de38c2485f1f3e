#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Runs a test under the openbox window manager, on an X server of its own so that no other
# test meets the window manager. Skipped (77) outside the X11 run or without Xvfb and openbox
# (scripts/deps.sh test).
set -euo pipefail
if [[ ${1:-} == --inside ]]; then
    shift
    # Openbox takes the screen early in its start but drops a window mapped before it has
    # gone through the windows already there: the test starts once openbox says it runs
    # (its --startup command), at most 20 s later on a busy machine.
    flags=$(mktemp -d)
    openbox --startup "touch $flags/started" >/dev/null 2>&1 &
    wm=$!
    trap 'kill $wm 2>/dev/null || true; rm -rf "$flags"' EXIT
    for _ in $(seq 200); do
        [[ -e $flags/started ]] && break
        sleep 0.1
    done
    if [[ ! -e $flags/started ]]; then
        echo "openbox did not start within 20 s"
        exit 1
    fi
    "$@"
    exit
fi
if [[ ${QT_QPA_PLATFORM:-} != xcb ]] || ! command -v xvfb-run >/dev/null ||
    ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
    echo "needs the X11 run (QT_QPA_PLATFORM=xcb), xvfb-run, openbox and xprop"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$@"
