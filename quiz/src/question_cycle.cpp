#include "palomir/quiz/question_cycle.h"

#include "palomir/quiz/question_draw.h"
#include "palomir/quiz/texts.h"
#include "palomir/quiz/verdict.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::quiz {

QuestionCycle::QuestionCycle(QuizView& view, RandomSource& random) : view_(view), random_(random) {}

bool QuestionCycle::Choose(const PracticeChoices& choices) {
  random_.SeedFromClock();
  set_ = MakePracticeSet(choices);
  accents_ = choices.accents;
  state_.QuestionCount = choices.questionCount;
  if (set_.tenses.empty()) {
    view_.ShowMessage(text::kNoTenseTicked);
    return false;
  }
  if (set_.verbs.empty() && choices.verbs == VerbSet::kOwnList) {
    view_.ShowMessage(text::kOwnListHasNoVerb);
    return false;
  }
  if (!HasQuestions(set_)) {
    view_.ShowMessage(text::kNoQuestionInChoices);
    return false;
  }
  return true;
}

void QuestionCycle::StartTest() {
  state_.QuestionNumber = 0;
  state_.Score = 0;
  ShowScore();
  NextQuestion();
}

void QuestionCycle::NextQuestion() {
  if (state_.QuestionNumber == state_.QuestionCount) {
    view_.ShowMessage(text::EndOfTestText(state_.Score, state_.QuestionCount));
    view_.EndTest();
    return;
  }
  ++state_.QuestionNumber;
  view_.SetLabelText(QuizLabel::kQuestionCounter, text::QuestionCounterText(state_.QuestionNumber));

  Question question = DrawQuestion(set_, random_);
  state_.CurrentVerb.assign(question.verb);
  state_.CurrentTense = question.tense;
  state_.CurrentPerson = question.person;
  state_.ExpectedAnswer = std::move(question.expected);
  state_.CurrentTenseName.clear();
  TenseNameEs(state_.CurrentTense, state_.CurrentTenseName);

  view_.SetLabelText(QuizLabel::kTenseName, state_.CurrentTenseName);
  view_.SetLabelText(QuizLabel::kPrompt,
                     text::PromptText(state_.CurrentVerb, state_.CurrentPerson, state_.CurrentTense));
  view_.SetLabelText(QuizLabel::kPronounNote,
                     text::PronounNoteText(state_.CurrentVerb, state_.CurrentPerson, state_.CurrentTense));
  view_.ClearAnswer();
  view_.FocusAnswer();
}

void QuestionCycle::ShowScore() {
  view_.SetLabelText(QuizLabel::kScore, text::ScoreText(state_.Score, state_.QuestionCount));
}

void QuestionCycle::SubmitAnswer() {
  const std::u16string answer = view_.AnswerText();
  if (Trim(answer).empty()) {
    view_.ShowMessage(text::kEmptyAnswer);
    return;
  }
  const Question asked{state_.CurrentVerb, state_.CurrentTense, state_.CurrentPerson, state_.ExpectedAnswer};
  const Verdict verdict = JudgeAnswer(answer, asked, accents_);
  if (verdict.Counts()) {
    ++state_.Score;
    ShowScore();
  }
  view_.ShowMessage(VerdictText(verdict));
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
