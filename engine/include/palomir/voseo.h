// vos, the second person singular of the Río de la Plata and Central America:
// the forms standard grammar gives it. Present indicative and affirmative
// imperative have forms of their own, stressed on the ending (tenés, tené);
// the present subjunctive takes the tú form, the voseo form accepted beside it
// (tengas, tengás); every other tense takes the tú form (tuviste, tendrás).
//
// A request of its own beside Person's six values: vos is not a seventh
// grammatical person but the way one variety addresses the second person
// singular, so the tables, numbers and histories built on Person stay as they are.
#pragma once

#include "palomir/conjugate.h"
#include "palomir/explain.h"
#include "palomir/form_string.h"
#include "palomir/steps.h"
#include "palomir/vocabulary.h"

namespace palomir {

// The number palomir-conjugate --tsv gives the vos row: after the six persons.
inline constexpr int kVosNumber = kPersonCount;

// The subject pronoun "vos".
inline constexpr std::u16string_view kVosPronoun = u"vos";

// The FormString of vos in `tense`, as VerbConjugator::Conjugate gives one:
// empty where the form does not exist (no yo, an impersonal verb, a gap).
// The pronominal verbs take "te": vos te lavás, lavate.
void ConjugateVos(const VerbConjugator& verb, Tense tense, FormString& out, Trace* trace = nullptr);

// False for a tense where ConjugateVos gives tú's forms whatever the verb:
// those need not be asked for vos.
bool VosMayDifferFromTu(Tense tense);

// The vos forms of `tense` and the steps that made them, as Explain gives
// them for a person; its person is tú, whose pronouns vos shares.
Explanation ExplainVos(const VerbConjugator& verb, Tense tense);

}  // namespace palomir
