#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# How the program starts, or why it does not, checked from outside as a user meets it.
# Usage: start-up.sh PROGRAM VERSION QT_PLUGIN_DIR CASE
program=$1
version=$2
plugins=$3
case=$4
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE LC_ALL LC_MESSAGES LANGUAGE
# English unless a case asks for Russian; Qt reads the language from these variables itself, so
# no generated system locale is needed.
export LANG=C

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
stdout_lacks() { ! grep -qF -- "$1" "$out" || fail "stdout not to hold: $1"; }
stdout_is() { [ "$(cat "$out")" = "$1" ] || fail "stdout to be: $1"; }
# Whether a file holds Cyrillic letters: their UTF-8 lead bytes.
cyrillic_in() { LC_ALL=C grep -q "$(printf '[\320\321]')" "$1"; }
no_cyrillic_in() { ! cyrillic_in "$1" || fail "no Cyrillic in $1"; }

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
unreachable-display-option)
    # The display given on the command line is the one named, whatever DISPLAY says.
    for display in "" ":0"; do
        run QT_QPA_PLATFORM=xcb DISPLAY=$display -- -display :4712
        status_is 1
        stderr_lines_are 1
        stderr_has "no display could be opened: -display :4712 cannot be reached"
        stderr_lacks "DISPLAY="
    done
    ;;
russian)
    # Under a Russian locale the program's messages and Qt's own come in Russian.
    for locale in LANG=ru_RU.UTF-8 "LANG=C LC_ALL=ru_RU.UTF-8" "LANG=C LC_MESSAGES=ru_RU.UTF-8"; do
        # shellcheck disable=SC2086 # the settings are split on purpose
        run QT_QPA_PLATFORM=xcb $locale -- --help
        status_is 0
        stderr_empty
        stdout_has "Использование:"
        stdout_has "Пишет функцию на Visual Basic"
        stdout_has "--version"
        stdout_lacks "Usage:"
    done
    run QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8 -- --bogus
    status_is 2
    stdout_empty
    stderr_has "chisloplet: Неизвестный параметр «bogus»."
    stderr_has "Подробнее: «chisloplet --help»."
    run QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8 -- stray-argument
    stderr_has "chisloplet: лишний аргумент «stray-argument»"
    run QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8
    status_is 1
    stderr_lines_are 1
    stderr_has "chisloplet: не удалось открыть дисплей; запустите программу в графическом сеансе"
    run QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8 -- -display :4712
    stderr_has "chisloplet: не удалось открыть дисплей: -display :4712 недоступен"
    run QT_QPA_PLATFORM=nonsense DISPLAY=:4711 LANG=ru_RU.UTF-8
    status_is 1
    stderr_has "chisloplet: не удалось запустить оконную систему:"
    run QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8 -- --version
    stdout_is "chisloplet $version"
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
    stdout_has "Writes the Visual Basic function"
    no_cyrillic_in "$out"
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
        no_cyrillic_in "$err"
    done
    ;;
*)
    echo "unknown case $case"
    exit 2
    ;;
esac
exit $failed
