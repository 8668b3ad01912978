#!/usr/bin/env python3
"""Conjugates every verb Debian's Spanish dictionary knows and lists the
simple forms the dictionary rejects, grouped by tense and person and by the
verb's ending, so that each group can be judged: an engine fault, or a form
the dictionary lacks. A measuring tool, not a test: the dictionary has no
enclitic forms and lacks some rare tenses.

    tools/dictionary_cross_check.py build/dev/tools/palomir-conjugate [--examples N] [--tsv FILE]

Needs the packages hunspell and hunspell-es.
"""
import argparse
import collections
import re
import subprocess
import sys

DIC = "/usr/share/hunspell/es_ES.dic"
# Affix flags that conjugate an entry in the es_ES dictionary.
VERB_FLAGS = set("REIX")
SIMPLE_TENSES = range(0, 11)
TENSE_NAMES = ["presente", "imperfecto", "indefinido", "futuro", "condicional", "subj. presente",
               "subj. imperfecto", "subj. futuro", "imperativo", "gerundio", "participio"]


def dictionary_verbs():
    verbs = set()
    with open(DIC, encoding="utf-8") as dic:
        next(dic)  # the entry count
        for line in dic:
            word, _, flags = line.strip().partition("/")
            if re.search(r"(ar|er|ir|ír)$", word) and VERB_FLAGS & set(flags.split()[0] if flags else ""):
                verbs.add(word)
    return sorted(verbs)


def conjugate(program, verbs):
    run = subprocess.run([program, "--tsv", "--any", "--stdin"], input="\n".join(verbs) + "\n",
                         capture_output=True, text=True)
    if run.returncode not in (0, 1):
        sys.exit(f"{program} failed: {run.stderr}")
    for line in run.stdout.splitlines():
        verb, tense, person, forms = line.split("\t")
        yield verb, int(tense), int(person), forms


def rejected_words(words):
    run = subprocess.run(["hunspell", "-d", "es_ES", "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True)
    return set(run.stdout.split())


def ending(verb):
    for tail in ("uir", "güir", "guir", "quir", "eír", "oír", "ír", "iar", "uar", "car", "gar", "zar", "cer", "cir",
                 "ger", "gir", "ñir", "llir", "eer", "aer", "ar", "er", "ir"):
        if verb.endswith(tail):
            return "-" + tail
    return "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--examples", type=int, default=6)
    parser.add_argument("--tsv", help="write every rejected cell here: verb, tense, person, form")
    args = parser.parse_args()

    verbs = dictionary_verbs()
    cells = [(v, t, p, f) for v, t, p, f in conjugate(args.program, verbs) if t in SIMPLE_TENSES and f]
    words = sorted({w for *_, f in cells for alternative in f.split("/") for w in alternative.split(" ")})
    rejected = rejected_words(words)

    by_cell = collections.defaultdict(list)
    by_ending = collections.Counter()
    bad_verbs = set()
    rows = []
    for verb, tense, person, forms in cells:
        bad = [a for a in forms.split("/") if a in rejected]
        if not bad:
            continue
        by_cell[(tense, person if tense not in (9, 10) else 0)].append((verb, "/".join(bad)))
        by_ending[ending(verb)] += 1
        bad_verbs.add(verb)
        rows.append(f"{verb}\t{tense}\t{person}\t{'/'.join(bad)}")

    print(f"{len(verbs)} dictionary verbs, {len(cells)} simple cells, {len(words)} distinct words")
    print(f"rejected: {len(rows)} cells of {len(bad_verbs)} verbs")
    print("\nby tense and person:")
    for (tense, person), items in sorted(by_cell.items(), key=lambda kv: -len(kv[1])):
        examples = ", ".join(f"{v}: {f}" for v, f in items[: args.examples])
        print(f"  {TENSE_NAMES[tense]:>16} {person}: {len(items):6}  {examples}")
    print("\nby ending of the verb:")
    for tail, count in by_ending.most_common():
        print(f"  {tail:>6}: {count}")
    if args.tsv:
        with open(args.tsv, "w", encoding="utf-8") as out:
            out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
