// Not conjugated yet: every request gives the empty FormString.
#include "tenses.h"

namespace palomir::detail {

void PresentSubjunctive(const VerbPieces&, FormString&) {}

}  // namespace palomir::detail
