#!/usr/bin/env bash
# Drives palomir-conjugate as a teacher or a script would.
set -uo pipefail
tool="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_status() {  # expected-status description command...
  local expected=$1 what=$2; shift 2
  "$@" >/dev/null 2>&1
  local status=$?
  [[ $status -eq $expected ]] || fail "$what: exit $status, expected $expected"
}

expect_status 2 "no verb" "$tool"
expect_status 2 "bad option" "$tool" --frobnicate hablar
expect_status 2 "verbs and --stdin" "$tool" --stdin hablar </dev/null
expect_status 0 "help" "$tool" --help
expect_status 0 "a verb after --" "$tool" --tsv -- -ar

[[ $("$tool" 2>&1 >/dev/null | wc -l) -eq 1 ]] || fail "usage is not one line"

lines=$("$tool" --tsv hablar tener pensar | wc -l)
[[ $lines -eq 396 ]] || fail "three verbs give $lines lines, expected 396"

line=$("$tool" --tsv " Hablar" | awk -F'\t' '$2 == 0 && $3 == 4')
[[ "$line" == $' Hablar\t0\t4\thabláis' ]] || fail "tsv line: '$line'"

empty=$("$tool" --tsv hablar | awk -F'\t' '$2 == 8 && $3 == 0 { print NF }')
[[ "$empty" == 4 ]] || fail "an empty form is not an empty fourth field"

# Odd input never crashes; invalid UTF-8 is reported with its line number and skipped.
long=$(head -c 200000 /dev/zero | tr '\0' 'a')
input=$(printf '\n   \n12345\nhablar\n\xff\xfe\n%sar\n\xc3\x28\nse\n' "$long")
out=$(printf '%s' "$input" | "$tool" --tsv --stdin 2>/tmp/palomir-cli-stderr.$$)
status=$?
[[ $status -eq 1 ]] || fail "invalid UTF-8 in the input: exit $status, expected 1"
grep -q "line 5" /tmp/palomir-cli-stderr.$$ || fail "line 5 not reported"
grep -q "line 7" /tmp/palomir-cli-stderr.$$ || fail "line 7 not reported"
[[ $(wc -l </tmp/palomir-cli-stderr.$$) -eq 2 ]] || fail "more than the two bad lines reported"
rm -f /tmp/palomir-cli-stderr.$$
[[ $(printf '%s\n' "$out" | wc -l) -eq $((6 * 132)) ]] || fail "six good lines should give $((6 * 132)) lines"

"$tool" tener >/dev/null || fail "the readable table fails"

exit $((failures > 0))
