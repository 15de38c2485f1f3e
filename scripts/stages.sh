# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Sourced by scripts/test.sh: stages that each run whatever became of the ones before them, and
# one summary line that counts them.
#
#   stage NAME COMMAND [ARGUMENT...]   runs one stage and counts it as passed or failed
#   stage_summary                      prints "N passed, N failed"; fails if any stage failed
#
# A stage of several commands is a function whose commands are joined with &&: errexit does not
# act inside the condition that the stage runs its command in.

stage_passed=0
stage_failed=0
stage_failures=()

stage() {
    local name=$1
    shift
    echo "==> $name"
    if "$@"; then
        stage_passed=$((stage_passed + 1))
    else
        stage_failed=$((stage_failed + 1))
        stage_failures+=("$name")
        echo "==> $name: failed"
    fi
}

stage_summary() {
    echo
    if [[ $stage_failed -ne 0 ]]; then
        printf 'failed: %s\n' "${stage_failures[@]}"
    fi
    echo "$stage_passed passed, $stage_failed failed"
    [[ $stage_failed -eq 0 ]]
}
