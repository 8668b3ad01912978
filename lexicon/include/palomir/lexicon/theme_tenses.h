// How French textbooks set French tenses beside Spanish ones, for the drill
// that asks the Spanish form of a French one ("nous avions" → teníamos).
// Spanish tenses are the engine's indexes (palomir::kPresentIndicative...).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "palomir/vocabulary.h"

namespace palomir::lexicon {

enum class FrenchTense {
  kPresent,             // il a
  kImperfect,           // il avait
  kSimplePast,          // il eut
  kFuture,              // il aura
  kConditional,         // il aurait
  kPresentSubjunctive,  // qu'il ait
  kImperative,          // aie, ayons, ayez
  kGerund,              // en ayant
  kPastParticiple,      // eu
  kCompoundPast,        // il a eu
  kPluperfect,          // il avait eu
  kPastAnterior,        // il eut eu
  kFuturePerfect,       // il aura eu
  kConditionalPerfect,  // il aurait eu
  kPastSubjunctive,     // qu'il ait eu
  kPastInfinitive,      // avoir eu
  kCompoundGerund,      // en ayant eu
  kNegativeImperative,  // n'aie pas, ne nous lavons pas
};

// The French tense a textbook gives for a Spanish tense; nothing where French
// has no everyday equivalent (the imperfect and pluperfect subjunctives, the
// future subjunctives) or for an index outside the learner's tenses: there
// the drill names the Spanish tense instead.
std::optional<FrenchTense> FrenchTenseFor(Tense spanishTense);

// Two Spanish tenses one French tense stands for: a learner given the French
// of `asked` who answers in `answered` wrote what French would say the same
// way, right in some sentences.
struct NeighbourTenses {
  Tense asked;
  Tense answered;
  std::u16string_view explanation;  // one line, in French
};

std::span<const NeighbourTenses> NeighbourTenseTable();

// The explanation for the pair, when it is one of the table's.
std::optional<std::u16string_view> NeighbourTenseExplanation(Tense asked, Tense answered);

}  // namespace palomir::lexicon
