// The verbs a test can draw from: the pool split by regularity, and the
// learner's own list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace palomir::drill {

// The pool's verbs that follow their regular pattern (FollowsRegularPattern),
// and the others, each in pool order. Worked out from the engine on first use.
std::span<const std::u16string_view> RegularPoolVerbs();
std::span<const std::u16string_view> IrregularPoolVerbs();

// True when the engine can give `verb` as a question: an infinitive (letters
// only, ending in ar, er, ir or ír, "se" after it for a pronominal verb) with
// a form in at least one of the tenses offered. `verb` is taken as it stands.
bool CanConjugate(std::u16string_view verb);

struct OwnVerbList {
  std::vector<std::u16string> verbs;    // usable, lower-cased, each once, in the order given
  std::vector<std::u16string> leftOut;  // the other words, as given (trimmed), each once
};

// The learner's list: one verb a line; blank lines and blanks around a verb
// do not count, letter case does not matter.
OwnVerbList ReadOwnVerbList(std::u16string_view text);

}  // namespace palomir::drill
