#include "palomir/drill/tense_list.h"

#include "palomir/vocabulary.h"

namespace palomir::drill {

std::vector<std::u16string> TenseListItems(bool spanish) {
  std::vector<std::u16string> items(kLearnerTenseCount);
  for (int tense = 0; tense < kLearnerTenseCount; ++tense) {
    if (spanish) TenseNameEs(tense, items[tense]);
    else TenseNameFr(tense, items[tense]);
  }
  return items;
}

}  // namespace palomir::drill
