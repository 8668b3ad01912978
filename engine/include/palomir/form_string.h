// FormString: the engine's answer for one (verb, person, tense): alternative
// forms joined by "/" with no blanks around it; empty when the form does not exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palomir {

using FormString = std::u16string;

// Scratch list of alternatives. Each operation owns its own, so the engine
// can be called from several places (and threads) at once.
using WorkList = std::vector<std::u16string>;

inline constexpr char16_t kAlternativeSeparator = u'/';

// Empties `list` and fills it with the alternatives of `form`, in order. The
// empty FormString gives one empty item; "a//b" gives "a", "" and "b".
void SplitAlternatives(std::u16string_view form, WorkList& list);

// Appends `alternative` to `form`, with a separator unless `form` is empty.
void AppendAlternative(FormString& form, std::u16string_view alternative);

// The part of `form` before its first separator (the whole form without one).
std::u16string_view FirstAlternative(std::u16string_view form);

// Calls visit(alternative) for each alternative of `form`, in order, as views
// into it: the engine's own walk over alternatives, with nothing copied.
template <typename Visit>
void ForEachAlternative(std::u16string_view form, Visit visit) {
  for (;;) {
    const auto slash = form.find(kAlternativeSeparator);
    visit(form.substr(0, slash));
    if (slash == std::u16string_view::npos) return;
    form.remove_prefix(slash + 1);
  }
}

}  // namespace palomir
