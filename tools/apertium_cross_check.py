#!/usr/bin/env python3
"""Conjugates with Apertium's Spanish generator the simple forms it knows of
the verbs of Debian's Spanish spelling dictionary, compares each with the
engine's forms of the same cell, and lists the disagreements grouped by their
likely cause, so that each group can be judged: an engine fault, or a form the
generator gets wrong or spells as before the Real Academia's 2010 spelling. A
measuring tool, not a test: the generator gives one form a cell, has no
future subjunctive and only the -ra imperfect subjunctive.

    tools/apertium_cross_check.py build/dev/tools/palomir-conjugate [--examples N] [--tsv FILE]

Needs the packages lttoolbox, apertium-fr-es, hunspell-es.
"""
import argparse
import collections
import re
import subprocess
import sys
import unicodedata

DIC = "/usr/share/hunspell/es_ES.dic"
GENERATOR = "/usr/share/apertium/apertium-fr-es/fr-es.autogen.bin"
# The generator's word classes of a verb: most are vblex; ser, haber and the modals have their own.
CLASSES = ("vblex", "vbser", "vbhaver", "vbmod")
NUMBERS = ("sg", "pl")
TENSE_NAMES = {0: "presente", 1: "imperfecto", 2: "indefinido", 3: "futuro", 4: "condicional",
               5: "subj. presente", 6: "subj. imperfecto", 8: "imperativo", 9: "gerundio", 10: "participio"}


def cells():
    """(tense, person, generator tags) for every cell the generator can give."""
    for tense, tag in ((0, "pri"), (1, "pii"), (2, "ifi"), (3, "fti"), (4, "cni"), (5, "prs"), (6, "pis")):
        for person in range(6):
            yield tense, person, f"<{tag}><p{person % 3 + 1}><{NUMBERS[person // 3]}>"
    # The engine's imperative persons: tú 1, usted 2, nosotros 3, vosotros 4, ustedes 5.
    for person, tags in ((1, "<p2><sg>"), (2, "<p3><sg>"), (3, "<p1><pl>"), (4, "<p2><pl>"), (5, "<p3><pl>")):
        yield 8, person, "<imp>" + tags
    yield 9, 0, "<ger>"
    yield 10, 0, "<pp><m><sg>"


def dictionary_verbs():
    verbs = set()
    with open(DIC, encoding="utf-8") as dic:
        next(dic)  # the entry count
        for line in dic:
            word = line.strip().partition("/")[0]
            if re.fullmatch(r"[a-zñáéíóúü]+(ar|er|ir|ír)", word):
                verbs.add(word)
    return sorted(verbs)


def generate(requests):
    """The generator's answer to each ^lemma<tags>$ request: a form, or None where it knows none."""
    run = subprocess.run(["lt-proc", "-g", GENERATOR], input="".join(f"^{r}$\n" for r in requests),
                         capture_output=True, text=True, check=True)
    answers = run.stdout.split("\n")[: len(requests)]
    return [None if not a or a[0] in "#@*" or "<" in a else a.strip() for a in answers]


def known_verbs(verbs):
    """{verb: its word class} for the verbs the generator conjugates."""
    known = {}
    for cls in CLASSES:
        ask = [v for v in verbs if v not in known]
        for verb, present in zip(ask, generate([f"{v}<{cls}><pri><p3><sg>" for v in ask])):
            if present:
                known[verb] = cls
    return known


def engine_forms(program, verbs):
    run = subprocess.run([program, "--tsv", "--any", "--stdin"], input="\n".join(verbs) + "\n",
                         capture_output=True, text=True)
    if run.returncode not in (0, 1):
        sys.exit(f"{program} failed: {run.stderr}")
    forms = {}
    for line in run.stdout.splitlines():
        verb, tense, person, form = line.split("\t")
        forms[(verb, int(tense), int(person))] = [a for a in form.split("/") if a]
    return forms


def plain(word):
    """The word without its written accents (the diaeresis stays)."""
    return unicodedata.normalize("NFC", unicodedata.normalize("NFD", word).replace("\u0301", ""))


