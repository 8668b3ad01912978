#include "palomir/stress.h"

#include <vector>

#include "palomir/spelling.h"

namespace palomir {
namespace {

bool IsOpenVowel(char16_t c) { return std::u16string_view(u"aeoáéó").find(c) != std::u16string_view::npos; }
bool IsAccentedCloseVowel(char16_t c) { return c == u'í' || c == u'ú'; }
bool IsAccented(char16_t c) { return std::u16string_view(u"áéíóú").find(c) != std::u16string_view::npos; }

// The "u" of "que", "qui", "gue", "gui" is written, not spoken.
bool IsSilentU(std::u16string_view word, std::size_t i) {
  if (word[i] != u'u' || i == 0 || i + 1 >= word.size()) return false;
  const char16_t before = word[i - 1];
  const char16_t after = word[i + 1];
  return (before == u'q' || before == u'g') && std::u16string_view(u"eiéí").find(after) != std::u16string_view::npos;
}

bool IsSpokenVowel(std::u16string_view word, std::size_t i) {
  return (IsVowel(word[i]) || word[i] == u'ü') && !IsSilentU(word, i);
}

// Two neighbouring vowels share a syllable unless both are open, or a close
// one is accented (or stressed) beside an open one.
bool FormHiatus(char16_t a, char16_t b, bool aStressed, bool bStressed) {
  if (IsOpenVowel(a) && IsOpenVowel(b)) return true;
  const bool aClose = !IsOpenVowel(a);
  const bool bClose = !IsOpenVowel(b);
  if (aClose && !bClose && (IsAccentedCloseVowel(a) || aStressed)) return true;
  if (bClose && !aClose && (IsAccentedCloseVowel(b) || bStressed)) return true;
  return false;
}

struct Syllable {
  std::size_t first;  // first and last spoken vowel of its nucleus
  std::size_t last;
};

// The vowel nuclei of `word`, one per syllable. An "h" between two vowels
// does not part them.
std::vector<Syllable> Syllables(std::u16string_view word, std::size_t stressed = kNoVowel) {
  std::vector<Syllable> syllables;
  std::size_t previous = kNoVowel;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (!IsSpokenVowel(word, i)) {
      if (word[i] != u'h') previous = kNoVowel;
      continue;
    }
    if (previous != kNoVowel && !FormHiatus(word[previous], word[i], previous == stressed, i == stressed)) {
      syllables.back().last = i;
    } else {
      syllables.push_back({i, i});
    }
    previous = i;
  }
  return syllables;
}

bool EndsInVowelNOrS(std::u16string_view word) {
  if (word.empty()) return false;
  const char16_t last = word.back();
  return IsVowel(last) || last == u'n' || last == u's';
}

// The vowel of a syllable that carries its stress: an open one, else the last.
std::size_t StressedVowelOf(std::u16string_view word, const Syllable& syllable) {
  for (std::size_t i = syllable.first; i <= syllable.last; ++i)
    if (IsOpenVowel(word[i])) return i;
  for (std::size_t i = syllable.last + 1; i-- > syllable.first;)
    if (IsSpokenVowel(word, i)) return i;
  return syllable.last;
}

// The spoken vowel right before or after position i (an "h" between them
// does not count), or kNoVowel.
std::size_t NeighbourVowel(std::u16string_view word, std::size_t i, int step) {
  for (std::size_t j = i + step; j < word.size(); j += step) {
    if (IsSpokenVowel(word, j)) return j;
    if (word[j] != u'h') break;
  }
  return kNoVowel;
}

bool NeedsWrittenAccent(std::u16string_view word, std::size_t stressed) {
  const auto syllables = Syllables(word, stressed);
  if (syllables.size() <= 1) return false;
  // A stressed close vowel beside an open one is written, to show the hiatus.
  if (!IsOpenVowel(word[stressed])) {
    for (int step : {-1, 1}) {
      const std::size_t neighbour = NeighbourVowel(word, stressed, step);
      if (neighbour != kNoVowel && IsOpenVowel(word[neighbour])) return true;
    }
  }
  std::size_t fromEnd = 0;
  while (fromEnd < syllables.size() && syllables[syllables.size() - 1 - fromEnd].first > stressed) ++fromEnd;
  if (fromEnd == 0) return EndsInVowelNOrS(word);
  if (fromEnd == 1) return !EndsInVowelNOrS(word);
  return true;
}

}  // namespace

std::size_t StressedVowel(std::u16string_view word) {
  for (std::size_t i = word.size(); i-- > 0;)
    if (IsAccented(word[i])) return i;
  const auto syllables = Syllables(word);
  if (syllables.empty()) return kNoVowel;
  const bool penultimate = EndsInVowelNOrS(word) && syllables.size() >= 2;
  return StressedVowelOf(word, syllables[syllables.size() - (penultimate ? 2 : 1)]);
}

std::u16string WithStressAt(std::u16string_view word, std::size_t stressed) {
  std::u16string result = StripAccents(word);
  if (stressed < result.size() && NeedsWrittenAccent(result, stressed)) result[stressed] = AccentVowel(result[stressed]);
  return result;
}

std::u16string AttachEnclitic(std::u16string_view form, std::u16string_view enclitic) {
  std::u16string word(form);
  word += enclitic;
  return WithStressAt(word, StressedVowel(form));
}

std::u16string AttachPrefix(std::u16string_view prefix, std::u16string_view form) {
  std::u16string word(prefix);
  word += form;
  const std::size_t stressed = StressedVowel(form);
  return WithStressAt(word, stressed == kNoVowel ? kNoVowel : prefix.size() + stressed);
}

void DropMonosyllableAccents(FormString& form) {
  std::size_t start = 0;
  while (start < form.size()) {
    std::size_t end = start;
    while (end < form.size() && form[end] != u' ' && form[end] != kAlternativeSeparator) ++end;
    const std::u16string_view word(form.data() + start, end - start);
    const bool accented = word.find_first_of(u"áéíóú") != std::u16string_view::npos;
    const auto syllables = accented ? Syllables(word) : std::vector<Syllable>();
    if (syllables.size() == 1 && syllables[0].first != syllables[0].last) {
      const std::u16string plain = StripAccents(word);
      form.replace(start, end - start, plain);
    }
    start = end + 1;
  }
}

}  // namespace palomir
