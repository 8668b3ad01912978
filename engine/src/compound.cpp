// Compound tenses: a form of "haber", a blank and the past participle.
#include <array>

#include "palomir/conjugate.h"
#include "palomir/verb_lists.h"
#include "palomir/vocabulary.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir {

bool HasTwoCompoundParticiples(std::u16string_view verb) { return LookUpVerb(verb).twoParticiples; }

namespace detail {

void CompoundTense(const VerbPieces& v, int auxiliaryTense, FormString& out) {
  out.clear();
  const int person = v.person;
  if (!IsPerson(person)) return;
  if (person != 2 && auxiliaryTense < kCompoundInfinitive && v.In(ImpersonalVerbs)) return;

  // The participle is written straight into `out`, the auxiliary goes before
  // it. No person changes a participle: the caller's serves. It has two
  // alternatives only where Spanish has two participles, and both are shown.
  ConjugatePieces(v, kParticiple, out);
  if (out.empty()) return;

  static const std::array<VerbPieces, kPersonCount> haber = [] {
    std::array<VerbPieces, kPersonCount> persons;
    for (int p = 0; p < kPersonCount; ++p) persons[p] = CutVerb(u"haber"sv, p);
    return persons;
  }();
  FormString auxiliary;
  ConjugatePieces(haber[person], auxiliaryTense, auxiliary);
  if (auxiliary.empty()) {  // no such auxiliary tense
    out.clear();
    return;
  }
  const bool oneAuxiliary = auxiliary.find(kAlternativeSeparator) == std::u16string::npos;
  if (oneAuxiliary && !v.facts.twoParticiples) {
    out.insert(0, 1, u' ').insert(0, auxiliary);
    return;
  }

  // Every participle with the first auxiliary, then every one with the second.
  const FormString participles = std::move(out);
  out.clear();
  int auxiliaries = 0;
  ForEachAlternative(auxiliary, [&](std::u16string_view haberForm) {
    if (++auxiliaries > 2) return;
    ForEachAlternative(participles, [&](std::u16string_view kept) {
      if (!out.empty()) out += kAlternativeSeparator;
      out.append(haberForm).append(1, u' ').append(kept);
    });
  });
}

}  // namespace detail
}  // namespace palomir
