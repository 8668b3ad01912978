#include "palomir/quiz/question_cycle.h"

#include "palomir/quiz/answer_check.h"
#include "palomir/quiz/question_draw.h"
#include "palomir/quiz/texts.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::quiz {

QuestionCycle::QuestionCycle(QuizView& view, RandomSource& random) : view_(view), random_(random) {}

bool QuestionCycle::ChooseTense(int tense) {
  random_.SeedFromClock();
  state_.ChosenTense = tense;
  state_.ChosenTenseName.clear();
  TenseNameEs(tense, state_.ChosenTenseName);
  if (TenseHasQuestions(tense)) return true;
  view_.ShowMessage(text::kNoQuestionInTense);
  return false;
}

void QuestionCycle::StartTest() {
  view_.SetLabelText(QuizLabel::kTenseName, state_.ChosenTenseName);
  state_.QuestionNumber = 0;
  state_.Score = 0;
  ShowScore();
  NextQuestion();
}

void QuestionCycle::NextQuestion() {
  if (state_.QuestionNumber == kQuestionsPerTest) {
    view_.ShowMessage(text::EndOfTestText(state_.Score));
    view_.EndTest();
    return;
  }
  ++state_.QuestionNumber;
  view_.SetLabelText(QuizLabel::kQuestionCounter, text::QuestionCounterText(state_.QuestionNumber));

  Question question = DrawQuestion(state_.ChosenTense, random_);
  state_.CurrentPerson = question.person;
  state_.CurrentVerb.assign(question.verb);
  state_.ExpectedAnswer = std::move(question.expected);

  view_.SetLabelText(QuizLabel::kPrompt, text::PromptText(state_.CurrentVerb, state_.CurrentPerson));
  view_.ClearAnswer();
  view_.FocusAnswer();
}

void QuestionCycle::ShowScore() { view_.SetLabelText(QuizLabel::kScore, text::ScoreText(state_.Score)); }

void QuestionCycle::SubmitAnswer() {
  const std::u16string answer = view_.AnswerText();
  if (Trim(answer).empty()) {
    view_.ShowMessage(text::kEmptyAnswer);
    return;
  }
  if (CheckAnswer(answer, state_.ExpectedAnswer)) {
    ++state_.Score;
    ShowScore();
    view_.ShowMessage(text::kRightAnswer);
  } else {
    view_.ShowMessage(text::WrongAnswerText(state_.ExpectedAnswer));
  }
  NextQuestion();
}

void QuestionCycle::InsertLetter(std::u16string_view letter) {
  view_.ReplaceAnswerSelection(letter);
  const int caret = view_.AnswerCaret();
  // Focusing may select the whole text; the caret goes back after the letter.
  view_.FocusAnswer();
  view_.PlaceAnswerCaret(caret);
}

void QuestionCycle::Abandon() { view_.EndTest(); }

}  // namespace palomir::quiz
