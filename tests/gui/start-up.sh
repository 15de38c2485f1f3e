#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# How the program starts, or why it does not, checked from outside as a user meets it.
# Usage: start-up.sh PROGRAM VERSION QT_PLUGIN_DIR CASE
program=$1
version=$2
plugins=$3
case=$4
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# run [NAME=VALUE ...] [-- ARGUMENT ...]: the program with that environment and those arguments.
run() {
    settings=
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        settings="$settings $1"
        shift
    done
    [ $# -gt 0 ] && shift
    # No display can be opened here: a program that tried to open its window would fail.
    # shellcheck disable=SC2086 # each setting is one word
    timeout 20 env $settings "$program" "$@" >"$out" 2>"$err" </dev/null
    status=$?
    echo "$case: status $status"
    sed 's/^/  stdout: /' "$out"
    sed 's/^/  stderr: /' "$err"
}
# Each check reports what it expected and marks the case failed; the case runs on.
failed=0
fail() {
    echo "$case: expected $1"
    failed=1
}
status_is() { [ "$status" -eq "$1" ] || fail "status $1"; }
stderr_lines_are() { [ "$(wc -l <"$err")" -eq "$1" ] || fail "$1 line(s) on stderr"; }
stderr_empty() { [ ! -s "$err" ] || fail "nothing on stderr"; }
stdout_empty() { [ ! -s "$out" ] || fail "nothing on stdout"; }
stderr_has() { grep -qF -- "$1" "$err" || fail "stderr to hold: $1"; }
stderr_lacks() { ! grep -qF -- "$1" "$err" || fail "stderr not to hold: $1"; }
stdout_has() { grep -qF -- "$1" "$out" || fail "stdout to hold: $1"; }
stdout_is() { [ "$(cat "$out")" = "$1" ] || fail "stdout to be: $1"; }

case $case in
no-display)
    run QT_QPA_PLATFORM=xcb
    status_is 1
    stderr_lines_are 1
    stderr_has "no display could be opened; start it on a desktop, or set DISPLAY or WAYLAND_DISPLAY"
    ;;
unreachable-display)
    run QT_QPA_PLATFORM=xcb DISPLAY=:4711
    status_is 1
    stderr_lines_are 1
    stderr_has "no display could be opened: DISPLAY=:4711 cannot be reached"
    ;;
unknown-plugin)
    # A display is set; the cause is the plugin, and the toolkit's message names it.
    run QT_QPA_PLATFORM=nonsense DISPLAY=:4711
    status_is 1
    stderr_lacks "no display"
    stderr_has 'plugin "nonsense"'
    stderr_has "Available platform plugins are:"
    ;;
unknown-plugin-option)
    run DISPLAY=:4711 -- -platform nonsense
    status_is 1
    stderr_lacks "no display"
    stderr_has 'plugin "nonsense"'
    ;;
wayland-only)
    # A Wayland session without XWayland: the toolkit tries its Wayland plugin first.
    run XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=chisloplet-test-no-such-socket
    status_is 1
    if ls "$plugins"/platforms/libqwayland-* >/dev/null 2>&1; then
        stderr_has "no display could be opened: WAYLAND_DISPLAY=chisloplet-test-no-such-socket cannot be reached"
    else
        stderr_lacks "no display"
        stderr_has 'plugin "wayland"'
    fi
    ;;
help)
    run QT_QPA_PLATFORM=xcb -- --help
    status_is 0
    stderr_empty
    stdout_has "Usage:"
    stdout_has "--version"
    stdout_has "-platform"
    ;;
version)
    for option in --version -v "-platform offscreen --version" "--style=fusion -v"; do
        # shellcheck disable=SC2086 # the option lists are split on purpose
        run QT_QPA_PLATFORM=xcb -- $option
        status_is 0
        stderr_empty
        stdout_is "chisloplet $version"
    done
    ;;
usage-error)
    for argument in --bogus -x stray-argument "-platform"; do
        run QT_QPA_PLATFORM=xcb -- "$argument"
        status_is 2
        stdout_empty
        stderr_has "chisloplet: "
        stderr_has "Try 'chisloplet --help'"
    done
    ;;
*)
    echo "unknown case $case"
    exit 2
    ;;
esac
exit $failed
