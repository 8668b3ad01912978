// The tense builders. Each writes the FormString of an analysed verb for one
// person into `out` (emptied first), noting its steps in `trace` when one is
// given. Gaps are the caller's business: nested requests ask for forms a
// verb lacks itself (the yo stem of llover, the ellos preterite of nevar).
// Every request that reaches them has passed the one check of conjugate.cpp:
// a tense and a person of the vocabulary.
#pragma once

#include "palomir/analysis.h"
#include "palomir/form_string.h"
#include "palomir/steps.h"
#include "palomir/vocabulary.h"

namespace palomir::detail {

// Any tense but the infinitive, gaps left out.
void BuildForm(const VerbAnalysis& a, Person person, Tense tense, FormString& out, Trace* trace);

void PresentIndicative(const VerbAnalysis& a, Person person, FormString& out, Trace* trace);
void PresentSubjunctive(const VerbAnalysis& a, Person person, FormString& out, Trace* trace);
void Imperative(const VerbAnalysis& a, Person person, FormString& out, Trace* trace);
// The present subjunctive's form, "no" left to the caller: it goes before the
// pronoun of a pronominal verb.
void NegativeImperative(const VerbAnalysis& a, Person person, FormString& out, Trace* trace);
void Preterite(const VerbAnalysis& a, Person person, FormString& out, Trace* trace);
void PastSubjunctive(const VerbAnalysis& a, Person person, Tense tense, FormString& out, Trace* trace);
void ImperfectIndicative(const VerbAnalysis& a, Person person, FormString& out, Trace* trace);
void FutureOrConditional(const VerbAnalysis& a, Person person, Tense tense, FormString& out, Trace* trace);
void Gerund(const VerbAnalysis& a, FormString& out, Trace* trace);
void Participle(const VerbAnalysis& a, FormString& out, Trace* trace);
// haber in the auxiliary tense of `compoundTense`, a blank and the participle.
void CompoundTense(const VerbAnalysis& a, Person person, Tense compoundTense, FormString& out, Trace* trace);
// `auxiliary` + " " + the participle; both participles where a verb has two.
void JoinCompound(std::u16string_view participle, bool twoParticiples, std::u16string_view auxiliary, FormString& out,
                  Trace* trace);
// The form of haber a compound tense is built on: haber in `auxiliaryTense`.
const FormString& HaberForm(Person person, Tense auxiliaryTense);

// Persons yo, tú, él and ellos of the present tenses: the stem under the
// stress, as its stem change and its stress make it, + `ending`. Two
// alternatives where Spanish has two. `spell` keeps the sound of the stem's
// last consonant.
void BuildStressedForms(const VerbAnalysis& a, std::u16string_view ending, bool spell, FormString& out, Trace* trace);

// The forms of a pronominal verb ("lavarse") from the analysis of the verb
// without "se", gaps included.
void Pronominal(const VerbAnalysis& base, Person person, Tense tense, FormString& out, Trace* trace);

// True when the verb's group of gaps has no form in this person and tense.
bool IsGap(Gaps gaps, Person person, Tense tense);

// A request for a verb that is not pronominal, gaps included.
void ConjugateAnalysed(const VerbAnalysis& a, Person person, Tense tense, FormString& out, Trace* trace);

// Turns `a` into the analysis a learner works with when he makes `mistakes`
// (mistakes.h): the forms built on it are the mistaken ones.
void Mistake(VerbAnalysis& a, unsigned mistakes);

}  // namespace palomir::detail
