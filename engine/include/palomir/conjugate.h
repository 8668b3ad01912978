// The engine's entry: every accepted form of a verb in a person and a tense.
#pragma once

#include <string_view>

#include "palomir/form_string.h"
#include "palomir/steps.h"

namespace palomir {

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

// The verbs whose compound forms show both of their participles: those with
// two listed participles ("freír": "he freído/he frito").
bool HasTwoCompoundParticiples(std::u16string_view verb);

}  // namespace palomir
