// What the lists and the irregular verbs say of one verb, with one look-up.
#pragma once

#include <cstdint>
#include <string_view>

#include "palomir/verb_data.h"

namespace palomir::detail {

// Kept small: the table holds one for every verb the data names.
struct VerbFacts {
  // What its lists say, together (no two say the same fact), and its own gaps.
  StemChange stemChange = StemChange::kNone;
  StressedClose stressedClose = StressedClose::kNo;
  Gaps gaps = Gaps::kNone;
  bool listed = false;
  bool alsoRegular = false;
  bool regularSenseNotPronominal = false;
  bool endingsIgnored = false;
  std::int8_t modelList = -1;   // the list that names the model it follows
  std::int8_t participle = -1;  // its row among the listed participles
  std::int16_t model = -1;      // its row among the irregular verbs

  std::u16string_view Participle() const;
};

// The facts of a verb whose hash (HashFromEnd of verb_hash.h) the caller has
// worked out; facts that say nothing for a verb named nowhere.
const VerbFacts& LookUpVerb(std::u16string_view verb, std::uint32_t hash);

}  // namespace palomir::detail
