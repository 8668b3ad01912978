#include "palomir/drill/question_cycle.h"

#include <algorithm>
#include <utility>

#include "palomir/conjugate.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/question_draw.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/texts.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

QuestionCycle::QuestionCycle(QuizView& view, RandomSource& random, History& history, const HistoryReport& report,
                             const Clock& clock)
    : view_(view), random_(random), history_(history), report_(report), clock_(clock) {}

bool QuestionCycle::Choose(const PracticeChoices& choices) {
  random_.SeedFromClock();
  fixed_.clear();
  set_ = MakePracticeSet(choices);
  drill_ = choices.drill;
  accents_ = choices.accents;
  tenseNames_ = choices.spanishNames ? Language::kSpanish : Language::kFrench;
  variety_ = choices.variety;
  assignment_ = choices.assignment;
  state_.questionCount = choices.questionCount;
  if (set_.tenses.empty()) {
    view_.ShowMessage(text::kNoTenseTicked);
    return false;
  }
  if (set_.verbs.empty() && choices.verbs == VerbSet::kOwnList) {
    view_.ShowMessage(text::kOwnListHasNoVerb);
    return false;
  }
  if (choices.verbs == VerbSet::kMistakes) {
    set_.pairs = MostMissedInTenses(report_, set_.tenses, kMistakePairs);
    if (set_.pairs.empty()) {
      const bool unavailable = !history_.IsRecording() && !history_.EarliestDue({});
      view_.ShowMessage(unavailable ? text::kNoHistoryForMistakes : text::kNoMistakeYet);
      return false;
    }
  }
  if (!HasQuestions(set_)) {
    view_.ShowMessage(text::kNoQuestionInChoices);
    return false;
  }
  return true;
}

bool QuestionCycle::ChooseDueItems(const PracticeChoices& choices) {
  const Time now = clock_.Now();
  std::vector<Item> due = DueQuestions(history_, now, choices);
  if (due.empty()) {
    view_.ShowMessage(NothingDueText(history_, now, choices));
    return false;
  }
  fixed_ = std::move(due);
  SpreadRepeats(fixed_);
  drill_ = DrillKind::kReview;
  accents_ = choices.accents;
  tenseNames_ = choices.spanishNames ? Language::kSpanish : Language::kFrench;
  variety_ = choices.variety;
  assignment_.reset();
  state_.questionCount = static_cast<int>(fixed_.size());
  return true;
}

bool QuestionCycle::ChooseMisses() {
  std::vector<Item> missed;
  for (const AnsweredQuestion& question : answers_)
    if (!question.answer.right) missed.push_back(question.answer.item);
  if (missed.empty()) return false;
  assignment_.reset();
  fixed_ = std::move(missed);
  SpreadRepeats(fixed_);
  drill_ = DrillKind::kRedo;
  state_.questionCount = static_cast<int>(fixed_.size());
  return true;
}

void QuestionCycle::StartTest() {
  state_.questionNumber = 0;
  state_.score = 0;
  test_ = history_.BeginTest();
  answers_.clear();
  asked_.clear();
  ShowScore();
  NextQuestion();
}

Question QuestionCycle::Ask() {
  if (fixed_.empty()) {
    // Never the same question twice in a test while the choices hold another
    // not asked yet; once all are asked, never the one just asked.
    const std::size_t held = CountQuestions(set_, asked_.size() + 1);
    const bool fresh = held > asked_.size();
    for (;;) {
      Question question = DrawQuestion(set_, random_);
      QuestionKey key = KeyOf(question.verb, question.person, question.tense);
      const bool again = fresh ? std::ranges::find(asked_, key) != asked_.end() : held > 1 && key == asked_.back();
      if (again) continue;
      asked_.push_back(std::move(key));
      return question;
    }
  }
  const Item& item = fixed_[static_cast<std::size_t>(state_.questionNumber - 1)];
  Question question{item.verb, item.tense, item.person, {}, variety_};
  ConjugateIn(question.verb, variety_, question.person, question.tense, question.expected);
  return question;
}

