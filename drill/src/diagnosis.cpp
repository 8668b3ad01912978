#include "palomir/drill/diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "palomir/analysis.h"
#include "palomir/conjugate.h"
#include "palomir/drill/accent_match.h"
#include "palomir/drill/answer_check.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/texts.h"
#include "palomir/explain.h"
#include "palomir/mistakes.h"
#include "palomir/negation.h"
#include "palomir/spelling.h"
#include "palomir/steps.h"
#include "palomir/stress.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"
#include "palomir/voseo.h"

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

// Every cell of the verb whose forms include `typed`.
std::vector<Cell> CellsOf(const VerbConjugator& verb, std::u16string_view typed) {
  std::vector<Cell> cells;
  FormString form;
  for (const Cell& cell : AllCells()) {
    verb.Conjugate(cell.AskedPerson(), cell.tense, form);
    if (IsAlternativeOf(form, typed)) cells.push_back(cell);
  }
  return cells;
}

bool IsMistake(const VerbConjugator& verb, Person person, Tense tense, unsigned mistakes, std::u16string_view typed) {
  FormString form;
  verb.Mistaken(mistakes).Conjugate(person, tense, form);
  return IsAlternativeOf(form, typed);
}

// The subject pronouns a learner may write before the form: the
// vocabulary's, also without their accents (tu, el), and the abbreviations
// of usted and ustedes.
const std::vector<std::u16string>& TypedSubjectPronouns() {
  static const std::vector<std::u16string> pronouns = [] {
    std::vector<std::u16string> typed = {u"ud.", u"uds."};
    for (Person person : AllPersons()) {
      for (std::u16string_view pronoun : SubjectPronouns(person)) {
        typed.emplace_back(pronoun);
        if (std::u16string plain = StripAccents(pronoun); plain != pronoun) typed.push_back(std::move(plain));
      }
    }
    return typed;
  }();
  return pronouns;
}

// The text after a first word from `words` and a blank, or nothing.
template <typename Words>
std::optional<std::u16string_view> AfterWord(std::u16string_view typed, const Words& words,
                                             std::u16string_view* word = nullptr) {
  for (std::u16string_view candidate : words) {
    if (typed.size() > candidate.size() + 1 && typed.starts_with(candidate) && typed[candidate.size()] == u' ') {
      if (word) *word = candidate;
      return typed.substr(candidate.size() + 1);
    }
  }
  return std::nullopt;
}

