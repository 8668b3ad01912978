#include "palomir/lexicon/theme_prompt.h"

namespace palomir::lexicon {

ThemePrompt ThemePromptFor(const FrenchConjugator& conjugator, std::u16string_view frenchInfinitive, Tense spanishTense,
                           Person person) {
  const auto tense = FrenchTenseFor(spanishTense);
  if (!tense) return {ThemePrompt::Gap::kNoFrenchTense, {}, false};
  auto french = conjugator.Conjugate(frenchInfinitive, *tense, Number(person));
  if (!french) return {ThemePrompt::Gap::kNoFrenchForm, {}, false};
  const bool imperative = *tense == FrenchTense::kImperative || *tense == FrenchTense::kNegativeImperative;
  const bool polite = imperative && (person == Person::kEl || person == Person::kEllos);
  return {ThemePrompt::Gap::kNone, std::move(*french), polite};
}

}  // namespace palomir::lexicon
