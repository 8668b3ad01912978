#include "palomir/conjugate.h"

#include <array>
#include <functional>

#include "palomir/stress.h"
#include "palomir/text.h"
#include "palomir/verb_lists.h"
#include "palomir/vocabulary.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir {
namespace detail {

bool IsPerson(int person) { return person >= 0 && person < kPersonCount; }

std::u16string_view RewrittenVerb(std::u16string_view verb) {
  if (verb == u"podrir"sv) return u"pudrir"sv;
  if (verb == u"repodrir"sv) return u"repudrir"sv;
  return verb;
}

namespace {

// The forms that defective verbs lack, tried in this order.
bool IsRefusedByGuards(const VerbPieces& v, int tense, Refusals refusals) {
  const std::u16string_view verb = v.verb;
  const int person = v.person;
  const bool nonPersonal = IsNonPersonalTense(tense);
  if (v.In(DefectiveVerbs))
    return (tense == kPresentIndicative && person != 3 && person != 4) || tense == kPresentSubjunctive ||
           (tense == kImperative && person != 4);
  if (v.In(ThirdPersonOnlyVerbs)) return refusals == Refusals::kAll && ((person != 2 && person != 5) || nonPersonal);
  if (v.In(NonPersonalOnlyVerbs)) return !nonPersonal;
  if (v.In(ParticipleOnlyVerbs)) return tense != kParticiple;
  if (verb == u"aplacer"sv) return tense >= kPreterite || (person != 2 && person != 5) || nonPersonal;
  if (verb == u"balbucir"sv)
    return (tense == kPresentIndicative && person == 0) || tense == kPresentSubjunctive ||
           (tense == kImperative && person != 1 && person != 4);
  return false;
}

// Compound tenses 11..20 and the tense of "haber" each is built on.
constexpr std::array<int, 10> kAuxiliaryTenses = {
    kPresentIndicative, kImperfectIndicative, kPreterite,       kFuture,   kConditional,
    kPresentSubjunctive, kImperfectSubjunctive, kFutureSubjunctive, kInfinitive, kGerund,
};

// The separator of alternatives is no letter of a verb: the forms of a verb
// holding it could not be told apart, so it has none.
bool HoldsSeparator(std::u16string_view verb) { return verb.find(kAlternativeSeparator) != std::u16string_view::npos; }

// True for a verb that can be used as it stands: normalizing would leave it
// as it is, and it holds no separator. One pass, as every request makes it.
bool IsReadyVerb(std::u16string_view verb) {
  if (!verb.empty() && (IsTrimmed(verb.front()) || IsTrimmed(verb.back()))) return false;
  for (char16_t c : verb) {
    if (c < 0x80 ? static_cast<char16_t>(c - u'A') < 26 || c == kAlternativeSeparator : LowerCase(c) != c) return false;
  }
  return true;
}

// Endings carry accents that a form of one syllable does not write. The
// forms the rules borrow from one another are never such a word, so this is
// settled once, on the way out; compound forms are made of longer words.
void SettleMonosyllables(int tense, FormString& out) {
  if (tense >= 0 && tense <= kParticiple) DropMonosyllableAccents(out);
}

}  // namespace

void ConjugateNormalized(std::u16string_view verb, int person, int tense, FormString& out, Refusals refusals) {
  if (tense == kInfinitive) {
    out.assign(verb);  // before "podrir" is rewritten
    return;
  }
  ConjugatePieces(CutVerb(RewrittenVerb(verb), person), tense, out, refusals);
}

void ConjugateAgain(const VerbPieces& pieces, int person, int tense, FormString& out, Refusals refusals) {
  ConjugatePieces(ForPerson(pieces, person), tense, out, refusals);
}

void ConjugatePieces(const VerbPieces& v, int tense, FormString& out, Refusals refusals) {
  out.clear();
  if (tense == kInfinitive) {
    out.assign(v.verb);
    return;
  }
  if (tense == kHaberseInfinitive) {
    out.assign(u"haberse"sv);
    return;
  }
  if (tense == kHabiendoseGerund) {
    out.assign(u"habiéndose"sv);
    return;
  }
  if (!IsPerson(v.person) || tense < 0 || tense >= kInfinitive) return;
  if (IsRefusedByGuards(v, tense, refusals)) return;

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
    default: CompoundTense(v, kAuxiliaryTenses[tense - kPresentPerfect], out); return;
  }
}

}  // namespace detail

void ConjugateCore(std::u16string_view verb, int person, int tense, FormString& out) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  if (detail::HoldsSeparator(normalized)) {
    out.clear();
    return;
  }
  detail::ConjugateNormalized(normalized, person, tense, out);
  detail::SettleMonosyllables(tense, out);
}

void ConjugateCompound(std::u16string_view verb, int person, int auxiliaryTense, FormString& out) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  if (!detail::IsPerson(person) || detail::HoldsSeparator(normalized)) {
    out.clear();
    return;
  }
  detail::CompoundTense(detail::CutVerb(detail::RewrittenVerb(normalized), person), auxiliaryTense, out);
}

void Conjugate(std::u16string_view verb, int person, int tense, FormString& out) {
  // A verb already in its normal form is used where it stands, unless it
  // lies in `out`, which is about to be written.
  const bool inOut = std::less_equal<>{}(out.data(), verb.data()) &&
                     std::less_equal<>{}(verb.data(), out.data() + out.size());
  const bool ready = !inOut && detail::IsReadyVerb(verb);
  std::u16string copy;
  std::u16string_view normalized = verb;
  if (!ready) {
    NormalizeVerb(verb, copy);
    normalized = copy;
  }
  // The pseudo-tenses of the pronominal auxiliary are not for callers.
  if (tense < 0 || tense > kInfinitive || (tense != kInfinitive && !detail::IsPerson(person)) ||
      (!ready && detail::HoldsSeparator(normalized))) {
    out.clear();
  } else if (tense == kInfinitive) {
    out.assign(normalized);
  } else {
    if (normalized.ends_with(u"se"sv)) {
      detail::Pronominal(normalized, person, tense, out);
    } else {
      detail::ConjugateNormalized(normalized, person, tense, out);
    }
    detail::SettleMonosyllables(tense, out);
  }
}

}  // namespace palomir
