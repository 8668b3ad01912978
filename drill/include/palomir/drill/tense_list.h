// The items of the tense window's list: tenses 0..20, item i being tense i.
#pragma once

#include <string>
#include <vector>

namespace palomir::drill {

// French names, or Spanish ones when `spanish` is set. The infinitive (21) is never offered.
std::vector<std::u16string> TenseListItems(bool spanish);

}  // namespace palomir::drill
