#include "palomir/drill/diagnosis.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "palomir/conjugate.h"
#include "palomir/drill/accent_match.h"
#include "palomir/drill/answer_check.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/texts.h"
#include "palomir/explain.h"
#include "palomir/stress.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

Diagnosis Said(MistakeKind kind, std::u16string message, bool tellRule = true, std::u16string rule = {}) {
  return {kind, std::move(message), tellRule, std::move(rule)};
}

bool IsAlternativeOf(std::u16string_view forms, std::u16string_view typed) {
  bool found = false;
  if (!forms.empty())
    ForEachAlternative(forms, [&](std::u16string_view alternative) { found |= alternative == typed; });
  return found;
}

struct Cell {
  int tense;
  int person;
};

// Every cell of the verb whose forms include `typed`; a form without person
// counts once.
std::vector<Cell> CellsOf(const VerbConjugator& verb, std::u16string_view typed) {
  std::vector<Cell> cells;
  FormString form;
  for (int tense = 0; tense < kTenseCount; ++tense) {
    const bool onePerson = IsNonPersonalTense(tense) && tense != kImperative;
    for (int person = 0; person < (onePerson ? 1 : kPersonCount); ++person) {
      verb.Conjugate(person, tense, form);
      if (IsAlternativeOf(form, typed)) cells.push_back({tense, onePerson ? -1 : person});
    }
  }
  return cells;
}

bool IsMistake(std::u16string_view verb, int person, int tense, unsigned mistakes, std::u16string_view typed) {
  FormString form;
  ConjugateMistaken(verb, person, tense, mistakes, form);
  return IsAlternativeOf(form, typed);
}

constexpr std::array<std::u16string_view, 16> kSubjectPronouns = {
    u"yo",       u"tú",       u"tu",       u"él",       u"el",    u"ella",  u"usted",   u"ud.",
    u"nosotros", u"nosotras", u"vosotros", u"vosotras", u"ellos", u"ellas", u"ustedes", u"uds."};

constexpr std::array<std::u16string_view, 5> kReflexivePronouns = {u"me", u"te", u"se", u"nos", u"os"};

// The text after a first word from `words` and a blank, or nothing.
std::optional<std::u16string_view> AfterWord(std::u16string_view typed, std::span<const std::u16string_view> words,
                                             std::u16string_view* word = nullptr) {
  for (std::u16string_view candidate : words) {
    if (typed.size() > candidate.size() + 1 && typed.starts_with(candidate) && typed[candidate.size()] == u' ') {
      if (word) *word = candidate;
      return typed.substr(candidate.size() + 1);
    }
  }
  return std::nullopt;
}

std::optional<Diagnosis> PronounMistake(const VerbConjugator& verb, int person, int tense, std::u16string_view typed,
                                        std::u16string_view expected) {
  if (!verb.IsPronominal()) {
    const auto rest = AfterWord(typed, kReflexivePronouns);
    if (rest && IsAlternativeOf(expected, *rest))
      return Said(MistakeKind::kReflexive, text::NotPronominalText(verb.Verb(), expected), false);
    return std::nullopt;
  }
  const std::u16string_view base = std::u16string_view(verb.Verb()).substr(0, verb.Verb().size() - 2);
  FormString plain;
  VerbConjugator(base).Conjugate(person, tense, plain);
  if (plain.empty()) return std::nullopt;
  if (IsAlternativeOf(plain, typed)) return Said(MistakeKind::kReflexive, text::PronounMissingText(expected), false);
  std::u16string_view typedPronoun;
  const auto rest = AfterWord(typed, kReflexivePronouns, &typedPronoun);
  std::u16string pronoun;
  ReflexivePronoun(person, pronoun);
  const bool attached = tense == kImperative || tense == kGerund;
  if (rest && IsAlternativeOf(plain, *rest)) {
    if (attached) return Said(MistakeKind::kReflexive, text::PronounAtTheEndText(expected), false);
    if (typedPronoun != pronoun) return Said(MistakeKind::kReflexive, text::WrongPronounText(pronoun, expected), false);
  }
  if (!attached) {
    // The pronoun written at the end of a form it goes before: "lavome".
    bool atTheEnd = false;
    ForEachAlternative(plain, [&](std::u16string_view alternative) {
      atTheEnd |= WithoutAccents(AttachEnclitic(alternative, pronoun)) == WithoutAccents(typed);
    });
    if (atTheEnd) return Said(MistakeKind::kReflexive, text::PronounBeforeText(expected), false);
  }
  return std::nullopt;
}

}  // namespace

