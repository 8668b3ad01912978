// Explanations: the steps the engine took for a cell, with what each needs
// to be told.
#include "palomir/explain.h"

#include <algorithm>

#include "build.h"
#include "explain_steps.h"
#include "forms.h"
#include "palomir/conjugate.h"
#include "palomir/vocabulary.h"
#include "verb_models.h"

using namespace std::string_view_literals;

namespace palomir {
namespace detail {
namespace {

std::u16string FirstForm(const VerbConjugator& conjugator, Person person, Tense tense) {
  FormString form;
  conjugator.Conjugate(person, tense, form);
  return std::u16string(FirstAlternative(form));
}

// The vowel a stem change changes, and what it becomes.
void DescribeStemChange(const VerbAnalysis& a, Step step, ExplainedStep& described) {
  const std::size_t at = LastVowel(a.stem);
  if (at == std::u16string_view::npos) return;
  const char16_t vowel = a.stem[at];
  if (step == Step::kDiphthong) {
    // Where the raised e or o is not the last vowel (sentir: siento), the
    // diphthong still falls on the last one.
    described.text = std::u16string(1, vowel);
    described.extra = (vowel == u'e' || vowel == u'i') ? u"ie" : u"ue";
    return;
  }
  for (std::size_t i = a.stem.size(); i-- > 0;) {
    if (a.stem[i] == u'e' || a.stem[i] == u'o') {
      described.text = std::u16string(1, a.stem[i]);
      described.extra = a.stem[i] == u'e' ? u"i" : u"u";
      return;
    }
  }
}

std::u16string WithoutEnding(std::u16string form, std::u16string_view ending) {
  if (form.ends_with(ending)) form.resize(form.size() - ending.size());
  return form;
}

}  // namespace
}  // namespace detail

namespace detail {

void DescribeSteps(const VerbConjugator& conjugator, const Trace& trace, Explanation& explanation) {
  const Person person = explanation.person;
  const Tense tense = explanation.tense;
  const VerbAnalysis& a = conjugator.Analysis();
  // The forms a step borrows are those of the verb without "se".
  const VerbConjugator plain = conjugator.WithoutPronoun();
  const std::u16string_view pronoun = ReflexivePronoun(person);
  // The forms a step of the negative imperative borrows are the subjunctive's, without "no".
  const Tense borrowing = tense == Tense::kNegativeImperative ? Tense::kPresentSubjunctive : tense;

  for (Step step : trace.Steps()) {
    const auto seen = std::ranges::find(explanation.steps, step, &ExplainedStep::step);
    if (seen != explanation.steps.end()) continue;
    ExplainedStep described{step, {}, {}};
    switch (step) {
      case Step::kDiphthong:
      case Step::kRaise: DescribeStemChange(a, step, described); break;
      case Step::kYoGo:
      case Step::kYoIgo:
      case Step::kYoZco:
      case Step::kYoOy:
      case Step::kYoOwn:
      case Step::kFromYoStem:
        described.text = FirstForm(plain, Person::kYo, Tense::kPresentIndicative);
        plain.Conjugate(person, borrowing, described.extra);
        break;
      case Step::kFromPresentTu:
        described.text = FirstForm(plain, Person::kTu, Tense::kPresentIndicative);
        plain.Conjugate(person, tense, described.extra);
        break;
      case Step::kFromPreterite:
        described.text = FirstForm(plain, Person::kEllos, Tense::kPreterite);
        plain.Conjugate(person, tense, described.extra);
        break;
      case Step::kStrongPreterite: {
        const std::u16string ellos = FirstForm(plain, Person::kEllos, Tense::kPreterite);
        described.text = WithoutEnding(WithoutEnding(ellos, u"ieron"sv), u"eron"sv);
        break;
      }
      case Step::kIrregularFuture:
        described.text = WithoutEnding(FirstForm(plain, Person::kYo, Tense::kFuture), u"é"sv);
        break;
      case Step::kBuiltOnModel:
        described.text = a.model ? std::u16string(a.model->verb) : std::u16string();
        described.extra = a.prefix;
        break;
      case Step::kIrregularParticiple:
      case Step::kHaberAndParticiple: {
        FormString participle;
        BuildForm(a, Person::kYo, Tense::kParticiple, participle, nullptr);
        described.text = participle;
        break;
      }
      case Step::kPronounBefore:
      case Step::kPronounAttached: described.text = std::u16string(pronoun); break;
      default: break;
    }
    explanation.steps.push_back(std::move(described));
  }
}

}  // namespace detail

Explanation Explain(const VerbConjugator& conjugator, Person person, Tense tense) {
  Explanation explanation;
  explanation.person = person;
  explanation.tense = tense;
  explanation.verb = conjugator.Verb();
  Trace trace;
  conjugator.Conjugate(person, tense, explanation.forms, &trace);
  detail::DescribeSteps(conjugator, trace, explanation);
  return explanation;
}

}  // namespace palomir
