#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Starts a session bus and the accessibility bus, runs the program with Qt's accessibility
# bridge on, and reads it as a screen reader does (atspi-check.py). Skipped (77) without an X
# server or without the buses and the reader (scripts/deps.sh test).
set -euo pipefail
program=$1
launcher=/usr/libexec/at-spi-bus-launcher
if [[ ${QT_QPA_PLATFORM:-} != xcb || -z ${DISPLAY:-} ]] || ! command -v dbus-run-session >/dev/null ||
    [[ ! -x $launcher ]] || ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "needs an X server (QT_QPA_PLATFORM=xcb), dbus, at-spi2-core and python3-gi with Atspi"
    exit 77
fi
if [[ ${1:-} != --inside ]]; then
    exec dbus-run-session -- "$0" --inside "$program"
fi
program=$2
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
# What the program says is shown only when the check fails, with whether it still ran.
program_log=$(mktemp)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$program_log" 2>&1 &
program_pid=$!
trap 'kill $program_pid $launcher_pid 2>/dev/null; rm -f "$program_log"' EXIT
if ! /usr/bin/python3 "$(dirname "$0")/atspi-check.py"; then
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "the program was still running; what it wrote:"
    else
        wait "$program_pid" && status=0 || status=$?
        echo "the program had ended with status $status; what it wrote:"
    fi
    cat "$program_log"
    exit 1
fi