void QuestionCycle::NextQuestion() {
  if (state_.questionNumber == state_.questionCount) {
    view_.ShowMessage(text::EndOfTestText(state_.score, state_.questionCount));
    view_.EndTest(TestEnd::kFinished);
    return;
  }
  ++state_.questionNumber;
  view_.SetLabelText(QuizLabel::kQuestionCounter,
                     text::QuestionCounterText(state_.questionNumber, state_.questionCount));

  Question question = Ask();
  state_.currentVerb.assign(question.verb);
  state_.currentTense = question.tense;
  state_.currentPerson = question.person;
  state_.expectedAnswer = std::move(question.expected);
  state_.currentTenseName = TenseName(state_.currentTense, tenseNames_);

  view_.SetLabelText(QuizLabel::kTenseName, state_.currentTenseName);
  view_.SetLabelText(QuizLabel::kPrompt,
                     text::PromptText(state_.currentVerb, variety_, state_.currentPerson, state_.currentTense));
  view_.SetLabelText(QuizLabel::kPronounNote,
                     text::PronounNoteText(state_.currentVerb, state_.currentPerson, state_.currentTense));
  view_.ClearAnswer();
  view_.FocusAnswer();
}

void QuestionCycle::ShowScore() {
  view_.SetLabelText(QuizLabel::kScore, text::ScoreText(state_.score, state_.questionCount));
}

void QuestionCycle::SubmitAnswer() {
  std::u16string answer = view_.AnswerText();
  if (Trim(answer).empty()) {
    view_.ShowMessage(text::kEmptyAnswer);
    return;
  }
  const Question asked = Asked();
  const Verdict verdict = JudgeAnswer(answer, asked, accents_);
  Conclude(asked, std::move(answer), verdict);
}

void QuestionCycle::GiveUp() {
  const Question asked = Asked();
  Verdict verdict{VerdictKind::kWrong,
                  {text::GaveUpText(asked.expected, asked.verb, asked.person, asked.tense)},
                  MistakeKind::kOther};
  std::vector<std::u16string> rules = text::RuleLines(VerbConjugator(asked.verb), asked.person, asked.tense);
  if (!rules.empty()) verdict.lines.push_back(std::move(rules.front()));
  Conclude(asked, {}, verdict);
}

Question QuestionCycle::Asked() const {
  return {state_.currentVerb, state_.currentTense, state_.currentPerson, state_.expectedAnswer, variety_};
}

void QuestionCycle::Conclude(const Question& asked, std::u16string typed, const Verdict& verdict) {
  // Kept before the verdict shows: an answer whose verdict was seen is never lost.
  Keep(asked, std::move(typed), verdict);
  if (verdict.Counts()) {
    ++state_.score;
    ShowScore();
  }
  view_.ShowMessage(VerdictText(verdict));
  if (const auto notices = history_.TakeNotices(); !notices.empty())
    view_.ShowMessage(text::HistoryNoticesText(notices));
  NextQuestion();
}

void QuestionCycle::Keep(const Question& asked, std::u16string typed, const Verdict& verdict) {
  Answer answer{clock_.Now(),     test_,          {std::u16string(asked.verb), asked.tense, asked.person},
                std::move(typed), asked.expected, verdict.Counts(),
                verdict.mistake,  drill_};
  answer.id = AnswerId::Random();
  answer.assignment = assignment_;
  // When it cannot be kept, the history says so once (TakeNotices) and the test goes on.
  RecordAnswer(history_, answer);
  answers_.push_back({std::move(answer), verdict.kind, verdict.note});
}

void QuestionCycle::InsertLetter(std::u16string_view letter) {
  view_.ReplaceAnswerSelection(letter);
  const int caret = view_.AnswerCaret();
  // Focusing may select the whole text; the caret goes back after the letter.
  view_.FocusAnswer();
  view_.PlaceAnswerCaret(caret);
}

void QuestionCycle::Abandon() { view_.EndTest(TestEnd::kAbandoned); }

}  // namespace palomir::drill
