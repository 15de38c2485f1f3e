#!/usr/bin/env bash
# Builds everything and runs every test, headless. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
cmake --preset default
cmake --build --preset default
ctest --preset default
scripts/check-install.sh build/default
