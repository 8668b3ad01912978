// Compound tenses: a form of "haber", a blank and the past participle.
#include "palomir/conjugate.h"
#include "palomir/verb_lists.h"
#include "palomir/vocabulary.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir {

bool HasTwoCompoundParticiples(std::u16string_view verb) {
  const auto listed = ListedParticiple(verb);
  return listed && listed->find(kAlternativeSeparator) != std::u16string_view::npos;
}

namespace detail {

void CompoundTense(const VerbPieces& v, int auxiliaryTense, FormString& out) {
  out.clear();
  const int person = v.person;
  if (person != 2 && auxiliaryTense < kCompoundInfinitive && v.In(ImpersonalVerbs)) return;

  // The participle is written straight into `out`, the auxiliary goes before it.
  ConjugateAgain(v, 0, kParticiple, out);
  if (out.empty()) return;
  // Both participles only where Spanish has two (the listed form holds both).
  const bool bothParticiples = v.facts.participle && v.facts.participle->find(kAlternativeSeparator) != std::u16string_view::npos;
  if (!bothParticiples) out.resize(FirstAlternative(out).size());

  static const VerbPieces haber = CutVerb(u"haber"sv, 0);
  FormString auxiliary;
  ConjugateAgain(haber, person, auxiliaryTense, auxiliary);
  if (auxiliary.empty()) {  // no such person or auxiliary tense
    out.clear();
    return;
  }
  const bool oneAuxiliary = auxiliary.find(kAlternativeSeparator) == std::u16string::npos;
  if (oneAuxiliary && out.find(kAlternativeSeparator) == std::u16string::npos) {
    out.insert(0, 1, u' ').insert(0, auxiliary);
    return;
  }

  // Every participle with the first auxiliary, then every one with the second.
  const FormString participles = std::move(out);
  out.clear();
  int auxiliaries = 0;
  ForEachAlternative(auxiliary, [&](std::u16string_view haber) {
    if (++auxiliaries > 2) return;
    ForEachAlternative(participles, [&](std::u16string_view kept) {
      if (!out.empty()) out += kAlternativeSeparator;
      out.append(haber).append(1, u' ').append(kept);
    });
  });
}

}  // namespace detail
}  // namespace palomir
