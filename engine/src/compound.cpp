// Not conjugated yet: every request gives the empty FormString.
#include "tenses.h"

namespace palomir::detail {

void CompoundTense(const VerbPieces&, int, FormString&) {}

}  // namespace palomir::detail
