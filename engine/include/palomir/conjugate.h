// The engine's entry: every accepted form of a verb in a person and a tense.
#pragma once

#include <string>
#include <string_view>

#include "palomir/analysis.h"
#include "palomir/form_string.h"
#include "palomir/steps.h"

namespace palomir {

// Every form of one verb, its analysis worked out once: for tables, look-ups
// and checks that need many forms of the same verb. Conjugate(verb, ...) gives
// what VerbConjugator(verb).Conjugate(...) gives.
class VerbConjugator {
 public:
  explicit VerbConjugator(std::u16string_view verb);
  // The forms a learner makes with the mistakes in `mistakes` (see explain.h).
  VerbConjugator(std::u16string_view verb, unsigned mistakes);
  VerbConjugator(const VerbConjugator&) = delete;  // the analysis points into verb_
  VerbConjugator& operator=(const VerbConjugator&) = delete;

  void Conjugate(int person, int tense, FormString& out, Trace* trace = nullptr) const;

  // The verb as conjugated: lower-cased and trimmed, "se" included.
  const std::u16string& Verb() const { return verb_; }
  bool IsPronominal() const { return pronominal_; }
  // The analysis of the verb, without "se" for a pronominal one.
  const VerbAnalysis& Analysis() const { return analysis_; }

 private:
  std::u16string verb_;
  bool pronominal_ = false;
  bool usable_ = true;  // a verb holding the separator of alternatives has no forms
  VerbAnalysis analysis_;
  FormString participle_;  // every compound form's
};

// Any text naming an infinitive (case and surrounding blanks do not matter),
// a person 0..5 and a tense 0..21. Writes the FormString into `out`: empty when
// the form does not exist or the request is not a person and tense. Never fails.
// Infinitives ending in "se" are conjugated as pronominal verbs.
void Conjugate(std::u16string_view verb, int person, int tense, FormString& out);

// Conjugate, noting in `trace` (when not null) each step that made the form.
void ConjugateTraced(std::u16string_view verb, int person, int tense, FormString& out, Trace* trace);

// Conjugates a verb that is not treated as pronominal, for tenses 0..21 and
// the auxiliary pseudo-tenses 22 ("haberse") and 23 ("habiéndose").
void ConjugateCore(std::u16string_view verb, int person, int tense, FormString& out);

// A compound form: "haber" in the auxiliary tense (0..7, 9, 21, or the
// pronominal 22 and 23), a blank and the participle of the verb.
void ConjugateCompound(std::u16string_view verb, int person, int auxiliaryTense, FormString& out);

}  // namespace palomir
