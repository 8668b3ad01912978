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
expect_status 0 "version" "$tool" --version
[[ $("$tool" --version) =~ ^palomir-conjugate\ [0-9]+\.[0-9]+(\.[0-9]+)?$ ]] || fail "version: '$("$tool" --version)'"
expect_status 0 "a word after --" "$tool" --any --tsv -- -ar
expect_status 2 "--analyse without a form" "$tool" --analyse
expect_status 2 "--analyse and verbs" "$tool" --analyse fui hablar

[[ $("$tool" 2>&1 >/dev/null | wc -l) -eq 1 ]] || fail "usage is not one line"

lines=$("$tool" --tsv hablar tener pensar | wc -l)
[[ $lines -eq 414 ]] || fail "three verbs give $lines lines, expected 414"

line=$("$tool" --tsv " Hablar" | awk -F'\t' '$2 == 0 && $3 == 4')
[[ "$line" == $' Hablar\t0\t4\thabláis' ]] || fail "tsv line: '$line'"

empty=$("$tool" --tsv hablar | awk -F'\t' '$2 == 8 && $3 == 0 { print NF }')
[[ "$empty" == 4 ]] || fail "an empty form is not an empty fourth field"

# Odd input never crashes; invalid UTF-8 is reported with its line number and skipped.
long=$(head -c 200000 /dev/zero | tr '\0' 'a')
input=$(printf '\n   \n12345\nhablar\n\xff\xfe\n%sar\n\xc3\x28\nse\n' "$long")
out=$(printf '%s' "$input" | "$tool" --any --tsv --stdin 2>/tmp/palomir-cli-stderr.$$)
status=$?
[[ $status -eq 1 ]] || fail "invalid UTF-8 in the input: exit $status, expected 1"
grep -q "line 5" /tmp/palomir-cli-stderr.$$ || fail "line 5 not reported"
grep -q "line 7" /tmp/palomir-cli-stderr.$$ || fail "line 7 not reported"
[[ $(wc -l </tmp/palomir-cli-stderr.$$) -eq 2 ]] || fail "more than the two bad lines reported"
rm -f /tmp/palomir-cli-stderr.$$
[[ $(printf '%s\n' "$out" | wc -l) -eq $((6 * 138)) ]] || fail "six good lines should give $((6 * 138)) lines"

"$tool" tener >/dev/null || fail "the readable table fails"

# Varieties: the numbers of the six persons stay; vos is 6, vosotros left out.
persons=$("$tool" --tsv --variety voseo tener | awk -F'\t' '$2 == 0 { printf "%s ", $3 }')
[[ "$persons" == "0 6 2 3 5 " ]] || fail "voseo persons: '$persons'"
line=$("$tool" --tsv --variety voseo tener | awk -F'\t' '$2 == 8 && $3 == 6')
[[ "$line" == $'tener\t8\t6\ttené' ]] || fail "vos imperative line: '$line'"
# The negative imperative, tense 22: "no" written with the form; vos's accepted form after tú's.
line=$("$tool" --tsv lavarse | awk -F'\t' '$2 == 22 && $3 == 1')
[[ "$line" == $'lavarse\t22\t1\tno te laves' ]] || fail "negative imperative line: '$line'"
line=$("$tool" --tsv --variety voseo tener | awk -F'\t' '$2 == 22 && $3 == 6')
[[ "$line" == $'tener\t22\t6\tno tengas/no tengás' ]] || fail "vos negative imperative line: '$line'"
persons=$("$tool" --tsv --variety amerique tener | awk -F'\t' '$2 == 0 { printf "%s ", $3 }')
[[ "$persons" == "0 1 2 3 5 " ]] || fail "amerique persons: '$persons'"
cmp -s <("$tool" --tsv --variety espagne tener) <("$tool" --tsv tener) || fail "espagne is not the default"
expect_status 2 "unknown variety" "$tool" --variety mexico tener
[[ $("$tool" --why tener 0 6 | head -1) == "tenés" ]] || fail "--why with person 6 is not vos"

