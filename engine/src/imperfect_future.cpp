// Not conjugated yet: every request gives the empty FormString.
#include "tenses.h"

namespace palomir::detail {

void ImperfectIndicative(const VerbPieces&, FormString&) {}
void FutureOrConditional(const VerbPieces&, int, FormString&) {}

}  // namespace palomir::detail
