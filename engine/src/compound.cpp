// Compound tenses: a form of "haber", a blank and the past participle.
#include "palomir/conjugate.h"
#include "palomir/verb_lists.h"
#include "palomir/vocabulary.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir {

bool HasTwoCompoundParticiples(std::u16string_view verb) {
  const auto listed = ListedParticiple(verb);
  return listed && listed->find(kAlternativeSeparator) != std::u16string_view::npos;
}

namespace detail {

void ConjugateCompoundNormalized(std::u16string_view verb, int person, int auxiliaryTense, FormString& out) {
  out.clear();
  if (person != 2 && auxiliaryTense < kCompoundInfinitive && ImpersonalVerbs.Contains(verb)) return;

  FormString auxiliary;
  ConjugateNormalized(u"haber", person, auxiliaryTense, auxiliary);
  WorkList auxiliaries;
  SplitAlternatives(auxiliary, auxiliaries);

  FormString participle;
  ConjugateNormalized(verb, 0, kParticiple, participle);
  if (participle.empty()) return;
  WorkList participles;
  SplitAlternatives(participle, participles);
  if (!HasTwoCompoundParticiples(verb)) KeepFirstAlternative(participles);

  // Every participle with the first auxiliary, then every one with the second.
  const std::size_t auxiliaryCount = auxiliaries.size() >= 2 ? 2 : 1;
  for (std::size_t a = 0; a < auxiliaryCount; ++a) {
    for (const std::u16string& kept : participles) {
      std::u16string form = auxiliaries[a];
      form += u' ';
      form += kept;
      AppendAlternative(out, form);
    }
  }
}

void CompoundTense(const VerbPieces& v, int auxiliaryTense, FormString& out) {
  ConjugateCompoundNormalized(v.verb, v.person, auxiliaryTense, out);
}

}  // namespace detail
}  // namespace palomir
