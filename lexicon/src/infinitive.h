// The shape of an infinitive, from its ending alone.
#pragma once

#include <string_view>

namespace palomir::lexicon {

// Ends in "ar", "er", "ir" or "ír" (lower case).
bool IsPlainInfinitive(std::u16string_view word);

// A plain infinitive followed by "se": "lavarse", "irse".
bool IsPronominalInfinitive(std::u16string_view word);

// "lavarse" without its "se"; call only on a pronominal infinitive.
std::u16string_view PlainPart(std::u16string_view pronominal);

}  // namespace palomir::lexicon
