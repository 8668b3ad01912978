#!/usr/bin/env bash
# With no display, palomir says so in one line, with the way to run it, and
# exits non-zero instead of letting Qt abort.
set -uo pipefail
program="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stderr=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
[[ $status -ne 0 ]] || fail "exit status 0 without a display"
[[ $status -lt 128 ]] || fail "killed by signal $((status - 128))"
[[ $(printf '%s\n' "$stderr" | wc -l) -eq 1 ]] || fail "not one line: '$stderr'"
[[ "$stderr" == *"xvfb-run -a $program"* ]] || fail "no xvfb-run command: '$stderr'"

exit $((failures > 0))
