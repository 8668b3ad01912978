// Words of a French verb phrase joined as they are written: "que" "je" "aie"
// gives "que j'aie", "je" "me" "habille" gives "je m'habille".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace palomir::lexicon {

// Starts with a vowel, or with an h not `aspiratedH`.
bool StartsWithVowelSound(std::u16string_view word, bool aspiratedH);

// The words with a space between them, except that je, me, te, se, que and
// ne lose their e before a vowel sound ("j'", "qu'"). `aspiratedH` tells whether
// a word starting with h is the verb's aspirated h ("je hais").
std::u16string JoinFrench(std::span<const std::u16string> words, bool aspiratedH);

}  // namespace palomir::lexicon
