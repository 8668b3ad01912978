// Pronominal verbs: the plain verb conjugated, with its reflexive pronoun
// before each form, or attached to the end of imperatives and gerunds.
#include "palomir/spelling.h"
#include "palomir/stress.h"
#include "palomir/vocabulary.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir::detail {

void Pronominal(std::u16string_view verb, int person, int tense, FormString& out) {
  out.clear();
  const std::u16string_view base = verb.substr(0, verb.size() - 2);  // without "se"
  FormString baseForm;
  ConjugateNormalized(base, person, tense, baseForm);
  if (baseForm.empty() && tense != kCompoundInfinitive && tense != kCompoundGerund) return;

  if (tense == kCompoundInfinitive) return ConjugateCompoundNormalized(base, 0, kHaberseInfinitive, out);
  if (tense == kCompoundGerund) return ConjugateCompoundNormalized(base, 0, kHabiendoseGerund, out);
  if (tense == kParticiple) return;  // a pronominal verb has no participle
  if (tense == kImperative && person == 0) return;

  std::u16string pronoun;
  ReflexivePronoun(person, pronoun);
  WorkList alternatives;
  SplitAlternatives(baseForm, alternatives);
  for (const std::u16string& plain : alternatives) {
    std::u16string form;
    if (tense == kImperative && (person == 3 || person == 4)) {
      // The final s or d goes before the pronoun (lavemos: lavémonos, lavad:
      // lavaos), but for "idos"; the stress stays where the plain form had it.
      if (person == 4 && base == u"ir") {
        form = plain;
      } else {
        DropLastChar(plain, form);
      }
      form += person == 3 ? u"nos" : u"os";
      form = WithStressAt(form, StressedVowel(plain));
    } else if (tense == kImperative) {
      form = AttachEnclitic(plain, pronoun);
    } else if (tense == kGerund) {
      form = AttachEnclitic(plain, u"se");
    } else {
      form = pronoun + u' ' + plain;
    }
    AppendAlternative(out, form);
  }
}

}  // namespace palomir::detail
