#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# scripts/stages.sh as scripts/test.sh uses it, with stages that pass and fail: every stage runs,
# the last line counts them, and the status is a failure exactly when one failed.
# Usage: stage-summary.sh SOURCE_DIR
set -euo pipefail
stages=$1/scripts/stages.sh
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0
# check NAME EXPECTED_STATUS EXPECTED_LAST_LINE SCRIPT: runs SCRIPT with the stages sourced, under
# errexit as in scripts/test.sh.
check() {
    local status=0
    bash -c "set -euo pipefail; source '$stages'; $4" >"$out" 2>&1 || status=$?
    local last
    last=$(tail -n 1 "$out")
    if [[ $status -ne $2 || $last != "$3" ]]; then
        echo "$1: status $status, last line '$last'; expected status $2, '$3'"
        sed 's/^/  /' "$out"
        failed=1
    fi
}
# shellcheck disable=SC2317 # run by the stage, through its name
two_steps() { echo "first" && false && echo "never"; }
export -f two_steps
check "all pass" 0 "2 passed, 0 failed" 'stage one true; stage two true; stage_summary'
check "a failure in the middle" 1 "2 passed, 1 failed" \
    'stage one true; stage two false; stage three true; stage_summary'
check "a failing stage of several commands" 1 "0 passed, 1 failed" \
    'stage steps two_steps; stage_summary'
! grep -q never "$out" || { echo "a stage went on past its failed command"; failed=1; }
check "all fail" 1 "0 passed, 2 failed" 'stage one false; stage two false; stage_summary'
check "a failed stage is named" 1 "1 passed, 1 failed" \
    'stage "the good one" true; stage "the bad one" false; stage_summary'
grep -qx 'failed: the bad one' "$out" || { echo "the failed stage is not named"; failed=1; }
# The real script ends with the summary.
[[ $(grep -c '^stage_summary$' "$1/scripts/test.sh") -eq 1 && $(tail -n 1 "$1/scripts/test.sh") == stage_summary ]] ||
    { echo "scripts/test.sh does not end with stage_summary"; failed=1; }
exit $failed
