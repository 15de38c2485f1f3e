#!/usr/bin/env bash
# Builds everything and runs every test, headless. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
cmake --preset default
cmake --build --preset default
ctest --preset default
# The window tests once more under a real X server of their own.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build/default --output-on-failure --no-tests=error -L gui </dev/null
scripts/check-install.sh build/default
