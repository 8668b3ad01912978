// Compound tenses: a form of "haber", a blank and the past participle.
#include "palomir/conjugate.h"
#include "build.h"

using namespace std::string_view_literals;

namespace palomir {

bool HasTwoCompoundParticiples(std::u16string_view verb) { return Analyse(verb).twoParticiples; }

namespace detail {
namespace {

const VerbAnalysis& Haber() {
  static const VerbAnalysis haber = Analyse(u"haber"sv);
  return haber;
}

}  // namespace

void CompoundTense(const VerbAnalysis& a, int person, int auxiliaryTense, FormString& out, Trace* trace) {
  out.clear();
  if (!IsPerson(person)) return;
  // The participle is written straight into `out`, the auxiliary goes before
  // it. It has two alternatives only where Spanish has two participles, and
  // both are shown.
  BuildForm(a, 0, kParticiple, out, trace);
  if (out.empty()) return;

  FormString auxiliary;
  BuildForm(Haber(), person, auxiliaryTense, auxiliary, nullptr);
  if (auxiliary.empty()) {  // no such auxiliary tense
    out.clear();
    return;
  }
  Note(trace, Step::kHaberAndParticiple);
  const bool oneAuxiliary = auxiliary.find(kAlternativeSeparator) == std::u16string::npos;
  if (oneAuxiliary && !a.twoParticiples) {
    out.insert(0, 1, u' ').insert(0, auxiliary);
    return;
  }
  // Every participle with the first auxiliary, then every one with the second.
  const FormString participles = std::move(out);
  out.clear();
  ForEachAlternative(auxiliary, [&](std::u16string_view haberForm) {
    ForEachAlternative(participles, [&](std::u16string_view participle) {
      if (!out.empty()) out += kAlternativeSeparator;
      out.append(haberForm).append(1, u' ').append(participle);
    });
  });
}

}  // namespace detail
}  // namespace palomir
