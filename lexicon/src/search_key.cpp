#include "search_key.h"

#include "palomir/spelling.h"
#include "palomir/text.h"

namespace palomir::lexicon {

namespace {

// The key of a lower-case character: the engine writes its forms in lower case,
// so indexing them skips LowerCase.
char16_t KeyOfLowerCase(char16_t c) {
  if (c < 0x80) return c;
  const char16_t plain = StripAccent(c);
  return plain == u'ü' ? u'u' : plain;
}

}  // namespace

char16_t SearchKeyChar(char16_t c) { return KeyOfLowerCase(LowerCase(c)); }

bool SameSearchKey(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (SearchKeyChar(a[i]) != SearchKeyChar(b[i])) return false;
  return true;
}

std::uint32_t LowerCaseKeyHash(std::u16string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char16_t c : text) hash = (hash ^ KeyOfLowerCase(c)) * 16777619u;
  return hash;
}

std::uint32_t SearchKeyHash(std::u16string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char16_t c : text) hash = (hash ^ SearchKeyChar(c)) * 16777619u;
  return hash;
}

std::u16string TidyTyped(std::u16string_view typed) {
  std::u16string tidy;
  bool blank = false;
  for (char16_t c : Trim(typed)) {
    if (IsTrimmed(c)) {
      blank = true;
      continue;
    }
    if (blank) tidy += u' ';
    blank = false;
    tidy += LowerCase(c);
  }
  return tidy;
}

}  // namespace palomir::lexicon