# A word that is not a known verb: one line on stderr, the others conjugated, exit 1.
expect_status 1 "not a verb" "$tool" xyzzy
expect_status 0 "not a verb, --any" "$tool" --any xyzzy
expect_status 0 "a pronominal verb" "$tool" --tsv lavarse
err=$("$tool" pensr 2>&1 >/dev/null)
[[ "$err" == "palomir-conjugate: « pensr » n'est pas un verbe connu ; suggestions : pensar"* ]] ||
  fail "unknown verb line: '$err'"
[[ $(printf '%s\n' "$err" | wc -l) -eq 1 ]] || fail "the unknown verb takes more than one line"
lines=$("$tool" --tsv hablar xyzzy tener 2>/dev/null | wc -l)
[[ $lines -eq 276 ]] || fail "two verbs among three give $lines lines, expected 276"
lines=$(printf 'hablar\nxyzzy\ntener\n' | "$tool" --tsv --stdin --any | wc -l)
[[ $lines -eq 414 ]] || fail "--any --stdin gives $lines lines, expected 414"
expect_status 1 "not a verb from --stdin" sh -c "echo xyzzy | '$tool' --tsv --stdin"

# Without a dictionary it says so and conjugates anyway.
err=$(PALOMIR_DICTIONARY=/nonexistent/es_ES "$tool" --tsv xyzzy 2>&1 >/dev/null)
status=$?
[[ $status -eq 0 ]] || fail "without a dictionary: exit $status, expected 0"
[[ "$err" == *"dictionnaire espagnol introuvable (/nonexistent/es_ES.aff)"* ]] || fail "missing dictionary line: '$err'"

# Forms back to their verbs.
line=$("$tool" --analyse fui)
[[ "$line" == "fui : ir et ser, passé simple, 1re personne du singulier" ]] || fail "analysis of fui: '$line'"
line=$("$tool" --analyse tenés)
[[ "$line" == "tenés : tener, présent de l'indicatif, vos (2e personne du singulier)" ]] || fail "analysis of tenés: '$line'"
expect_status 0 "a compound form" "$tool" --analyse "hubiéramos hablado"
expect_status 1 "no form of a verb" "$tool" --analyse xyzzy
expect_status 1 "one form of two not found" "$tool" --analyse fui --analyse xyzzy
expect_status 1 "a form not valid UTF-8" "$tool" --analyse $'\xff'

# What a verb means, from Apertium's French–Spanish pair.
out=$("$tool" --meaning tener --meaning aguardar --meaning lavarse)
[[ "$out" == $'tener : avoir\naguardar : attendre, espérer\nlavarse : laver (sens de lavar)' ]] ||
  fail "meanings: '$out'"
err=$("$tool" --meaning xyzzy --meaning ir 2>&1 >/dev/null)
status=$?
[[ $status -eq 1 ]] || fail "a verb without meaning: exit $status, expected 1"
[[ "$err" == "palomir-conjugate: « xyzzy » : pas de traduction française connue" ]] || fail "no meaning line: '$err'"
[[ $("$tool" --meaning xyzzy --meaning ir 2>/dev/null) == "ir : aller" ]] || fail "the known verb after an unknown one"
expect_status 2 "--meaning without a verb" "$tool" --meaning
expect_status 2 "--meaning and verbs" "$tool" --meaning tener hablar
err=$(PALOMIR_APERTIUM_FR_ES=/nonexistent "$tool" --meaning tener 2>&1 >/dev/null)
status=$?
[[ $status -eq 1 ]] || fail "without the pair: exit $status, expected 1"
[[ "$err" == *"traductions françaises introuvables (/nonexistent/es-fr.autobil.bin) : installe le paquet apertium-fr-es" ]] ||
  fail "missing pair line: '$err'"

