// How far a typed word is from a verb, weighted for the slips a learner of
// Spanish makes: a missed accent or a silent "h" cost little, a letter swapped
// for one that sounds the same ("b"/"v", "c"/"z") less than any other.
#pragma once

#include <cstddef>
#include <string_view>

namespace palomir::lexicon {

// The cheapest way to turn `typed` into `candidate`; any value above `reach`
// may come back as reach + 1 (the search gives up early).
int SpellingDistance(std::u16string_view typed, std::u16string_view candidate, int reach);

// The largest distance still worth suggesting for a typed word of this length.
int SuggestionReach(std::size_t typedLength);

}  // namespace palomir::lexicon
