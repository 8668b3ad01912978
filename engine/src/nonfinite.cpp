// Not conjugated yet: every request gives the empty FormString.
#include "tenses.h"

namespace palomir::detail {

void Gerund(const VerbPieces&, FormString&) {}
void Participle(const VerbPieces&, FormString&) {}

}  // namespace palomir::detail
