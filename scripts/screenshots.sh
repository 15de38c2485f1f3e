#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Makes the README's screenshots in docs/screenshots/ under Xvfb, with a window manager so the
# pictures show the window frames and titles. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh screenshots
cmake --preset default >/dev/null
cmake --build --preset default --target chisloplet_screenshots
mkdir -p docs/screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" sh -c \
    'openbox & sleep 1; build/default/tools/chisloplet_screenshots docs/screenshots' </dev/null