Diagnosis Diagnose(std::u16string_view verb, int person, int tense, std::u16string_view typedText,
                   std::u16string_view expected) {
  std::u16string typed;
  NormalizeAnswer(typedText, typed);
  if (IsAlternativeOf(expected, typed)) return Said(MistakeKind::kExact, {}, false);

  // Accents on a word of one syllable, as written before 2010: "dió", "fué".
  std::u16string modern = typed;
  if (DropMonosyllableAccents(modern) && IsAlternativeOf(expected, modern))
    return Said(MistakeKind::kSpelling2010, text::Spelling2010Text(modern), false);

  const VerbConjugator conjugator(verb);
  const std::vector<Cell> cells = CellsOf(conjugator, typed);
  const bool personal = !IsNonPersonalTense(tense) || tense == kImperative;

  // Only the accents differ, and the answer is no form of another person:
  // "hable" for "hablé" is a slip; "hablo" for "habló" is the present.
  if (const auto accented = SpeltButForAccents(typed, expected)) {
    bool samePerson = !personal;
    for (const Cell& cell : cells) samePerson |= cell.person == person;
    if (cells.empty() || samePerson) return Said(MistakeKind::kAccent, text::AccentSlipText(*accented), false);
  }
  for (const Cell& cell : cells) {
    if (cell.tense == tense && cell.person != person && cell.person >= 0)
      return Said(MistakeKind::kPerson, text::OtherPersonText(cell.person, person, tense), false);
  }
  if (!cells.empty()) {
    // Of the tenses the answer belongs to, the one in the person asked.
    Cell told = cells.front();
    for (const Cell& cell : cells)
      if (cell.person == person && told.person != person) told = cell;
    return Said(MistakeKind::kTense, text::OtherTenseText(told.tense, told.person), false);
  }

  if (IsMistake(verb, person, tense, kRegularised, typed))
    return Said(MistakeKind::kRegularised, text::RegularisedText(conjugator.Verb()));
  if (IsMistake(verb, person, tense, kStemChangeEverywhere, typed)) {
    // The rule is told where the change is made: in yo, or in él of the preterite.
    const int changed = tense == kPreterite || tense == kImperfectSubjunctive || tense == kFutureSubjunctive ? 2 : 0;
    std::vector<std::u16string> rules = text::RuleLines(verb, changed, tense);
    return Said(MistakeKind::kStemChange, text::StemChangeText(expected), true, rules.empty() ? u"" : rules.front());
  }
  for (unsigned left :
       {unsigned{kSpellingLeftOut}, unsigned{kJunctionsLeftOut}, kSpellingLeftOut | kJunctionsLeftOut}) {
    if (IsMistake(verb, person, tense, left, typed))
      return Said(MistakeKind::kSpellingChange, text::SpellingChangeText(expected));
  }
  if (auto pronoun = PronounMistake(conjugator, person, tense, typed, expected)) return *pronoun;
  if (const auto rest = AfterWord(typed, kSubjectPronouns); rest && IsAlternativeOf(expected, *rest))
    return Said(MistakeKind::kSubjectPronoun, text::SubjectPronounText(expected), false);
  return Said(MistakeKind::kOther, {});
}

}  // namespace palomir::drill
