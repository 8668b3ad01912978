// The tense handlers that ConjugateCore dispatches to. Each one starts from
// an empty `out` and writes the FormString of the verb for `v.person`.
#pragma once

#include <string_view>

#include "palomir/form_string.h"
#include "palomir/vocabulary.h"
#include "verb_pieces.h"

namespace palomir::detail {

using namespace std::string_view_literals;

// What a nested request may leave out. The present subjunctive needs the yo
// form of verbs whose present has no yo (impersonal verbs, "acaecer"...), and
// the past subjunctives the ellos preterite of impersonal verbs.
enum class Refusals { kAll, kLeaveOutImpersonal };

bool IsPerson(int person);

// "podrir" and "repodrir" are conjugated as "pudrir" and "repudrir".
std::u16string_view RewrittenVerb(std::u16string_view verb);

// "prever", "entrever": conjugated as "ver" where Spanish writes them alike.
inline bool IsVerCompound(std::u16string_view verb) { return verb == u"prever"sv || verb == u"entrever"sv; }

// ConjugateCore on a verb that is already lower-cased and trimmed.
void ConjugateNormalized(std::u16string_view verb, int person, int tense, FormString& out,
                         Refusals refusals = Refusals::kAll);

// ConjugateCore again for the verb a handler holds, in another person or
// tense, without cutting and looking it up anew.
void ConjugateAgain(const VerbPieces& v, int person, int tense, FormString& out,
                    Refusals refusals = Refusals::kAll);

// The same for the verb and person `v` holds.
void ConjugatePieces(const VerbPieces& v, int tense, FormString& out, Refusals refusals = Refusals::kAll);

void PresentIndicative(const VerbPieces& v, FormString& out, Refusals refusals);
void PresentSubjunctive(const VerbPieces& v, FormString& out);
void Imperative(const VerbPieces& v, FormString& out);
void Preterite(const VerbPieces& v, FormString& out, Refusals refusals);
void ImperfectSubjunctive(const VerbPieces& v, FormString& out);
void FutureSubjunctive(const VerbPieces& v, FormString& out);
void ImperfectIndicative(const VerbPieces& v, FormString& out);
void FutureOrConditional(const VerbPieces& v, int tense, FormString& out);
void Gerund(const VerbPieces& v, FormString& out);
void Participle(const VerbPieces& v, FormString& out);
void CompoundTense(const VerbPieces& v, int auxiliaryTense, FormString& out);
void Pronominal(std::u16string_view verb, int person, int tense, FormString& out);

}  // namespace palomir::detail
