#include "palomir/stress.h"

#include <algorithm>

#include "palomir/spelling.h"

namespace palomir {
namespace {

bool IsAccentedCloseVowel(char16_t c) { return c == u'í' || c == u'ú'; }

bool IsAccented(char16_t c) {
  switch (c) {
    case u'á':
    case u'é':
    case u'í':
    case u'ó':
    case u'ú': return true;
    default: return false;
  }
}

// The "u" of "que", "qui", "gue", "gui" is written, not spoken.
bool IsSilentU(std::u16string_view word, std::size_t i) {
  if (word[i] != u'u' || i == 0 || i + 1 >= word.size()) return false;
  const char16_t before = word[i - 1];
  const char16_t after = word[i + 1];
  return (before == u'q' || before == u'g') && (after == u'e' || after == u'i' || after == u'é' || after == u'í');
}

bool IsSpokenVowel(std::u16string_view word, std::size_t i) {
  return (IsVowel(word[i]) || word[i] == u'ü') && !IsSilentU(word, i);
}

// Two neighbouring vowels share a syllable unless both are open, or a close
// one is accented (or stressed) beside an open one.
bool FormHiatus(char16_t a, char16_t b, bool aStressed, bool bStressed) {
  const bool aOpen = IsOpenVowel(a);
  const bool bOpen = IsOpenVowel(b);
  if (aOpen && bOpen) return true;
  if (!aOpen && bOpen && (IsAccentedCloseVowel(a) || aStressed)) return true;
  if (!bOpen && aOpen && (IsAccentedCloseVowel(b) || bStressed)) return true;
  return false;
}

struct Syllable {
  std::size_t first;  // first and last spoken vowel of its nucleus
  std::size_t last;
};

// The spoken vowel right after position i, an "h" between them not counting,
// or kNoVowel.
std::size_t NextSpokenVowel(std::u16string_view word, std::size_t i);

// Calls visit(syllable) for the vowel nucleus of each syllable of `word`, in
// order, while it returns true. An "h" between two vowels does not part
// them; an unstressed close vowel before another vowel goes with that one
// (a-hue-ca, re-hui), not with the vowel before it (sahu-cio).
template <typename Visit>
void ForEachSyllable(std::u16string_view word, std::size_t stressed, Visit visit) {
  Syllable current{kNoVowel, kNoVowel};
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (!IsSpokenVowel(word, i)) {
      if (word[i] != u'h' && current.first != kNoVowel) {
        if (!visit(current)) return;
        current = {kNoVowel, kNoVowel};
      }
      continue;
    }
    if (current.first != kNoVowel) {
      const bool glideForward = !IsOpenVowel(word[i]) && !IsAccentedCloseVowel(word[i]) && i != stressed &&
                                IsOpenVowel(word[current.last]) && NextSpokenVowel(word, i) != kNoVowel;
      if (glideForward || FormHiatus(word[current.last], word[i], current.last == stressed, i == stressed)) {
        if (!visit(current)) return;
        current = {kNoVowel, kNoVowel};
      }
    }
    if (current.first == kNoVowel) current.first = i;
    current.last = i;
  }
  if (current.first != kNoVowel) visit(current);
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

std::size_t NextSpokenVowel(std::u16string_view word, std::size_t i) { return NeighbourVowel(word, i, 1); }

bool NeedsWrittenAccent(std::u16string_view word, std::size_t stressed) {
  std::size_t syllables = 0;
  std::size_t after = 0;  // syllables after the stressed one
  ForEachSyllable(word, stressed, [&](const Syllable& syllable) {
    ++syllables;
    if (syllable.first > stressed) ++after;
    return true;
  });
  if (syllables <= 1) return false;
  // A stressed close vowel beside an open one is written, to show the hiatus.
  if (!IsOpenVowel(word[stressed])) {
    for (int step : {-1, 1}) {
      const std::size_t neighbour = NeighbourVowel(word, stressed, step);
      if (neighbour != kNoVowel && IsOpenVowel(word[neighbour])) return true;
    }
  }
  if (after == 0) return EndsInVowelNOrS(word);
  if (after == 1) return !EndsInVowelNOrS(word);
  return true;
}

bool IsVowelLetter(char16_t c) { return IsVowel(c) || c == u'ü'; }

// A word of one syllable: all its vowel letters in one run (an "h" inside it
// does not part them), read as one syllable.
bool IsMonosyllable(std::u16string_view word) {
  const auto first = std::ranges::find_if(word, IsVowelLetter);
  const auto pastRun = std::find_if(first, word.end(), [](char16_t c) { return !IsVowelLetter(c) && c != u'h'; });
  if (first == word.end() || std::find_if(pastRun, word.end(), IsVowelLetter) != word.end()) return false;
  std::size_t syllables = 0;
  ForEachSyllable(word, kNoVowel, [&](const Syllable&) { return ++syllables < 2; });
  return syllables == 1;
}

// The accents that tell one word from another of the same letters: dé (dar)
// from de, sé (saber, ser) from se.
bool IsDiacritic(std::u16string_view word) { return word == u"dé" || word == u"sé"; }

}  // namespace

bool IsOpenVowel(char16_t c) {
  switch (c) {
    case u'a':
    case u'e':
    case u'o':
    case u'á':
    case u'é':
    case u'ó': return true;
    default: return false;
  }
}

std::size_t StressedVowel(std::u16string_view word) {
  for (std::size_t i = word.size(); i-- > 0;)
    if (IsAccented(word[i])) return i;
  Syllable last{kNoVowel, kNoVowel};
  Syllable beforeLast{kNoVowel, kNoVowel};
  ForEachSyllable(word, kNoVowel, [&](const Syllable& syllable) {
    beforeLast = last;
    last = syllable;
    return true;
  });
  if (last.first == kNoVowel) return kNoVowel;
  const bool penultimate = EndsInVowelNOrS(word) && beforeLast.first != kNoVowel;
  return StressedVowelOf(word, penultimate ? beforeLast : last);
}

std::u16string WithStressAt(std::u16string_view word, std::size_t stressed) {
  std::u16string result = StripAccents(word);
  if (stressed < result.size() && NeedsWrittenAccent(result, stressed))
    result[stressed] = AccentVowel(result[stressed]);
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

bool DropMonosyllableAccents(FormString& form) {
  bool dropped = false;
  const std::size_t size = form.size();
  for (std::size_t i = 0; i < size; ++i) {
    // Every accented vowel lies above U+00E0: most letters are passed at a glance.
    if (form[i] <= u'\u00e0' || !IsAccented(form[i])) continue;
    const auto endsWord = [](char16_t c) { return c == u' ' || c == kAlternativeSeparator; };
    std::size_t start = i;
    while (start > 0 && !endsWord(form[start - 1])) --start;
    std::size_t end = i;
    while (end < size && !endsWord(form[end])) ++end;
    const std::u16string_view word = std::u16string_view(form).substr(start, end - start);
    if (!IsDiacritic(word) && IsMonosyllable(word)) {
      for (std::size_t k = start; k < end; ++k) form[k] = StripAccent(form[k]);
      dropped = true;
    }
    i = end;
  }
  return dropped;
}

}  // namespace palomir
