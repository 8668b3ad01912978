#include "engine_lists.h"

#include "palomir/verb_lists.h"

namespace palomir::lexicon {

// The only place the lexicon reads the engine's lists.
bool EngineListsHold(std::u16string_view verb) { return LookUpVerb(verb).lists != 0; }

}  // namespace palomir::lexicon
