#include "spelling_distance.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "search_key.h"

namespace palomir::lexicon {
namespace {

// Costs, in half-steps of an ordinary slip.
constexpr int kOtherAccent = 1;     // "a" for "á", "u" for "ü"
constexpr int kSoundAlike = 1;      // a pair below
constexpr int kSilentLetter = 1;    // an "h" missed or added
constexpr int kMissingLetter = 2;   // a letter of the verb not typed ("pensr")
constexpr int kExtraLetter = 2;     // a typed letter the verb lacks
constexpr int kSwappedLetters = 2;  // two neighbours typed the other way round
constexpr int kOtherLetter = 3;     // any other letter in place of the right one

constexpr std::array<std::pair<char16_t, char16_t>, 9> kSoundAlikeLetters = {{
    {u'b', u'v'},
    {u'c', u'z'},
    {u's', u'z'},
    {u'c', u's'},
    {u'c', u'k'},
    {u'q', u'k'},
    {u'g', u'j'},
    {u'i', u'y'},
    {u'n', u'ñ'},
}};

bool SoundAlike(char16_t a, char16_t b) {
  return std::ranges::any_of(kSoundAlikeLetters, [a, b](const auto& pair) {
    return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
  });
}

int ReplaceCost(char16_t typed, char16_t wanted) {
  if (typed == wanted) return 0;
  const char16_t plainTyped = SearchKeyChar(typed);
  const char16_t plainWanted = SearchKeyChar(wanted);
  if (plainTyped == plainWanted) return kOtherAccent;
  return SoundAlike(plainTyped, plainWanted) ? kSoundAlike : kOtherLetter;
}

int MissingCost(char16_t wanted) { return wanted == u'h' ? kSilentLetter : kMissingLetter; }
int ExtraCost(char16_t typed) { return typed == u'h' ? kSilentLetter : kExtraLetter; }

}  // namespace

int SpellingDistance(std::u16string_view typed, std::u16string_view candidate, int reach) {
  // Rows of the weighted Damerau-Levenshtein table over the candidate's prefixes.
  const std::size_t width = candidate.size() + 1;
  std::vector<int> before(width), previous(width), current(width);
  previous[0] = 0;
  for (std::size_t j = 1; j < width; ++j) previous[j] = previous[j - 1] + MissingCost(candidate[j - 1]);
  int previousRowBest = 0;
  for (std::size_t i = 1; i <= typed.size(); ++i) {
    current[0] = previous[0] + ExtraCost(typed[i - 1]);
    int rowBest = current[0];
    for (std::size_t j = 1; j < width; ++j) {
      int cost = std::min({previous[j - 1] + ReplaceCost(typed[i - 1], candidate[j - 1]),
                           previous[j] + ExtraCost(typed[i - 1]), current[j - 1] + MissingCost(candidate[j - 1])});
      if (i > 1 && j > 1 && typed[i - 1] == candidate[j - 2] && typed[i - 2] == candidate[j - 1] &&
          typed[i - 1] != typed[i - 2])
        cost = std::min(cost, before[j - 2] + kSwappedLetters);
      current[j] = cost;
      rowBest = std::min(rowBest, cost);
    }
    // A swap reaches two rows down: give up once two rows in a row are out of reach.
    if (rowBest > reach && previousRowBest > reach) return reach + 1;
    previousRowBest = rowBest;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[width - 1], reach + 1);
}

int SuggestionReach(std::size_t typedLength) { return 2 + static_cast<int>(typedLength) / 2; }

}  // namespace palomir::lexicon
