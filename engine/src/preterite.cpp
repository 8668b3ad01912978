// Not conjugated yet: every request gives the empty FormString.
#include "tenses.h"

namespace palomir::detail {

void Preterite(const VerbPieces&, FormString&, Refusals) {}
void ImperfectSubjunctive(const VerbPieces&, FormString&) {}
void FutureSubjunctive(const VerbPieces&, FormString&) {}

}  // namespace palomir::detail
