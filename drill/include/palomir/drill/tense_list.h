// The items of the tense window's list: item i names TenseListOrder()[i].
#pragma once

#include <span>
#include <string>
#include <vector>

#include "palomir/vocabulary.h"

namespace palomir::drill {

// LearnerTenses() as the list shows them: the simple tenses, the negative
// imperative after the affirmative one, then the compound tenses.
std::span<const Tense> TenseListOrder();

// The names in `language`. The infinitive is never offered.
std::vector<std::u16string> TenseListItems(Language language);

}  // namespace palomir::drill
