// Rules written as data: "when the verb is (or ends in) X, the form is the
// verb without its last n letters followed by Y". Tables of such rules are
// read top to bottom and the first match wins, so a specific rule stands
// before the general one it overrides.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace palomir::detail {

using namespace std::string_view_literals;

struct VerbMatch {
  bool byEnding;
  std::u16string_view text;

  constexpr bool Matches(std::u16string_view verb) const { return byEnding ? verb.ends_with(text) : verb == text; }
};

// The whole verb equals `verb`.
constexpr VerbMatch Verb(std::u16string_view verb) { return {false, verb}; }
// The verb ends in `ending` (its tail of that length equals it).
constexpr VerbMatch Ending(std::u16string_view ending) { return {true, ending}; }

struct HeadPlus {
  std::size_t cut;  // letters cut from the end of the verb; the whole verb when it is shorter
  std::u16string_view text;

  std::u16string_view HeadOf(std::u16string_view verb) const {
    return verb.size() > cut ? verb.substr(0, verb.size() - cut) : std::u16string_view();
  }

  void BuildInto(std::u16string_view verb, std::u16string& out) const {
    out.assign(HeadOf(verb));
    out.append(text);
  }
};

// The verb without its last `cut` letters, then `text`.
constexpr HeadPlus Head(std::size_t cut, std::u16string_view text) { return {cut, text}; }
// `text` alone.
constexpr HeadPlus Literal(std::u16string_view text) { return {std::numeric_limits<std::size_t>::max(), text}; }

struct FormRule {
  VerbMatch when;
  HeadPlus form;
};

// The first rule whose condition holds for the verb, or nullptr.
inline const FormRule* FirstMatch(std::span<const FormRule> rules, std::u16string_view verb) {
  for (const FormRule& rule : rules)
    if (rule.when.Matches(verb)) return &rule;
  return nullptr;
}

// a followed by b, as a new string.
inline std::u16string Concat(std::u16string_view a, std::u16string_view b) {
  std::u16string text;
  text.reserve(a.size() + b.size());
  text.append(a).append(b);
  return text;
}

// out = a + b, in the storage out already has.
inline void Assign(std::u16string& out, std::u16string_view a, std::u16string_view b) {
  out.assign(a);
  out.append(b);
}

inline bool IsOneOf(std::u16string_view verb, std::initializer_list<std::u16string_view> verbs) {
  for (std::u16string_view candidate : verbs)
    if (verb == candidate) return true;
  return false;
}

}  // namespace palomir::detail
