// One test: the quiz state and the steps that move it on.
#pragma once

#include <string>
#include <string_view>

#include "palomir/form_string.h"
#include "palomir/quiz/practice_choices.h"
#include "palomir/quiz/practice_set.h"
#include "palomir/quiz/quiz_view.h"
#include "palomir/quiz/random_source.h"

namespace palomir::quiz {

struct QuizState {
  int QuestionCount = 20;   // questions in this test
  int QuestionNumber = 0;   // questions shown so far in this test
  int Score = 0;            // answers that counted so far in this test
  std::u16string CurrentVerb;
  int CurrentTense = 0;
  std::u16string CurrentTenseName;  // always the Spanish name
  int CurrentPerson = 0;
  FormString ExpectedAnswer;  // never empty while a question is shown
};

class QuestionCycle {
 public:
  QuestionCycle(QuizView& view, RandomSource& random);

  // "Commencer": seeds the random source and records what the learner chose.
  // False, after telling the learner why, when the choices leave no question
  // to ask: drawing there would never end.
  bool Choose(const PracticeChoices& choices);

  // The quiz window has just been shown: a new test, at its first question.
  void StartTest();

  // Ends the test after its last question, else draws and shows the next.
  void NextQuestion();

  void ShowScore();

  // "OK" or Enter: refuses a blank answer, else judges it, shows the verdict
  // and, once it is dismissed, moves on.
  void SubmitAnswer();

  // An accent button or its shortcut: `letter` replaces the selection and
  // typing goes on right after it.
  void InsertLetter(std::u16string_view letter);

  // The learner closed the quiz window: back to the tense window with no
  // report; the state waits for the next StartTest.
  void Abandon();

  const QuizState& State() const { return state_; }

 private:
  QuizView& view_;
  RandomSource& random_;
  PracticeSet set_;
  AccentCheck accents_ = AccentCheck::kStrict;
  QuizState state_;
};

}  // namespace palomir::quiz
