// Where a word is stressed and where the general rules of Spanish spelling
// write its accent: for pronouns attached to a form ("lava" + "te": "lávate"),
// prefixes before one ("man" + "ten": "mantén"), and one-syllable forms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "palomir/form_string.h"

namespace palomir {

inline constexpr std::size_t kNoVowel = std::u16string_view::npos;

// a, e or o, with or without a written accent: the vowels that stay a
// syllable of their own beside another open vowel.
bool IsOpenVowel(char16_t c);

// The index of the vowel that carries the stress of `word`: the one with a
// written accent; otherwise, in the last syllable of a word ending in a
// consonant other than "n" or "s", else in the syllable before it. In a
// diphthong the open vowel (a, e, o) carries it. kNoVowel when there is none.
std::size_t StressedVowel(std::u16string_view word);

// `word` stressed on its vowel at `stressed`, with the written accent where the
// general rules require one and nowhere else.
std::u16string WithStressAt(std::u16string_view word, std::size_t stressed);

// `form` + `enclitic`, stressed where `form` was: "peina" + "te" gives "péinate",
// "detén" + "te" gives "detente".
std::u16string AttachEnclitic(std::u16string_view form, std::u16string_view enclitic);

// `prefix` + `form`, stressed where `form` was: "pre" + "ves" gives "prevés".
std::u16string AttachPrefix(std::u16string_view prefix, std::u16string_view form);

// A word of one syllable writes no accent ("dió" gives "dio", "dáis" "dais",
// "guió" "guio", "huí" "hui"), but for "dé" and "sé", told by theirs from "de"
// and "se". Applies to every word of every alternative of `form`; true when
// an accent was dropped.
bool DropMonosyllableAccents(FormString& form);

}  // namespace palomir
