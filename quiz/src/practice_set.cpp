#include "palomir/quiz/practice_set.h"

#include "palomir/quiz/verb_pool.h"
#include "palomir/quiz/verb_sets.h"

namespace palomir::quiz {
namespace {

std::vector<std::u16string> Copies(std::span<const std::u16string_view> verbs) {
  return {verbs.begin(), verbs.end()};
}

}  // namespace

PracticeSet MakePracticeSet(const PracticeChoices& choices) {
  PracticeSet set;
  set.tenses = ChosenTenses(choices);
  set.persons = ChosenPersons(choices);
  switch (choices.verbs) {
    case VerbSet::kPool: set.verbs = Copies(VerbPool()); break;
    case VerbSet::kIrregular: set.verbs = Copies(IrregularPoolVerbs()); break;
    case VerbSet::kRegular: set.verbs = Copies(RegularPoolVerbs()); break;
    case VerbSet::kOwnList:
      set.verbs = ReadOwnVerbList(choices.ownList).verbs;
      set.halveArVerbs = false;
      break;
  }
  return set;
}

}  // namespace palomir::quiz
