#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Makes the README's screenshots in docs/screenshots/ under Xvfb, with a window manager so the
# pictures show the window frames and titles. Installs missing Debian packages first.
# Usage: scripts/screenshots.sh [FOLDER] (docs/screenshots unless named)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh screenshots
cmake --preset default >/dev/null
cmake --build --preset default --target chisloplet_screenshots
mkdir -p "${1:-docs/screenshots}"
# The window manager is up once it names itself on the root window; at most 10 s for that.
# shellcheck disable=SC2016 # the inner shell expands its own variables
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" sh -euc '
    openbox &
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || { echo "openbox did not start" >&2; exit 1; }
        sleep 0.1
    done
    build/default/tools/chisloplet_screenshots "$1"' sh "${1:-docs/screenshots}" </dev/null
