// Not conjugated yet: every request gives the empty FormString.
#include "tenses.h"

namespace palomir::detail {

void Pronominal(std::u16string_view, int, int, FormString&) {}

}  // namespace palomir::detail
