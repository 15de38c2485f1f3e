#!/usr/bin/env bash
# Builds everything and runs every test, headless. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
cmake --preset default
cmake --build --preset default
ctest --preset default

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then a fuzz run
# bounded by count and time (seeds in fuzz/corpus; new finds go to a scratch folder).
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT
build/asan/fuzz/fuzz_composition -runs=20000 -max_total_time=60 -print_final_stats=1 \
    "$fuzz_scratch" fuzz/corpus
