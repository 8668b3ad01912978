// What the lexicon needs from a hunspell affix file (.aff): the text encoding,
// the flag format, and which suffix classes conjugate a verb.
#pragma once

#include <optional>
#include <string>

namespace palomir::lexicon {

struct AffixFacts {
  // Words and flags are UTF-8 text with one character per flag ("SET UTF-8",
  // and "FLAG UTF-8" or no FLAG line): the only layout read here.
  bool readable = false;
  // The suffix classes with a rule that writes a gerund onto an infinitive
  // ("SFX R r ndo ar"): only conjugation classes do; one character each.
  std::u16string conjugationFlags;
};

// Nothing when the file cannot be read.
std::optional<AffixFacts> ReadAffixFile(const std::string& path);

}  // namespace palomir::lexicon
