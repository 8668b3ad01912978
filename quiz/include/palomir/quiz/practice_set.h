// What a test draws its questions from, made from the learner's choices.
#pragma once

#include <string>
#include <vector>

#include "palomir/quiz/practice_choices.h"

namespace palomir::quiz {

struct PracticeSet {
  std::vector<int> tenses;
  std::vector<int> persons;
  std::vector<std::u16string> verbs;
  // The pool, and the sets cut from it, hold many verbs in "ar": those come
  // up half as often. A list of the learner's own is drawn evenly.
  bool halveArVerbs = true;
};

PracticeSet MakePracticeSet(const PracticeChoices& choices);

}  // namespace palomir::quiz
