#include "palomir/drill/question_cycle.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "palomir/conjugate.h"
#include "palomir/drill/accent_match.h"
#include "palomir/drill/answer_check.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/question_draw.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/texts.h"
#include "palomir/form_string.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

QuestionCycle::QuestionCycle(QuizView& view, RandomSource& random, History& history, const HistoryReport& report,
                             const Clock& clock)
    : view_(view), random_(random), history_(history), report_(report), clock_(clock) {}

bool QuestionCycle::Choose(const PracticeChoices& choices) {
  random_.SeedFromClock();
  fixed_.clear();
  source_.reset();
  set_ = MakePracticeSet(choices);
  drill_ = choices.drill;
  mode_ = MakeDrillMode(choices, context_);
  accents_ = choices.accents;
  tenseNames_ = choices.spanishNames ? Language::kSpanish : Language::kFrench;
  context_.variety = choices.variety;
  context_.voicing = {choices.variety, choices.slowSpeech};
  readAnswer_ = choices.readAnswer;
  assignment_ = choices.assignment;
  state_.questionCount = choices.questionCount;
  // A kind that cannot run at all says so before the choices are looked at.
  if (!mode_->CanStart()) return false;
  if (const auto why = WhyNoQuestion(set_, choices, report_, history_)) {
    view_.ShowMessage(*why);
    return false;
  }
  return true;
}

std::optional<std::u16string> WhyNoQuestion(PracticeSet& set, const PracticeChoices& choices,
                                            const HistoryReport& report, const History& history) {
  if (set.tenses.empty()) return std::u16string(text::kNoTenseTicked);
  if (set.verbs.empty() && choices.verbs == VerbSet::kOwnList) return std::u16string(text::kOwnListHasNoVerb);
  if (choices.verbs == VerbSet::kMistakes) {
    set.pairs = MostMissedInTenses(report, set.tenses, kMistakePairs);
    if (set.pairs.empty()) {
      const bool unavailable = !history.IsRecording() && !history.EarliestDue({});
      return std::u16string(unavailable ? text::kNoHistoryForMistakes : text::kNoMistakeYet);
    }
  }
  if (!HasQuestions(set)) return std::u16string(text::kNoQuestionInChoices);
  return std::nullopt;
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
  source_.reset();
  drill_ = DrillKind::kReview;
  mode_ = std::make_unique<DrillMode>(context_);
  accents_ = choices.accents;
  tenseNames_ = choices.spanishNames ? Language::kSpanish : Language::kFrench;
  context_.variety = choices.variety;
  context_.voicing = {choices.variety, choices.slowSpeech};
  readAnswer_ = choices.readAnswer;
  assignment_.reset();
  state_.questionCount = static_cast<int>(fixed_.size());
  return true;
}

PracticeSet QuestionCycle::SourceScope() const {
  PracticeSet scope = set_;
  for (const VerbInTense& pair : scope.pairs)
    if (std::ranges::find(scope.verbs, pair.verb) == scope.verbs.end()) scope.verbs.push_back(pair.verb);
  scope.pairs.clear();
  return scope;
}

void QuestionCycle::UseSource(std::shared_ptr<QuestionSource> source) { source_ = std::move(source); }

bool QuestionCycle::ChooseMisses() {
  std::vector<Item> missed;
  for (const AnsweredQuestion& question : answers_)
    if (!question.answer.right) missed.push_back(question.answer.item);
  if (missed.empty()) return false;
  assignment_.reset();
  fixed_ = std::move(missed);
  SpreadRepeats(fixed_);
  drill_ = DrillKind::kRedo;
  mode_ = std::make_unique<DrillMode>(context_);
  state_.questionCount = static_cast<int>(fixed_.size());
  return true;
}

void QuestionCycle::StartTest() {
  state_.questionNumber = 0;
  state_.score = 0;
  test_ = history_.BeginTest();
  answers_.clear();
  asked_.clear();
  mode_->Begin();
  running_ = true;
  concluding_ = false;
  ShowScore();
  view_.SetLabelText(QuizLabel::kTimeLeft, {});
  Tick();
  NextQuestion();
}

void QuestionCycle::Tick() {
  if (!running_) return;
  if (mode_->ShowTimeLeft() && !concluding_) Finish();
}

void QuestionCycle::Finish() {
  running_ = false;
  mode_->ShowEnd(state_);
  view_.EndTest(TestEnd::kFinished);
}

