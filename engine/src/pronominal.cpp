// Pronominal verbs: the plain verb conjugated, with its reflexive pronoun
// before each form, or attached to the end of imperatives and gerunds.
#include "palomir/spelling.h"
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
    if (tense == kImperative && person == 3) {
      DropLastChar(plain, form);  // lavemos + nos: lavémonos
      form = AccentSecondLastVowel(form) + u"nos";
    } else if (tense == kImperative && person == 4) {
      DropLastChar(plain, form);  // lavad + os: lavaos
      form += u"os";
    } else if (tense == kImperative) {
      form = AccentSecondLastVowel(plain) + pronoun;
    } else if (tense == kGerund) {
      form = AccentSecondLastVowel(plain) + u"se";
    } else {
      form = pronoun + u' ' + plain;
    }
    AppendAlternative(out, form);
  }
}

}  // namespace palomir::detail
