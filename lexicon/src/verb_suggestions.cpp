#include "palomir/lexicon/verb_suggestions.h"

#include <algorithm>

namespace palomir::lexicon {

std::vector<std::u16string> SuggestVerbs(const VerbDictionary& dictionary, const FormIndex& index,
                                         std::u16string_view word, std::size_t limit) {
  std::vector<std::u16string> verbs;
  const auto add = [&verbs, limit](const std::u16string& verb) {
    if (verbs.size() < limit && std::ranges::find(verbs, verb) == verbs.end()) verbs.push_back(verb);
  };
  for (const Analysis& analysis : index.Analyse(word)) add(analysis.verb);
  for (const std::u16string& verb : dictionary.Suggestions(word, limit)) add(verb);
  return verbs;
}

}  // namespace palomir::lexicon
