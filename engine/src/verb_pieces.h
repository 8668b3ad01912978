// The pieces of a verb that the tense rules are written in terms of.
#pragma once

#include <string_view>

#include "palomir/verb_lists.h"

namespace palomir::detail {

struct VerbPieces {
  std::u16string_view verb;
  int person = 0;
  // The last n letters (the whole verb when it is shorter).
  std::u16string_view Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7;
  // The verb without its last n letters (empty when it is not longer).
  std::u16string_view Head1, Stem, Head3, Head4, Head5, Head6;
  bool IsNosVos = false;  // nosotros or vosotros
  VerbFacts facts;        // the lists that hold the verb

  bool In(const VerbList& list) const { return facts.In(list); }
};

constexpr std::u16string_view Tail(std::u16string_view verb, std::size_t n) {
  return verb.size() <= n ? verb : verb.substr(verb.size() - n);
}

constexpr std::u16string_view Head(std::u16string_view verb, std::size_t n) {
  return verb.size() <= n ? std::u16string_view() : verb.substr(0, verb.size() - n);
}

inline VerbPieces CutVerb(std::u16string_view verb, int person, const VerbFacts& facts) {
  return VerbPieces{
      .verb = verb,
      .person = person,
      .Tail1 = Tail(verb, 1),
      .Tail2 = Tail(verb, 2),
      .Tail3 = Tail(verb, 3),
      .Tail4 = Tail(verb, 4),
      .Tail5 = Tail(verb, 5),
      .Tail6 = Tail(verb, 6),
      .Tail7 = Tail(verb, 7),
      .Head1 = Head(verb, 1),
      .Stem = Head(verb, 2),
      .Head3 = Head(verb, 3),
      .Head4 = Head(verb, 4),
      .Head5 = Head(verb, 5),
      .Head6 = Head(verb, 6),
      .IsNosVos = person == 3 || person == 4,
      .facts = facts,
  };
}

inline VerbPieces CutVerb(std::u16string_view verb, int person) { return CutVerb(verb, person, LookUpVerb(verb)); }

// The same verb in another person.
inline VerbPieces ForPerson(VerbPieces v, int person) {
  v.person = person;
  v.IsNosVos = person == 3 || person == 4;
  return v;
}

}  // namespace palomir::detail
