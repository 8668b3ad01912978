// What a look-up compares: the text lower-cased, without written accents or
// diaeresis ("Vámonos" and "vamonos" meet, "pingüino" and "pinguino" too);
// "ñ" stays a letter of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace palomir::lexicon {

char16_t SearchKeyChar(char16_t c);

// Equal search keys, compared without building them.
bool SameSearchKey(std::u16string_view a, std::u16string_view b);

// 32-bit FNV-1a (over code units) of the search key, computed without building it.
std::uint32_t SearchKeyHash(std::u16string_view text);
// The same for a text already in lower case, faster.
std::uint32_t LowerCaseKeyHash(std::u16string_view text);

// The typed text as forms are written: lower-cased, trimmed, every run of
// blanks and control characters made one blank.
std::u16string TidyTyped(std::u16string_view typed);

}  // namespace palomir::lexicon
