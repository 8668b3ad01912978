#include "palomir/lexicon/theme_prompt.h"

namespace palomir::lexicon {
namespace {

constexpr int kUsted = 2;
constexpr int kUstedes = 5;

}  // namespace

ThemePrompt ThemePromptFor(const FrenchConjugator& conjugator, std::u16string_view frenchInfinitive, int spanishTense,
                           int person) {
  const auto tense = FrenchTenseFor(spanishTense);
  if (!tense) return {ThemePrompt::Gap::kNoFrenchTense, {}, false};
  auto french = conjugator.Conjugate(frenchInfinitive, *tense, person);
  if (!french) return {ThemePrompt::Gap::kNoFrenchForm, {}, false};
  const bool polite = *tense == FrenchTense::kImperative && (person == kUsted || person == kUstedes);
  return {ThemePrompt::Gap::kNone, std::move(*french), polite};
}

}  // namespace palomir::lexicon
