#include "palomir/lexicon/theme_tenses.h"

#include <algorithm>
#include <array>
#include <utility>

#include "palomir/vocabulary.h"

namespace palomir::lexicon {
namespace {

using enum Tense;

// The correspondence French grammars of Spanish teach. The passé antérieur is
// as literary as the pretérito anterior, but it is its exact counterpart.
constexpr std::array<std::pair<Tense, FrenchTense>, 18> kFrenchTenses = {{
    {kPresentIndicative, FrenchTense::kPresent},
    {kImperfectIndicative, FrenchTense::kImperfect},
    {kPreterite, FrenchTense::kSimplePast},
    {kFuture, FrenchTense::kFuture},
    {kConditional, FrenchTense::kConditional},
    {kPresentSubjunctive, FrenchTense::kPresentSubjunctive},
    {kImperative, FrenchTense::kImperative},
    {kGerund, FrenchTense::kGerund},
    {kParticiple, FrenchTense::kPastParticiple},
    {kPresentPerfect, FrenchTense::kCompoundPast},
    {kPluperfect, FrenchTense::kPluperfect},
    {kPastAnterior, FrenchTense::kPastAnterior},
    {kFuturePerfect, FrenchTense::kFuturePerfect},
    {kConditionalPerfect, FrenchTense::kConditionalPerfect},
    {kPresentPerfectSubjunctive, FrenchTense::kPastSubjunctive},
    {kCompoundInfinitive, FrenchTense::kPastInfinitive},
    {kCompoundGerund, FrenchTense::kCompoundGerund},
    {kNegativeImperative, FrenchTense::kNegativeImperative},
    // kImperfectSubjunctive, kFutureSubjunctive, kPluperfectSubjunctive,
    // kFuturePerfectSubjunctive: none in everyday French.
}};

constexpr std::array<NeighbourTenses, 8> kNeighbours = {{
    {kPresentPerfect, kPreterite,
     u"Le passé composé traduit aussi le pretérito indefinido : l'espagnol le préfère pour une période terminée "
     u"(ayer, el año pasado)."},
    {kImperfectIndicative, kImperfectSubjunctive,
     u"Dans une hypothèse en « si », l'imparfait français se traduit par l'imparfait du subjonctif (si tuviera) ; "
     u"ailleurs, par l'imparfait de l'indicatif."},
    {kPluperfect, kPluperfectSubjunctive,
     u"Dans une hypothèse en « si », le plus-que-parfait français se traduit par le plus-que-parfait du subjonctif "
     u"(si hubiera tenido) ; ailleurs, par celui de l'indicatif."},
    {kFuture, kPresentSubjunctive,
     u"Après « quand » et les autres conjonctions de temps, le futur français se traduit par le présent du "
     u"subjonctif (cuando tenga) ; ailleurs, par le futur."},
    {kFuturePerfect, kPresentPerfectSubjunctive,
     u"Après « quand », le futur antérieur français se traduit par le passé du subjonctif (cuando haya tenido) ; "
     u"ailleurs, par le futur antérieur."},
    {kConditionalPerfect, kPluperfectSubjunctive,
     u"L'espagnol dit souvent le conditionnel passé avec le plus-que-parfait du subjonctif (hubiera tenido pour "
     u"habría tenido)."},
    {kPresentSubjunctive, kImperfectSubjunctive,
     u"Après un verbe au passé, le subjonctif présent français se traduit par l'imparfait du subjonctif (quería "
     u"que tuviera) : l'espagnol garde la concordance des temps."},
    {kPresentPerfectSubjunctive, kPluperfectSubjunctive,
     u"Après un verbe au passé, le subjonctif passé français se traduit par le plus-que-parfait du subjonctif (no "
     u"creía que hubiera tenido)."},
}};

}  // namespace

std::optional<FrenchTense> FrenchTenseFor(Tense spanishTense) {
  const auto* found = std::ranges::find(kFrenchTenses, spanishTense, &std::pair<Tense, FrenchTense>::first);
  if (found == kFrenchTenses.end()) return std::nullopt;
  return found->second;
}

std::span<const NeighbourTenses> NeighbourTenseTable() { return kNeighbours; }

std::optional<std::u16string_view> NeighbourTenseExplanation(Tense asked, Tense answered) {
  for (const NeighbourTenses& pair : kNeighbours)
    if (pair.asked == asked && pair.answered == answered) return pair.explanation;
  return std::nullopt;
}

}  // namespace palomir::lexicon
