// Spelling and stem operations the tense rules share: the vowel test, written
// accents, the two stem-vowel changes, the -uir/-uar tests and the ending sets.
// All work on lower-case text, one UTF-16 code unit per character.
#pragma once

#include <string>
#include <string_view>

#include "palomir/form_string.h"

namespace palomir {

// a e i o u and á é í ó ú; nothing else ("y", "ü", capitals are not vowels).
bool IsVowel(char16_t c);

// Every á é í ó ú made plain; "ü" and "ñ" stay.
std::u16string StripAccents(std::u16string_view text);
char16_t StripAccent(char16_t c);

// The accented partner of a plain vowel; any other character unchanged.
char16_t AccentVowel(char16_t c);

// Accents stripped, then the last character accented when it is a plain vowel.
std::u16string AccentLastLetter(std::u16string_view text);

// The last vowel accented; unchanged when there is no vowel.
std::u16string AccentLastVowel(std::u16string_view text);

// The stem's last vowel becomes "ie" (after e or i) or "ue" (any other vowel).
// A stem without a vowel comes back unchanged.
std::u16string DiphthongizeStem(std::u16string_view stem);

// The stem's last plain "e" becomes "i", or its last plain "o" becomes "u".
// A stem with neither comes back unchanged.
std::u16string RaiseStemVowel(std::u16string_view stem);

// Verbs in "uir" other than "quir"/"guir" (and in "üir", which go like them),
// and in "uar" other than "quar"/"guar", given the verb's last three and four letters.
bool IsUirVerb(std::u16string_view tail3, std::u16string_view tail4);
bool IsUarVerb(std::u16string_view tail3, std::u16string_view tail4);

// stem + "y", where a final "ü" loses its diaeresis ("argü" gives "arguy").
std::u16string AddY(std::u16string_view stem);

// stem + "o", "as", "a", "amos", "áis", "an" (the -ar present), and
// stem + "e", "es", "e", "emos", "éis", "en"; empty for a person outside 0..5.
std::u16string AddArPresentEnding(std::u16string_view stem, int person);
std::u16string AddErPresentEnding(std::u16string_view stem, int person);

// stem + the -ra ending "/" stem + the -se ending, the stem's last letter
// accented in nosotros; empty for a person outside 0..5.
FormString ImperfectSubjunctiveForms(std::u16string_view stem, int person);
// The same, turning `stem` itself into the forms.
void MakeImperfectSubjunctiveForms(std::u16string& stem, int person);

}  // namespace palomir