std::optional<Diagnosis> PronounMistake(const VerbConjugator& verb, Person person, Tense tense,
                                        std::u16string_view typed, std::u16string_view expected) {
  if (!verb.IsPronominal()) {
    const auto rest = AfterWord(typed, ReflexivePronouns());
    if (rest && IsAlternativeOf(expected, *rest))
      return Said(MistakeKind::kReflexive, text::NotPronominalText(verb.Verb(), expected), false);
    return std::nullopt;
  }
  FormString plain;
  verb.WithoutPronoun().Conjugate(person, tense, plain);
  if (plain.empty()) return std::nullopt;
  if (IsAlternativeOf(plain, typed)) return Said(MistakeKind::kReflexive, text::PronounMissingText(expected), false);
  std::u16string_view typedPronoun;
  const auto rest = AfterWord(typed, ReflexivePronouns(), &typedPronoun);
  const std::u16string_view pronoun = ReflexivePronoun(person);
  const bool attached = tense == Tense::kImperative || tense == Tense::kGerund;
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

// Several accepted forms copied together: "hablaras ou hablases",
// "hablaras/hablases", "hubiera hablado, hubiese hablado".
bool IsSeveralForms(std::u16string_view typed, std::u16string_view expected) {
  std::u16string parts(typed);
  for (std::u16string_view separator : {u" ou ", u" o ", u"/", u","}) {
    for (auto at = parts.find(separator); at != std::u16string::npos; at = parts.find(separator, at + 1))
      parts.replace(at, separator.size(), u"|");
  }
  int forms = 0;
  for (std::size_t start = 0; start <= parts.size();) {
    const std::size_t end = std::min(parts.find(u'|', start), parts.size());
    const std::u16string_view part = Trim(std::u16string_view(parts).substr(start, end - start));
    if (!part.empty()) {
      if (!IsAlternativeOf(expected, part)) return false;
      ++forms;
    }
    start = end + 1;
  }
  return forms > 1;
}

bool Took(const VerbConjugator& verb, Person person, Tense tense, Step step) {
  const Explanation explanation = Explain(verb, person, tense);
  return std::ranges::find(explanation.steps, step, &ExplainedStep::step) != explanation.steps.end();
}

// "tiene" for tener's tú imperative: the present that gives a regular verb's
// (habla) does not give an irregular one's (ten). Told only of tú's own
// irregular imperative: lávate, siéntate and vos's tené follow their rule. A
// pronominal verb's present (se pone) is no imperative's even when regular.
std::optional<Diagnosis> PresentForImperative(const VerbConjugator& verb, Person person, Tense tense,
                                              std::u16string_view typed, std::u16string_view expected) {
  if (tense != Tense::kImperative || person != Person::kTu || verb.IsPronominal()) return std::nullopt;
  FormString imperative;
  verb.Conjugate(Person::kTu, Tense::kImperative, imperative);
  if (imperative != expected || !Took(verb, person, tense, Step::kIrregularImperative)) return std::nullopt;
  FormString present;
  verb.Conjugate(Person::kEl, Tense::kPresentIndicative, present);
  if (!IsAlternativeOf(present, typed)) return std::nullopt;
  return Said(MistakeKind::kRegularised, text::ImperativeNotPresentText(verb.Verb(), typed, expected), false);
}

// The spelling rules a form may follow, and those where two vowels meet: a
// spelling mistake is told with the rule it missed (dijeron's -eron, not its
// strong preterite).
constexpr Step kSpellingSteps[] = {Step::kSpellingCToQu,   Step::kSpellingGToGu, Step::kSpellingZToC,
                                   Step::kSpellingGuToGue, Step::kSpellingGToJ,  Step::kSpellingCToZ,
                                   Step::kSpellingGuToG,   Step::kSpellingQuToC, Step::kSpellingJeron,
                                   Step::kSpellingYeHue,   Step::kSpellingGue};
constexpr Step kJunctionSteps[] = {Step::kSpellingIToY, Step::kSpellingIAbsorbed};

// The line of the first of `steps` the cell's form took; empty when none.
std::u16string LineOfFirst(const VerbConjugator& verb, Person person, Tense tense, std::span<const Step> steps) {
  const Explanation explanation = Explain(verb, person, tense);
  for (const ExplainedStep& step : explanation.steps)
    if (std::ranges::find(steps, step.step) != steps.end()) return text::StepLine(verb, person, tense, step.step);
  return {};
}

// The stem of a form that changed it: "piens" of "piensa", "pid" of "pidió".
std::optional<std::u16string> ChangedStem(const VerbConjugator& verb, Person person, Tense tense, Step step,
                                          std::size_t endingLength) {
  if (!Took(verb, person, tense, step)) return std::nullopt;
  FormString form;
  verb.WithoutPronoun().Conjugate(person, tense, form);
  const std::u16string_view first = FirstAlternative(form);
  if (first.size() <= endingLength) return std::nullopt;
  return std::u16string(first.substr(0, first.size() - endingLength));
}

// A stem change carried where the stem keeps the infinitive's: "piensaron",
// "piensaba", "pidía", "durmía". Told with the rule of the forms that take it.
std::optional<Diagnosis> StemOutOfPlace(const VerbConjugator& verb, std::u16string_view typed,
                                        std::u16string_view expected) {
  const VerbAnalysis& analysis = verb.Analysis();
  if (analysis.stemChange == StemChange::kNone || analysis.stem.empty()) return std::nullopt;
  struct Changed {
    Person person;
    Tense tense;
    Step step;
    std::size_t endingLength;  // piensa: a; pidió: ió
  };
  for (const Changed& changed : {Changed{Person::kEl, Tense::kPresentIndicative, Step::kDiphthong, 1},
                                 Changed{Person::kEl, Tense::kPresentIndicative, Step::kRaise, 1},
                                 Changed{Person::kEl, Tense::kPreterite, Step::kRaise, 2}}) {
    const auto stem = ChangedStem(verb, changed.person, changed.tense, changed.step, changed.endingLength);
    if (!stem || *stem == analysis.stem) continue;
    bool found = false;
    ForEachAlternative(expected, [&](std::u16string_view alternative) {
      const auto at = alternative.find(analysis.stem);
      if (at == std::u16string_view::npos) return;
      std::u16string mistaken(alternative);
      mistaken.replace(at, analysis.stem.size(), *stem);
      found |= mistaken == typed;
    });
    if (!found) continue;
    std::vector<std::u16string> rules = text::RuleLines(verb, changed.person, changed.tense);
    return Said(MistakeKind::kStemChange, text::StemOutOfPlaceText(*stem, verb.Verb(), analysis.stem, expected), true,
                rules.empty() ? u"" : rules.front());
  }
  return std::nullopt;
}

// The forms of the negative imperative without their "no": tengas for no tengas.
FormString WithoutNegation(std::u16string_view forms) {
  FormString plain;
  if (!forms.empty())
    ForEachAlternative(forms, [&](std::u16string_view form) {
      if (const auto rest = AfterNegation(form)) AppendAlternative(plain, *rest);
    });
  return plain;
}

// True when `typed` is a form of `plain` with `pronoun` after it, attached or
// apart: "laves te", "lávete".
bool PronounAfter(std::u16string_view plain, std::u16string_view pronoun, std::u16string_view typed) {
  bool after = false;
  ForEachAlternative(plain, [&](std::u16string_view form) {
    after |= typed == std::u16string(form) + u" " + std::u16string(pronoun) ||
             WithoutAccents(AttachEnclitic(form, pronoun)) == WithoutAccents(typed);
  });
  return after;
}

// The negative imperative's own mistakes: the affirmative form after "no"
// ("no ten", "no lávate"), "no" left out, the pronoun out of its place.
std::optional<Diagnosis> NegativeImperativeMistake(const VerbConjugator& verb, Person person, std::u16string_view typed,
                                                   std::u16string_view expected) {
  const FormString subjunctive = WithoutNegation(expected);
  if (subjunctive.empty()) return std::nullopt;
  const auto afterNo = AfterNegation(typed);
  const std::u16string_view verbPart = afterNo.value_or(typed);
  // tú's affirmative, and vos's (tené), which a learner of any variety may put after "no".
  FormString affirmative;
  verb.Conjugate(person, Tense::kImperative, affirmative);
  if (person == Person::kTu) {
    FormString vos;
    ConjugateVos(verb, Tense::kImperative, vos);
    if (!vos.empty()) AppendAlternative(affirmative, vos);
  }
  if (!affirmative.empty() && IsAlternativeOf(affirmative, verbPart) && !IsAlternativeOf(subjunctive, verbPart))
    return Said(MistakeKind::kTense, text::AffirmativeAfterNoText(expected, verb.IsPronominal()));
  if (!afterNo && IsAlternativeOf(subjunctive, typed))
    return Said(MistakeKind::kTense, text::NegationMissingText(expected), false);
  if (!verb.IsPronominal()) return std::nullopt;
  const std::u16string_view pronoun = ReflexivePronoun(person);
  FormString plain;
  verb.WithoutPronoun().Conjugate(person, Tense::kPresentSubjunctive, plain);
  if (plain.empty()) return std::nullopt;
  const std::u16string pronounFirst = std::u16string(pronoun) + u" " + std::u16string(kNegation) + u" ";
  const bool beforeNo = typed.starts_with(pronounFirst) && IsAlternativeOf(plain, typed.substr(pronounFirst.size()));
  if (beforeNo || (afterNo && PronounAfter(plain, pronoun, *afterNo)))
    return Said(MistakeKind::kReflexive, text::PronounAfterNoText(expected), false);
  return std::nullopt;
}

}  // namespace

