// Compound tenses: a form of "haber", a blank and the past participle.
#include <array>

#include "build.h"
#include "palomir/conjugate.h"

using namespace std::string_view_literals;

namespace palomir {

namespace detail {
namespace {

// The forms of haber that compound tenses are built on, conjugated by the
// rules once, at first use, rather than for every compound form.
const FormString& Auxiliary(int person, int auxiliaryTense) {
  using Table = std::array<std::array<FormString, kPersonCount>, kHabiendoseGerund + 1>;
  static const Table table = [] {
    Table forms;
    const VerbAnalysis haber = Analyse(u"haber"sv);
    for (int tense :
         {kPresentIndicative, kImperfectIndicative, kPreterite, kFuture, kConditional, kPresentSubjunctive,
          kImperfectSubjunctive, kFutureSubjunctive, kGerund, kInfinitive, kHaberseInfinitive, kHabiendoseGerund})
      for (int person = 0; person < kPersonCount; ++person)
        BuildForm(haber, person, tense, forms[tense][person], nullptr);
    return forms;
  }();
  static const FormString none;
  return auxiliaryTense >= 0 && auxiliaryTense <= kHabiendoseGerund ? table[auxiliaryTense][person] : none;
}

}  // namespace

void CompoundTense(const VerbAnalysis& a, int person, int auxiliaryTense, FormString& out, Trace* trace) {
  out.clear();
  if (!IsPerson(person)) return;
  FormString participle;
  BuildForm(a, 0, kParticiple, participle, trace);
  JoinCompound(participle, a.twoParticiples, person, auxiliaryTense, out, trace);
}

void JoinCompound(std::u16string_view participle, bool twoParticiples, int person, int auxiliaryTense, FormString& out,
                  Trace* trace) {
  out.clear();
  if (participle.empty() || !IsPerson(person)) return;
  const FormString& auxiliary = Auxiliary(person, auxiliaryTense);
  if (auxiliary.empty()) return;  // no such auxiliary tense
  Note(trace, Step::kHaberAndParticiple);
  const bool oneAuxiliary = auxiliary.find(kAlternativeSeparator) == std::u16string::npos;
  if (oneAuxiliary && !twoParticiples) {
    out.reserve(auxiliary.size() + 1 + participle.size());
    out.append(auxiliary).append(1, u' ').append(participle);
    return;
  }
  // Every participle with the first auxiliary, then every one with the second.
  ForEachAlternative(auxiliary, [&](std::u16string_view haberForm) {
    ForEachAlternative(participle, [&](std::u16string_view alternative) {
      if (!out.empty()) out += kAlternativeSeparator;
      out.append(haberForm).append(1, u' ').append(alternative);
    });
  });
}

}  // namespace detail
}  // namespace palomir
