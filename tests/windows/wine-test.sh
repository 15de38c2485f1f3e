#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Runs one Windows test program under wine for ctest. Wine hands a Windows program none of the
# QT_ variables but hands WINEQT_NAME on as QT_NAME, so the variables go over under that name.
# Without a console QtTest writes its log with OutputDebugString, so the log goes through a file.
# Usage: wine-test.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
program=$1
shift

windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

while IFS='=' read -r name value; do
    case $name in
    QT_QPA_FONTDIR) export "WINE$name=$(windows_path "$value")" ;;
    QT_*) export "WINE$name=$value" ;;
    esac
done < <(env)
export WINEDEBUG=${WINEDEBUG:--all}

log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
status=0
wine "$program" "$@" -o "$(windows_path "$log"),txt" </dev/null || status=$?
cat "$log"
exit "$status"
