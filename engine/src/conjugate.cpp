#include "palomir/conjugate.h"

#include <array>

#include "palomir/stress.h"
#include "palomir/text.h"
#include "palomir/verb_lists.h"
#include "palomir/vocabulary.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir {
namespace detail {

bool IsPerson(int person) { return person >= 0 && person < kPersonCount; }

std::u16string_view RewrittenVerb(std::u16string_view verb) {
  if (verb == u"podrir") return u"pudrir";
  if (verb == u"repodrir") return u"repudrir";
  return verb;
}

namespace {

// The forms that defective verbs lack, tried in this order.
bool IsRefusedByGuards(std::u16string_view verb, int person, int tense, Refusals refusals) {
  const bool nonPersonal = IsNonPersonalTense(tense);
  if (DefectiveVerbs.Contains(verb))
    return (tense == kPresentIndicative && person != 3 && person != 4) || tense == kPresentSubjunctive ||
           (tense == kImperative && person != 4);
  if (IsOneOf(verb, {u"acaecer", u"acontecer", u"atañer"}))
    return refusals == Refusals::kAll && ((person != 2 && person != 5) || nonPersonal);
  if (IsOneOf(verb, {u"adir", u"denegrir", u"usucapir"})) return !nonPersonal;
  if (IsOneOf(verb, {u"descolorir", u"despavorir", u"fallir", u"preterir"})) return tense != kParticiple;
  if (verb == u"aplacer") return tense >= kPreterite || (person != 2 && person != 5) || nonPersonal;
  if (verb == u"balbucir")
    return (tense == kPresentIndicative && person == 0) || tense == kPresentSubjunctive ||
           (tense == kImperative && person != 1 && person != 4);
  return false;
}

// Compound tenses 11..20 and the tense of "haber" each is built on.
constexpr std::array<int, 10> kAuxiliaryTenses = {
    kPresentIndicative, kImperfectIndicative, kPreterite,       kFuture,   kConditional,
    kPresentSubjunctive, kImperfectSubjunctive, kFutureSubjunctive, kInfinitive, kGerund,
};

}  // namespace

void ConjugateNormalized(std::u16string_view verb, int person, int tense, FormString& out, Refusals refusals) {
  out.clear();
  if (tense == kInfinitive) {
    out.assign(verb);
    return;
  }
  if (tense == kHaberseInfinitive) {
    out.assign(u"haberse");
    return;
  }
  if (tense == kHabiendoseGerund) {
    out.assign(u"habiéndose");
    return;
  }
  if (!IsPerson(person) || tense < 0 || tense >= kInfinitive) return;

  verb = RewrittenVerb(verb);
  if (IsRefusedByGuards(verb, person, tense, refusals)) return;

  const VerbPieces v = CutVerb(verb, person);
  switch (tense) {
    case kPresentIndicative: PresentIndicative(v, out, refusals); break;
    case kImperfectIndicative: ImperfectIndicative(v, out); break;
    case kPreterite: Preterite(v, out, refusals); break;
    case kFuture:
    case kConditional: FutureOrConditional(v, tense, out); break;
    case kPresentSubjunctive: PresentSubjunctive(v, out); break;
    case kImperfectSubjunctive: ImperfectSubjunctive(v, out); break;
    case kFutureSubjunctive: FutureSubjunctive(v, out); break;
    case kImperative: Imperative(v, out); break;
    case kGerund: Gerund(v, out); break;
    case kParticiple: Participle(v, out); break;
    default: CompoundTense(v, kAuxiliaryTenses[tense - kPresentPerfect], out); break;
  }
  // Endings carry accents that a form of one syllable does not write.
  DropMonosyllableAccents(out);
}

}  // namespace detail

void ConjugateCore(std::u16string_view verb, int person, int tense, FormString& out) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  detail::ConjugateNormalized(normalized, person, tense, out);
}

void ConjugateCompound(std::u16string_view verb, int person, int auxiliaryTense, FormString& out) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  detail::ConjugateCompoundNormalized(detail::RewrittenVerb(normalized), person, auxiliaryTense, out);
}

void Conjugate(std::u16string_view verb, int person, int tense, FormString& out) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  // The pseudo-tenses of the pronominal auxiliary are not for callers.
  if (tense < 0 || tense > kInfinitive || (tense != kInfinitive && !detail::IsPerson(person))) {
    out.clear();
  } else if (tense == kInfinitive) {
    out = std::move(normalized);
  } else if (normalized.ends_with(u"se")) {
    detail::Pronominal(normalized, person, tense, out);
  } else {
    detail::ConjugateNormalized(normalized, person, tense, out);
  }
}

}  // namespace palomir
