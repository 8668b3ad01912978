// The tense builders. Each writes the FormString of an analysed verb for one
// person into `out` (emptied first), noting its steps in `trace` when one is
// given. Gaps are the caller's business: nested requests ask for forms a
// verb lacks itself (the yo stem of llover, the ellos preterite of nevar).
#pragma once

#include "palomir/analysis.h"
#include "palomir/form_string.h"
#include "palomir/steps.h"
#include "palomir/vocabulary.h"

namespace palomir::detail {

// Any tense 0..21, or the pronominal auxiliaries 22 and 23.
void BuildForm(const VerbAnalysis& a, int person, int tense, FormString& out, Trace* trace);

void PresentIndicative(const VerbAnalysis& a, int person, FormString& out, Trace* trace);
void PresentSubjunctive(const VerbAnalysis& a, int person, FormString& out, Trace* trace);
void Imperative(const VerbAnalysis& a, int person, FormString& out, Trace* trace);
void Preterite(const VerbAnalysis& a, int person, FormString& out, Trace* trace);
void PastSubjunctive(const VerbAnalysis& a, int person, int tense, FormString& out, Trace* trace);
void ImperfectIndicative(const VerbAnalysis& a, int person, FormString& out, Trace* trace);
void FutureOrConditional(const VerbAnalysis& a, int person, int tense, FormString& out, Trace* trace);
void Gerund(const VerbAnalysis& a, FormString& out, Trace* trace);
void Participle(const VerbAnalysis& a, FormString& out, Trace* trace);
void CompoundTense(const VerbAnalysis& a, int person, int auxiliaryTense, FormString& out, Trace* trace);
// haber in `auxiliaryTense` + " " + the participle; both participles where a verb has two.
void JoinCompound(std::u16string_view participle, bool twoParticiples, int person, int auxiliaryTense, FormString& out,
                  Trace* trace);
// The tense of haber a compound tense (11..20) is built on.
int AuxiliaryTense(int compoundTense);

// Persons 0, 1, 2 and 5 of the present tenses: the stem under the stress, as
// its stem change and its stress make it, + `ending`. Two alternatives where
// Spanish has two. `spell` keeps the sound of the stem's last consonant.
void BuildStressedForms(const VerbAnalysis& a, std::u16string_view ending, bool spell, FormString& out, Trace* trace);

// The forms of a pronominal verb ("lavarse") from the analysis of the verb
// without "se", gaps included.
void Pronominal(const VerbAnalysis& base, int person, int tense, FormString& out, Trace* trace);

// True when the verb's group of gaps has no form in this tense and person.
bool IsGap(Gaps gaps, int tense, int person);

// "podrir" and "repodrir" are conjugated as "pudrir" and "repudrir".
std::u16string_view RewrittenVerb(std::u16string_view verb);

// A request for a verb that is not pronominal, gaps included: tenses 0..20 and 22, 23.
void ConjugateAnalysed(const VerbAnalysis& a, int person, int tense, FormString& out, Trace* trace);

bool IsPerson(int person);

// Turns `a` into the analysis a learner works with when he makes `mistakes`
// (explain.h): the forms built on it are the mistaken ones.
void Mistake(VerbAnalysis& a, unsigned mistakes);

}  // namespace palomir::detail
