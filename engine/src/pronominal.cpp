// Pronominal verbs: the plain verb conjugated, with its reflexive pronoun
// before each form, or attached to the end of imperatives and gerunds.
#include "build.h"
#include "palomir/stress.h"

using namespace std::string_view_literals;

namespace palomir::detail {

void Pronominal(const VerbAnalysis& base, int person, int tense, FormString& out, Trace* trace) {
  out.clear();
  if (tense == kParticiple) {  // a pronominal verb has no participle
    Note(trace, Step::kGap);
    return;
  }
  if (tense == kCompoundInfinitive || tense == kCompoundGerund) {
    if (IsGap(base.gaps, tense, person)) return;
    Note(trace, Step::kPronounAttached);
    return CompoundTense(base, 0, tense == kCompoundInfinitive ? kHaberseInfinitive : kHabiendoseGerund, out, trace);
  }

  std::u16string pronoun;
  ReflexivePronoun(person, pronoun);
  const bool enclitic = tense == kImperative || tense == kGerund;
  if (!IsGap(base.gaps, tense, person)) Note(trace, enclitic ? Step::kPronounAttached : Step::kPronounBefore);
  ConjugateAnalysed(base, person, tense, out, trace);
  if (out.empty()) return;
  if (!enclitic && out.find(kAlternativeSeparator) == std::u16string::npos) {
    out.insert(0, 1, u' ').insert(0, pronoun);  // me lavo
    return;
  }

  const FormString baseForm = std::move(out);
  out.clear();
  ForEachAlternative(baseForm, [&](std::u16string_view plain) {
    if (!out.empty()) out += kAlternativeSeparator;
    if (tense == kImperative && (person == 3 || person == 4)) {
      // The final s or d goes before the pronoun (lavemos: lavémonos, lavad:
      // lavaos), but for "idos"; the stress stays where the plain form had it.
      std::u16string form(plain.substr(0, plain.size() - (person == 4 && base.verb == u"ir"sv ? 0 : 1)));
      form += person == 3 ? u"nos"sv : u"os"sv;
      out += WithStressAt(form, StressedVowel(plain));
    } else if (tense == kImperative) {
      out += AttachEnclitic(plain, pronoun);
    } else if (tense == kGerund) {
      out += AttachEnclitic(plain, u"se"sv);
    } else {
      out.append(pronoun).append(1, u' ').append(plain);
    }
  });
}

}  // namespace palomir::detail
