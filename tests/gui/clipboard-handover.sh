#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# The copied code outlives the program on X11 when a clipboard manager runs: the helper copies
# the code and closes the result window; the clipboard is read after it has ended. Skipped
# (77) without an X server or without the manager and the X tools (scripts/deps.sh test).
set -euo pipefail
helper=$1
if [[ ${QT_QPA_PLATFORM:-} != xcb || -z ${DISPLAY:-} ]] || ! command -v parcellite >/dev/null ||
    ! command -v xclip >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "needs an X server (QT_QPA_PLATFORM=xcb), parcellite, xclip and xwininfo"
    exit 77
fi
scratch=$(mktemp -d)
manager=
cleanup() {
    [[ -n $manager ]] && kill "$manager" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
# In a home of its own: no history of the user's, and no other instance to hand over to (it
# finds one through its files in the home, even one on another display).
HOME=$scratch parcellite -n >"$scratch/manager.log" 2>&1 &
manager=$!
# It watches the clipboard once its windows are up; give it at most 10 s for that.
for _ in $(seq 100); do
    xwininfo -root -tree | grep -q '("parcellite" "Parcellite")' && break
    sleep 0.1
done
if ! xwininfo -root -tree | grep -q '("parcellite" "Parcellite")'; then
    echo "the clipboard manager did not start:"
    cat "$scratch/manager.log"
    exit 1
fi
"$helper" "$scratch/copied.txt"
# The manager takes the clipboard over once the program's ownership ends; give it a moment.
for _ in 1 2 3 4 5 6 7 8 9 10; do
    xclip -o -selection clipboard -t UTF8_STRING >"$scratch/after.txt" 2>/dev/null && break
    sleep 0.3
done
if ! cmp -s "$scratch/copied.txt" "$scratch/after.txt"; then
    echo "the clipboard after the end does not hold the copied code:"
    head -c 200 "$scratch/after.txt"
    exit 1
fi
echo "the clipboard kept $(wc -c <"$scratch/after.txt") bytes of code after the end"
