// Whether one of the engine's own lists of special verbs holds a verb: the
// engine knows those well even where the dictionary lacks them.
#pragma once

#include <string_view>

namespace palomir::lexicon {

bool EngineListsHold(std::u16string_view verb);

}  // namespace palomir::lexicon