Question QuestionCycle::Ask() {
  reason_.clear();
  if (fixed_.empty() && source_) {
    // A source that has nothing left to ask gives way to a draw.
    if (std::optional<Item> item = source_->Next(clock_.Now())) {
      sourced_ = std::move(*item);
      reason_ = source_->Reason();
      Question question{sourced_.verb, sourced_.tense, sourced_.person, {}, context_.variety};
      ConjugateIn(question.verb, context_.variety, question.person, question.tense, question.expected);
      if (!question.expected.empty()) return question;
    }
    reason_.clear();
  }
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
  Question question{item.verb, item.tense, item.person, {}, context_.variety};
  ConjugateIn(question.verb, context_.variety, question.person, question.tense, question.expected);
  return question;
}

void QuestionCycle::NextQuestion() {
  if (!running_) return;  // a timed round ended while a message was up
  if (mode_->Over(state_)) {
    Finish();
    return;
  }
  ++state_.questionNumber;
  view_.SetLabelText(QuizLabel::kQuestionCounter, mode_->CounterText(state_));

  Question question = Ask();
  state_.currentVerb.assign(question.verb);
  state_.currentTense = question.tense;
  state_.currentPerson = question.person;
  state_.expectedAnswer = std::move(question.expected);
  state_.currentTenseName = TenseName(state_.currentTense, tenseNames_);
  mode_->ShowQuestion(state_, reason_);
}

void QuestionCycle::ShowScore() { view_.SetLabelText(QuizLabel::kScore, mode_->ScoreText(state_)); }

void QuestionCycle::SubmitAnswer() {
  std::u16string answer = view_.AnswerText();
  if (Trim(answer).empty()) {
    view_.ShowMessage(text::kEmptyAnswer);
    return;
  }
  const Question asked = Asked();
  Verdict verdict = JudgeAnswer(answer, asked, accents_);
  mode_->AddToVerdict(asked, answer, verdict);
  Conclude(asked, std::move(answer), verdict);
}

void QuestionCycle::GiveUp() {
  const Question asked = Asked();
  Verdict verdict{VerdictKind::kWrong,
                  {text::GaveUpText(asked.expected, asked.verb, asked.person, asked.tense)},
                  MistakeKind::kOther};
  std::vector<std::u16string> rules = text::RuleLines(VerbConjugator(asked.verb), asked.person, asked.tense);
  if (!rules.empty()) verdict.lines.push_back(std::move(rules.front()));
  mode_->AddToVerdict(asked, std::nullopt, verdict);
  Conclude(asked, {}, verdict);
}

void QuestionCycle::SayAnswer() {
  if (context_.speaker && !answers_.empty()) context_.speaker->Say(answers_.back().answer.expected, context_.voicing);
}

void QuestionCycle::SayQuestion() { mode_->SayQuestion(state_); }

Question QuestionCycle::Asked() const {
  return {state_.currentVerb, state_.currentTense, state_.currentPerson, state_.expectedAnswer, context_.variety};
}

void QuestionCycle::Conclude(const Question& asked, std::u16string typed, const Verdict& verdict) {
  // Kept before the verdict shows: an answer whose verdict was seen is never lost.
  Keep(asked, std::move(typed), verdict);
  if (verdict.Counts()) {
    ++state_.score;
    ShowScore();
  }
  if (readAnswer_) SayAnswer();
  concluding_ = true;
  view_.ShowMessage(VerdictText(verdict));
  if (const auto notices = history_.TakeNotices(); !notices.empty())
    view_.ShowMessage(text::HistoryNoticesText(notices));
  concluding_ = false;
  NextQuestion();
}

void QuestionCycle::Keep(const Question& asked, std::u16string typed, const Verdict& verdict) {
  Answer answer{clock_.Now(),     test_,          {std::u16string(asked.verb), asked.tense, asked.person},
                std::move(typed), asked.expected, verdict.Counts(),
                verdict.mistake,  drill_};
  answer.id = AnswerId::Random();
  answer.assignment = assignment_;
  answer.classLogin = classLogin_;
  // When it cannot be kept, the history says so once (TakeNotices) and the test goes on.
  RecordAnswer(history_, answer);
  if (source_) source_->Answered(answer);
  answers_.push_back({std::move(answer), verdict.kind, verdict.note, asked.variety});
}

void QuestionCycle::InsertLetter(std::u16string_view letter) {
  view_.ReplaceAnswerSelection(letter);
  const int caret = view_.AnswerCaret();
  // Focusing may select the whole text; the caret goes back after the letter.
  view_.FocusAnswer();
  view_.PlaceAnswerCaret(caret);
}

void QuestionCycle::Abandon() {
  running_ = false;
  view_.EndTest(TestEnd::kAbandoned);
}

}  // namespace palomir::drill
