#!/usr/bin/env bash
# Builds the optimised program and packs it: a .deb in build/release/ on Debian.
# Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh package
cmake --workflow --preset package
