// The verbs a learner probably meant by a word that is no known verb: the
// verbs it is a form of ("tuve" gives tener), then the closest by spelling
// ("pensr" gives pensar).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"

namespace palomir::lexicon {

// Up to `limit` verbs, each once.
std::vector<std::u16string> SuggestVerbs(const VerbDictionary& dictionary, const FormIndex& index,
                                         std::u16string_view word, std::size_t limit = 5);

}  // namespace palomir::lexicon
