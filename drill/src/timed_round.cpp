#include "palomir/drill/timed_round.h"

#include <cstdint>
#include <string>

#include "palomir/drill/verb_sets.h"

namespace palomir::drill {
namespace {

// FNV-1a: the own list enters the key as a number that stays the same from
// one run and one build to the next.
std::uint64_t ListDigest(std::u16string_view list) {
  std::uint64_t digest = 14695981039346656037ULL;
  for (char16_t unit : list) {
    digest ^= unit;
    digest *= 1099511628211ULL;
  }
  return digest;
}

}  // namespace

std::string TimedRoundKey(const PracticeChoices& choices) {
  std::string key = std::to_string(choices.minutes) + "min/t";
  for (Tense tense : ChosenTenses(choices)) key += std::to_string(Number(tense)) + ".";
  key += "/v" + std::to_string(static_cast<int>(choices.verbs));
  if (choices.verbs == VerbSet::kOwnList) {
    std::u16string verbs;
    for (const std::u16string& verb : ReadOwnVerbList(choices.ownList).verbs) verbs += verb + u'\n';
    key += "." + std::to_string(ListDigest(verbs));
  }
  key += "/p";
  for (Person person : ChosenPersons(choices)) key += std::to_string(static_cast<int>(person));
  key += "/r" + std::to_string(static_cast<int>(choices.variety));
  key += "/a" + std::to_string(static_cast<int>(choices.accents));
  return key;
}

std::optional<int> MemoryBestScores::Best(std::string_view key) const {
  const auto found = scores_.find(key);
  return found == scores_.end() ? std::nullopt : std::optional<int>(found->second);
}

void MemoryBestScores::Keep(std::string_view key, int score) { scores_.insert_or_assign(std::string(key), score); }

}  // namespace palomir::drill
