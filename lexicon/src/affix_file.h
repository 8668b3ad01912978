// What the lexicon needs from a hunspell affix file (.aff): the text encoding,
// the flag format, and which suffix classes conjugate a verb.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palomir::lexicon {

// "PFX h 0 des [^s]": flag h writes "des" before a word that does not start
// with "s" ("concertar" gives "desconcertar"), stripping nothing.
struct PrefixRule {
  char16_t flag;
  std::u16string strip;      // taken off the start of the word
  std::u16string affix;      // written in its place
  std::u16string condition;  // what the word starts with: letters, ".", "[abc]", "[^abc]"
};

// The word the rule makes of `word`, or nothing when its condition fails.
std::optional<std::u16string> ApplyPrefix(const PrefixRule& rule, std::u16string_view word);

struct AffixFacts {
  // Words and flags are UTF-8 text with one character per flag ("SET UTF-8",
  // and "FLAG UTF-8" or no FLAG line): the only layout read here.
  bool readable = false;
  // The suffix classes with a rule that writes a gerund onto an infinitive
  // ("SFX R r ndo ar"): only conjugation classes do; one character each.
  std::u16string conjugationFlags;
  // Every prefix rule: a verb entry with a prefix flag makes prefixed verbs.
  std::vector<PrefixRule> prefixes;
};

// Nothing when the file cannot be read.
std::optional<AffixFacts> ReadAffixFile(const std::string& path);

}  // namespace palomir::lexicon
