// Where a test stands: the question on screen and the score so far.
#pragma once

#include <string>

#include "palomir/form_string.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

struct QuizState {
  int questionCount = 20;  // questions in this test
  int questionNumber = 0;  // questions shown so far in this test
  int score = 0;           // answers that counted so far in this test
  std::u16string currentVerb;
  Tense currentTense = Tense::kPresentIndicative;
  std::u16string currentTenseName;  // in Spanish or in French, as the learner chose
  Person currentPerson = Person::kYo;
  FormString expectedAnswer;  // never empty while a question is shown
};

}  // namespace palomir::drill
