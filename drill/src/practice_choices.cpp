#include "palomir/drill/practice_choices.h"

namespace palomir::drill {

namespace {
constexpr int kVosotros = 4;
}

std::vector<int> ChosenTenses(const PracticeChoices& choices) {
  if (choices.severalTenses) return choices.tenseSet;
  return {choices.tense};
}

std::vector<int> ChosenPersons(const PracticeChoices& choices) {
  std::vector<int> persons;
  for (int person = 0; person < kPersonCount; ++person)
    if (choices.vosotros || person != kVosotros) persons.push_back(person);
  return persons;
}

}  // namespace palomir::drill
