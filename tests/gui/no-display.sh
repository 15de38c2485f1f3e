#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Without a display the program says so in one line and exits with status 1.
program=$1
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1 >/dev/null)
status=$?
echo "status $status, stderr: $errors"
[ "$status" -eq 1 ] || exit 1
[ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] || exit 1
printf '%s\n' "$errors" | grep -q 'no display could be opened' || exit 1
