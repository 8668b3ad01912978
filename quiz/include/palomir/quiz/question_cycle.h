// One test of 20 questions: the quiz state and the steps that move it on.
#pragma once

#include <string>
#include <string_view>

#include "palomir/form_string.h"
#include "palomir/quiz/quiz_view.h"
#include "palomir/quiz/random_source.h"

namespace palomir::quiz {

inline constexpr int kQuestionsPerTest = 20;

struct QuizState {
  int ChosenTense = 0;
  std::u16string ChosenTenseName;  // always the Spanish name
  int QuestionNumber = 0;          // questions shown so far in this test
  int Score = 0;                   // right answers so far in this test
  std::u16string CurrentVerb;
  int CurrentPerson = 0;
  FormString ExpectedAnswer;  // never empty while a question is shown
};

class QuestionCycle {
 public:
  QuestionCycle(QuizView& view, RandomSource& random);

  // "Commencer": seeds the random source and records the tense with its
  // Spanish name. False, after telling the learner, when no pool verb has a
  // form in that tense: drawing there would never end.
  bool ChooseTense(int tense);

  // The quiz window has just been shown: a new test, at its first question.
  void StartTest();

  // Ends the test after the twentieth question, else draws and shows the next.
  void NextQuestion();

  void ShowScore();

  // "OK" or Enter: refuses a blank answer, else judges it, shows the verdict
  // and, once it is dismissed, moves on.
  void SubmitAnswer();

  // An accent button: `letter` replaces the selection and typing goes on
  // right after it.
  void InsertLetter(std::u16string_view letter);

  // The learner closed the quiz window: back to the tense window with no
  // report; the state waits for the next StartTest.
  void Abandon();

  const QuizState& State() const { return state_; }

 private:
  QuizView& view_;
  RandomSource& random_;
  QuizState state_;
};

}  // namespace palomir::quiz