def unchanged_stem(word):
    """The word with a stem change undone, roughly: ie to e, ue to o, i to e."""
    return re.sub(r"ie|ue|i", lambda m: {"ie": "e", "ue": "o", "i": "e"}[m.group()], plain(word))


def respelt(word):
    """The word with the spelling that keeps a consonant's sound before e and i undone."""
    for kept, sound in (("qu", "c"), ("gu", "g"), ("ce", "ze"), ("cé", "zé"), ("ci", "zi")):
        word = word.replace(kept, sound)
    return word


def accented(word):
    return plain(word) != word


def syllables(word):
    return len(re.findall(r"[aeoáéíóú]+[iuy]?|[iu]+[aeoáéó]*|[iuíú]", plain(word).replace("qu", "q").replace("gu", "g")))


def cause(theirs, ours):
    """Why the generator's form is none of the engine's forms, as far as the letters tell."""
    if not ours:
        return "the engine gives no form: an impersonal or defective verb"
    if any(o.replace("ü", "u") == theirs.replace("ü", "u") for o in ours):
        return "a diaeresis on one side only (apacigüe)"
    same_letters = [o for o in ours if plain(o) == plain(theirs)]
    if same_letters:
        if accented(theirs) and not any(accented(o) for o in same_letters):
            if syllables(theirs) == 1:
                return "an accent on a monosyllable, spelt before 2010 (guió, rió, fié)"
            return "an accent the engine does not write"
        if not accented(theirs):
            return "no accent where the engine writes one"
        return "the accent on another vowel"
    if any(respelt(theirs) == respelt(o) for o in ours):
        return "a consonant spelt as before a, o (conjugé, encabezé for conjugué, encabecé)"
    if any(unchanged_stem(theirs) == unchanged_stem(o) for o in ours):
        if any(unchanged_stem(o) == plain(o) for o in ours) and unchanged_stem(theirs) != plain(theirs):
            return "a stem change the engine does not make"
        return "no stem change where the engine makes one"
    return "other letters"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--examples", type=int, default=8)
    parser.add_argument("--tsv", help="write every disagreement here: verb, tense, person, generator, engine")
    args = parser.parse_args()

    known = known_verbs(dictionary_verbs())
    verbs = sorted(known)
    asked = [(v, t, p, f"{v}<{known[v]}>{tags}") for v in verbs for t, p, tags in cells()]
    theirs = generate([request for *_, request in asked])
    ours = engine_forms(args.program, verbs)

    compared = agreed = 0
    groups = collections.defaultdict(list)
    rows = []
    for (verb, tense, person, _), form in zip(asked, theirs):
        if form is None or (verb, tense, person) not in ours:
            continue
        compared += 1
        engine = ours[(verb, tense, person)]
        # The generator gives two forms in a few cells: each must be one of the engine's.
        strays = [f for f in form.lower().split("/") if f not in engine]
        if not strays:
            agreed += 1
            continue
        others = {f for p in range(6) if p != person for f in ours.get((verb, tense, p), [])}
        why = "the form of another person" if strays[0] in others else cause(strays[0], engine)
        groups[why].append((verb, tense, person, form, "/".join(engine)))
        rows.append(f"{verb}\t{tense}\t{person}\t{form}\t{'/'.join(engine)}")

    print(f"{len(verbs)} verbs the generator knows, {compared} cells it gives, "
          f"{agreed} agree ({100 * agreed / max(compared, 1):.2f} %), {compared - agreed} disagree")
    for name, items in sorted(groups.items(), key=lambda kv: -len(kv[1])):
        print(f"\n{name}: {len(items)} cells of {len({v for v, *_ in items})} verbs")
        by_tense = collections.Counter(TENSE_NAMES[t] for _, t, *_ in items)
        print("  " + ", ".join(f"{tense} {count}" for tense, count in by_tense.most_common()))
        print("  verbs: " + " ".join(sorted({v for v, *_ in items})))
        for verb, tense, person, form, engine in items[: args.examples]:
            print(f"  {verb} {tense} {person}: {form} | {engine or '(none)'}")
    if args.tsv:
        with open(args.tsv, "w", encoding="utf-8") as out:
            out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
