#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# When the X server goes away under the running program, the program ends with status 1: no
# signal, not even the SIGPIPE of a write to the dead connection, no core dump, and (in the
# sanitizer build) no report. Skipped (77) without Xvfb and xwininfo (scripts/deps.sh test).
program=$1
if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "needs Xvfb and xwininfo"
    exit 77
fi
scratch=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# A server of our own; it picks a free display and names it on descriptor 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
server=$!
tries=0
until [ -s "$scratch/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

# xkbcommon hands strndup key names that are not NUL-terminated, which strict string checks
# take for an overflow; the program cannot start on X11 with them.
ASAN_OPTIONS=$(printf '%s' "${ASAN_OPTIONS:-}" | sed 's/strict_string_checks=1//g')
export ASAN_OPTIONS
QT_QPA_PLATFORM=xcb "$program" >"$scratch/output" 2>&1 &
running=$!

# The main window is on the server once it has loaded its fonts and is shown.
tries=0
until xwininfo -root -tree 2>/dev/null | grep -q '("chisloplet"'; do
    tries=$((tries + 1))
    [ "$tries" -le 300 ] || { echo "the main window did not appear"; cat "$scratch/output"; exit 1; }
    sleep 0.1
done
# What a write to the display raises once it has gone, sent before it goes: the program stays.
kill -PIPE "$running"
sleep 0.2
kill -0 "$running" 2>/dev/null || { echo "SIGPIPE ended the program"; cat "$scratch/output"; exit 1; }
kill "$server"
wait "$running"
status=$?
echo "status $status"
cat "$scratch/output"
[ "$status" -eq 1 ] || exit 1
! grep -q 'Sanitizer' "$scratch/output"
