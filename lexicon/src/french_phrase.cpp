#include "french_phrase.h"

#include <algorithm>
#include <array>

namespace palomir::lexicon {
namespace {

constexpr std::u16string_view kVowels = u"aeiouàâäéèêëîïôöûùüœæ";
constexpr auto kElided = std::to_array<std::u16string_view>({u"je", u"me", u"te", u"se", u"que", u"ne"});

}  // namespace

bool StartsWithVowelSound(std::u16string_view word, bool aspiratedH) {
  if (word.empty()) return false;
  if (word.front() == u'h') return !aspiratedH;
  return kVowels.find(word.front()) != std::u16string_view::npos;
}

std::u16string JoinFrench(std::span<const std::u16string> words, bool aspiratedH) {
  std::u16string phrase;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::u16string& word = words[i];
    const bool elided = i + 1 < words.size() && std::ranges::find(kElided, word) != kElided.end() &&
                        StartsWithVowelSound(words[i + 1], aspiratedH);
    if (elided) {
      phrase.append(word, 0, word.size() - 1);
      phrase += u'\'';
      continue;
    }
    phrase += word;
    if (i + 1 < words.size()) phrase += u' ';
  }
  return phrase;
}

}  // namespace palomir::lexicon