Diagnosis Diagnose(const VerbConjugator& verb, Person person, Tense tense, std::u16string_view typedText,
                   std::u16string_view expected) {
  std::u16string typed;
  NormalizeAnswer(typedText, typed);
  if (IsAlternativeOf(expected, typed)) return Said(MistakeKind::kExact, {}, false);

  // Accents on a word of one syllable, as written before 2010: "dió", "fué".
  std::u16string modern = typed;
  if (DropMonosyllableAccents(modern) && IsAlternativeOf(expected, modern))
    return Said(MistakeKind::kSpelling2010, text::MonosyllableText(modern), false);
  if (IsSeveralForms(typed, expected))
    return Said(MistakeKind::kSeveralForms, text::OneFormEnoughText(expected), false);
  if (auto imperative = PresentForImperative(verb, person, tense, typed, expected)) return *imperative;
  if (tense == Tense::kNegativeImperative) {
    if (auto negative = NegativeImperativeMistake(verb, person, typed, expected)) return *negative;
    // "no" in its place: what follows is diagnosed as a present subjunctive.
    const auto afterNo = AfterNegation(typed);
    const FormString subjunctive = WithoutNegation(expected);
    if (afterNo && !subjunctive.empty())
      return Diagnose(verb, person, Tense::kPresentSubjunctive, *afterNo, subjunctive);
  }

  const std::vector<Cell> cells = CellsOf(verb, typed);
  // Only the accents differ, and the answer is no form of another person:
  // "hable" for "hablé" is a slip; "hablo" for "habló" is the present.
  if (const auto accented = SpeltButForAccents(typed, expected)) {
    bool samePerson = !HasPersons(tense);
    for (const Cell& cell : cells) samePerson |= cell.person == person;
    if (cells.empty() || samePerson) {
      // The diaeresis is no accent: it tells the u of gü is spoken.
      if (std::ranges::count(*accented, u'ü') > std::ranges::count(typed, u'ü'))
        return Said(MistakeKind::kAccent, text::DiaeresisLeftOutText(*accented), false);
      return Said(MistakeKind::kAccent, text::AccentSlipText(*accented), false);
    }
  }
  for (const Cell& cell : cells) {
    if (cell.tense == tense && cell.person && cell.person != person)
      return Said(MistakeKind::kPerson, text::OtherPersonText(*cell.person, person, tense), false);
  }
  if (!cells.empty()) {
    // Of the tenses the answer belongs to, the one in the person asked.
    Cell told = cells.front();
    for (const Cell& cell : cells)
      if (cell.person == person && told.person != person) told = cell;
    return Said(MistakeKind::kTense, text::OtherTenseText(told), false);
  }

  if (IsMistake(verb, person, tense, kRegularised, typed))
    return Said(MistakeKind::kRegularised, text::RegularisedText(verb.Verb()));
  if (IsMistake(verb, person, tense, kStemChangeEverywhere, typed)) {
    // The rule is told where the change is made: in yo, in él of the
    // preterite, in tú of the imperative, which has no yo.
    const bool inThePreterite =
        tense == Tense::kPreterite || tense == Tense::kImperfectSubjunctive || tense == Tense::kFutureSubjunctive;
    const bool imperative = tense == Tense::kImperative || tense == Tense::kNegativeImperative;
    const Person changed = inThePreterite ? Person::kEl : imperative ? Person::kTu : Person::kYo;
    std::vector<std::u16string> rules = text::RuleLines(verb, changed, tense);
    const bool raisedHere = Took(verb, person, tense, Step::kRaise);
    return Said(MistakeKind::kStemChange, text::StemChangeText(expected, raisedHere), true,
                rules.empty() ? u"" : rules.front());
  }
  if (auto outOfPlace = StemOutOfPlace(verb, typed, expected)) return *outOfPlace;
  if (IsMistake(verb, person, tense, kSpellingLeftOut, typed))
    return Said(MistakeKind::kSpellingChange, text::SpellingChangeText(expected), true,
                LineOfFirst(verb, person, tense, kSpellingSteps));
  for (unsigned left : {unsigned{kJunctionsLeftOut}, kSpellingLeftOut | kJunctionsLeftOut}) {
    if (IsMistake(verb, person, tense, left, typed))
      return Said(MistakeKind::kSpellingChange, text::VowelJunctionText(expected), true,
                  LineOfFirst(verb, person, tense, kJunctionSteps));
  }
  if (auto pronoun = PronounMistake(verb, person, tense, typed, expected)) return *pronoun;
  if (const auto rest = AfterWord(typed, TypedSubjectPronouns()); rest && IsAlternativeOf(expected, *rest))
    return Said(MistakeKind::kSubjectPronoun, text::SubjectPronounText(expected), false);
  return Said(MistakeKind::kOther, {});
}

}  // namespace palomir::drill