# The French a translation drill shows for a cell.
theme() { "$tool" --theme "$@" 2>&1; }
[[ $(theme tener 1 3) == "nous avions (avoir)" ]] || fail "theme tener 1 3: '$(theme tener 1 3)'"
[[ $(theme tener 11 1) == "tu as eu (avoir)" ]] || fail "theme tener 11 1: '$(theme tener 11 1)'"
[[ $(theme tener 5 2) == "qu'il ait (avoir)" ]] || fail "theme tener 5 2: '$(theme tener 5 2)'"
[[ $(theme tener 8 2) == "ayez (avoir, vouvoiement)" ]] || fail "theme tener 8 2: '$(theme tener 8 2)'"
[[ $(theme ir 11 3) == "nous sommes allés (aller)" ]] || fail "theme ir 11 3: '$(theme ir 11 3)'"
[[ $(theme tener 6 0) == "(pas d'équivalent courant en français : Pretérito imperfecto del Subjuntivo)" ]] ||
  fail "theme tener 6 0: '$(theme tener 6 0)'"
[[ $(theme poder 8 1) == "(pas de forme française pour ce verbe : Imperativo)" ]] ||
  fail "theme poder 8 1: '$(theme poder 8 1)'"
expect_status 1 "theme of a verb without meaning" "$tool" --theme xyzzy 0 0
expect_status 1 "theme of a pronominal verb told through its plain verb" "$tool" --theme lavarse 0 0
expect_status 2 "theme with a person out of range" "$tool" --theme tener 0 6
expect_status 2 "theme and why" "$tool" --theme tener 0 0 --why tener 0 0

# What the drill would say, as a WAV file: 16-bit mono PCM at 22,050 Hz.
scratch=$(mktemp -d)
"$tool" --say "hubiéramos dicho" --wav "$scratch/form.wav" || fail "--say: exit $?"
[[ $(head -c 4 "$scratch/form.wav") == RIFF && $(tail -c +9 "$scratch/form.wav" | head -c 8) == "WAVEfmt " ]] ||
  fail "--say: not a RIFF WAVE file"
[[ $(file -b "$scratch/form.wav") == *"WAVE audio, Microsoft PCM, 16 bit, mono 22050 Hz"* ]] ||
  fail "--say: $(file -b "$scratch/form.wav")"
size=$(stat -c %s "$scratch/form.wav")
# Two words last between 0.3 s and 3 s.
((size > 44 + 2 * 22050 * 3 / 10 && size < 44 + 2 * 22050 * 3)) || fail "--say: $size bytes"
"$tool" --say "hablara/hablase" --voice es-419 --slow --wav "$scratch/alternatives.wav" ||
  fail "--say, Latin America, slow: exit $?"
(($(stat -c %s "$scratch/alternatives.wav") > size)) || fail "two alternatives, slowly, are not longer"
expect_status 2 "--say without --wav" "$tool" --say hablo
expect_status 2 "--wav without --say" "$tool" --wav "$scratch/x.wav"
expect_status 2 "an unknown voice" "$tool" --say hablo --voice fr --wav "$scratch/x.wav"
expect_status 2 "--say and a verb" "$tool" --say hablo --wav "$scratch/x.wav" hablar
expect_status 1 "nothing to say" "$tool" --say " — " --wav "$scratch/x.wav"
err=$("$tool" --say hablo --wav "$scratch/missing/x.wav" 2>&1 >/dev/null)
status=$?
[[ $status -eq 1 ]] || fail "unwritable WAV file: exit $status, expected 1"
[[ "$err" == "palomir-conjugate: « $scratch/missing/x.wav » n'a pas pu être écrit"* ]] || fail "unwritable: '$err'"
err=$(ESPEAK_DATA_PATH="$scratch" "$tool" --say hablo --wav "$scratch/x.wav" 2>&1 >/dev/null)
status=$?
[[ $status -eq 1 ]] || fail "no voice data: exit $status, expected 1"
[[ "$err" == *"synthèse vocale (espeak-ng) introuvables : installe le paquet espeak-ng-data" ]] || fail "no data: '$err'"
[[ ! -e "$scratch/x.wav" ]] || fail "a WAV file written without a voice"
rm -rf "$scratch"

exit $((failures > 0))
