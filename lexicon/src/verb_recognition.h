// Which entries of the dictionary are verbs. An infinitive that carries a
// conjugation class is one. Irregular verbs ("poder", "ir", "estar") stand
// without flags, their forms listed as words of their own; archaic verbs also
// stand without flags, but with no forms. So an infinitive without flags counts
// when the dictionary spells most forms the engine gives it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "affix_file.h"

namespace palomir::lexicon {

struct VerbCandidates {
  std::vector<std::u16string> conjugated;  // lower-case infinitives carrying a conjugation class
  std::vector<std::u16string> bare;        // lower-case infinitives, plain or with "se", without any flag
};

// An entry carrying a conjugation class also makes a verb of each prefix its
// flags allow ("concertar" with "des": "desconcertar").
void CollectVerbCandidate(std::u16string_view word, std::u16string_view flags, const AffixFacts& affixes,
                          VerbCandidates& candidates);

// Whether the dictionary accepts a word as spelled.
using SpellCheck = std::function<bool(std::u16string_view)>;

// The verbs, sorted and each once. A pronominal entry without flags
// ("antojarse") is kept when its plain verb is not a verb of the list and the
// dictionary spells its third-person forms.
std::vector<std::u16string> RecognizeVerbs(VerbCandidates candidates, const SpellCheck& spells);

// Sorts the words and drops the repeated ones.
void SortUnique(std::vector<std::u16string>& words);

}  // namespace palomir::lexicon
