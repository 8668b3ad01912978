// The Spanish verbs a learner may look up: those of Debian's spelling
// dictionary (hunspell-es, read with libhunspell), with the verbs the caller
// and the engine know well, and suggestions for a word that is none of them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace palomir::lexicon {

struct DictionaryFiles {
  std::string affixFile;  // .aff: how words take endings
  std::string wordFile;   // .dic: the words
};

// /usr/share/hunspell/es_ES.aff and es_ES.dic.
DictionaryFiles SpanishDictionaryFiles();

// `stem` + ".aff" and `stem` + ".dic".
DictionaryFiles DictionaryFilesAt(std::string_view stem);

enum class DictionaryStatus {
  kLoaded,
  kMissing,     // a file does not exist
  kUnreadable,  // a file cannot be read, or is not a UTF-8 hunspell dictionary with conjugation classes
};

// Immutable once loaded: any number of threads may read it.
class VerbDictionary {
 public:
  // Never fails: without a usable dictionary only the well-known verbs and the
  // engine's lists are known, and Status() says why. `wellKnownVerbs` (the
  // drill's pool) are known even where the dictionary lacks them, and come
  // first among equally close suggestions. Takes about a tenth of a second,
  // half of it libhunspell's own load.
  static VerbDictionary Load(const DictionaryFiles& files, std::span<const std::u16string_view> wellKnownVerbs);

  DictionaryStatus Status() const { return status_; }
  // The file missing or unreadable; empty once loaded.
  const std::string& FaultyFile() const { return faultyFile_; }

  // An infinitive of the dictionary, a well-known verb or one of the engine's
  // lists, or one of those followed by "se". Case and surrounding blanks do
  // not matter; accents do ("reir" is not known, "reír" is).
  bool IsKnownVerb(std::u16string_view word) const;

  // Every verb known by name, sorted by code unit, each once: the dictionary's
  // infinitives (a few pronominal ones, "antojarse", whose plain verb it lacks)
  // and the well-known verbs it does not know.
  const std::vector<std::u16string>& Verbs() const { return verbs_; }
  // How many of Verbs() come from the dictionary.
  std::size_t DictionaryVerbCount() const { return dictionaryVerbCount_; }

  // Up to `limit` known verbs the learner probably meant, the closest first
  // ("pensr" gives "pensar" first); none when nothing is close.
  std::vector<std::u16string> Suggestions(std::u16string_view word, std::size_t limit = 5) const;

 private:
  bool KnowsByName(std::u16string_view verb) const;
  bool IsWellKnown(std::u16string_view verb) const;

  DictionaryStatus status_ = DictionaryStatus::kMissing;
  std::string faultyFile_;
  std::vector<std::u16string> verbs_;
  std::vector<std::u16string> wellKnown_;
  std::size_t dictionaryVerbCount_ = 0;
};

}  // namespace palomir::lexicon
