#include "palomir/drill/question_cycle.h"

#include <algorithm>
#include <chrono>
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

namespace {

// The first acute accent of `form` that `typed` leaves out, the letters being
// otherwise the same; nothing when none is missing.
std::optional<char16_t> ForgottenAccent(std::u16string_view typed, std::u16string_view form) {
  constexpr std::u16string_view kAcute = u"áéíóú";
  if (typed.size() != form.size() || WithoutAccents(typed) != WithoutAccents(form)) return std::nullopt;
  for (std::size_t i = 0; i < form.size(); ++i)
    if (kAcute.find(form[i]) != std::u16string_view::npos && typed[i] != form[i]) return form[i];
  return std::nullopt;
}

}  // namespace

QuestionCycle::QuestionCycle(QuizView& view, RandomSource& random, History& history, const HistoryReport& report,
                             const Clock& clock)
    : view_(view), random_(random), history_(history), report_(report), clock_(clock) {}

bool QuestionCycle::Choose(const PracticeChoices& choices) {
  random_.SeedFromClock();
  fixed_.clear();
  source_.reset();
  set_ = MakePracticeSet(choices);
  drill_ = choices.drill;
  accents_ = choices.accents;
  tenseNames_ = choices.spanishNames ? Language::kSpanish : Language::kFrench;
  variety_ = choices.variety;
  voicing_ = {choices.variety, choices.slowSpeech};
  readAnswer_ = choices.readAnswer;
  assignment_ = choices.assignment;
  state_.questionCount = choices.questionCount;
  if (drill_ == DrillKind::kDictation) {
    // Without a voice there is nothing to write down: say why rather than start.
    const std::u16string_view silence = speaker_ ? speaker_->Silence() : text::kSpeechStateTips[5];
    if (!silence.empty()) {
      view_.ShowMessage(text::DictationCannotRunText(silence));
      return false;
    }
  }
  roundKey_ = TimedRoundKey(choices);
  minutes_ = choices.minutes;
  if (set_.tenses.empty()) {
    view_.ShowMessage(text::kNoTenseTicked);
    return false;
  }
  if (drill_ == DrillKind::kTheme && !ThemeCanStart()) return false;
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
  source_.reset();
  drill_ = DrillKind::kReview;
  accents_ = choices.accents;
  tenseNames_ = choices.spanishNames ? Language::kSpanish : Language::kFrench;
  variety_ = choices.variety;
  voicing_ = {choices.variety, choices.slowSpeech};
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
  state_.questionCount = static_cast<int>(fixed_.size());
  return true;
}

void QuestionCycle::StartTest() {
  state_.questionNumber = 0;
  state_.score = 0;
  test_ = history_.BeginTest();
  answers_.clear();
  asked_.clear();
  deadline_ = clock_.Now() + std::chrono::minutes(minutes_);
  running_ = true;
  concluding_ = false;
  ShowScore();
  view_.SetLabelText(QuizLabel::kTimeLeft, {});
  Tick();
  NextQuestion();
}

void QuestionCycle::Tick() {
  if (!running_ || !Timed()) return;
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline_ - clock_.Now()).count();
  view_.SetLabelText(QuizLabel::kTimeLeft, text::TimeLeftText(static_cast<int>(std::max<decltype(left)>(left, 0))));
  if (left <= 0 && !concluding_) Finish();
}

void QuestionCycle::Finish() {
  running_ = false;
  if (Timed()) {
    const std::optional<int> best = best_->Best(roundKey_);
    if (!best || state_.score > *best) best_->Keep(roundKey_, state_.score);
    view_.ShowMessage(text::EndOfTimedRoundText(state_.score, best));
  } else {
    view_.ShowMessage(text::EndOfTestText(state_.score, state_.questionCount));
  }
  view_.EndTest(TestEnd::kFinished);
}

Question QuestionCycle::Ask() {
  reason_.clear();
  if (fixed_.empty() && source_) {
    // A source that has nothing left to ask gives way to a draw.
    if (std::optional<Item> item = source_->Next(clock_.Now())) {
      sourced_ = std::move(*item);
      reason_ = source_->Reason();
      Question question{sourced_.verb, sourced_.tense, sourced_.person, {}, variety_};
      ConjugateIn(question.verb, variety_, question.person, question.tense, question.expected);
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
  Question question{item.verb, item.tense, item.person, {}, variety_};
  ConjugateIn(question.verb, variety_, question.person, question.tense, question.expected);
  return question;
}

void QuestionCycle::NextQuestion() {
  if (!running_) return;  // a timed round ended while a message was up
  if (Timed() ? TimeIsUp() : state_.questionNumber == state_.questionCount) {
    Finish();
    return;
  }
  ++state_.questionNumber;
  view_.SetLabelText(QuizLabel::kQuestionCounter,
                     Timed() ? text::TimedCounterText(state_.questionNumber)
                             : text::QuestionCounterText(state_.questionNumber, state_.questionCount));

  Question question = Ask();
  state_.currentVerb.assign(question.verb);
  state_.currentTense = question.tense;
  state_.currentPerson = question.person;
  state_.expectedAnswer = std::move(question.expected);
  state_.currentTenseName = TenseName(state_.currentTense, tenseNames_);

  if (drill_ == DrillKind::kDictation) {
    // One form is said, so only that one is the answer: "hablase" is not what was heard after "hablara".
    state_.expectedAnswer = FormString(FirstAlternative(state_.expectedAnswer));
    view_.SetLabelText(QuizLabel::kTenseName, u"");
    view_.SetLabelText(QuizLabel::kPrompt, text::kDictationPrompt);
    view_.SetLabelText(QuizLabel::kPronounNote, text::kDictationNote);
    view_.ClearAnswer();
    view_.FocusAnswer();
    SayQuestion();
    return;
  }

  ShowPrompt();
  view_.SetLabelText(QuizLabel::kReason, reason_);
  view_.ClearAnswer();
  view_.FocusAnswer();
}

bool QuestionCycle::ThemeCanStart() {
  const FrenchFormsState state = french_ ? french_->State() : FrenchFormsState::kUnavailable;
  if (state == FrenchFormsState::kLoading) view_.ShowMessage(text::kThemeLoading);
  if (state == FrenchFormsState::kUnavailable)
    view_.ShowMessage(text::ThemeUnavailableText(french_ ? french_->Problem() : std::u16string(text::kNoFrenchForms)));
  return state == FrenchFormsState::kReady;
}

void QuestionCycle::ShowPrompt() {
  const ThemeFrench french =
      Theme() ? french_->FrenchOf(state_.currentVerb, state_.currentTense, state_.currentPerson) : ThemeFrench();
  if (!french.line.empty()) {
    view_.SetLabelText(QuizLabel::kTenseName, text::kThemeHeading);
    view_.SetLabelText(QuizLabel::kPrompt, text::ThemePromptText(french.line, state_.currentVerb));
    view_.SetLabelText(QuizLabel::kPronounNote, {});
    return;
  }
  // In Spanish, as a test asks it; a Thème question says why French could not ask it.
  view_.SetLabelText(QuizLabel::kTenseName, state_.currentTenseName);
  view_.SetLabelText(QuizLabel::kPrompt,
                     text::PromptText(state_.currentVerb, variety_, state_.currentPerson, state_.currentTense));
  view_.SetLabelText(
      QuizLabel::kPronounNote,
      Theme() ? french.why : text::PronounNoteText(state_.currentVerb, state_.currentPerson, state_.currentTense));
}

void QuestionCycle::TellNeighbourTense(std::u16string_view typed, const Question& asked, Verdict& verdict) const {
  if (!Theme() || verdict.Counts()) return;
  FormString form;
  for (Tense answered : LearnerTenses()) {
    const std::optional<std::u16string> line = french_->NeighbourLine(asked.tense, answered);
    if (!line) continue;
    ConjugateIn(asked.verb, variety_, asked.person, answered, form);
    if (form.empty() || !CheckAnswer(typed, form)) continue;
    verdict.lines.insert(verdict.lines.begin() + (verdict.lines.empty() ? 0 : 1),
                         text::NeighbourTenseText(typed, answered, *line));
    return;
  }
}

void QuestionCycle::ShowScore() {
  view_.SetLabelText(QuizLabel::kScore, Timed() ? text::TimedScoreText(state_.score, best_->Best(roundKey_))
                                                : text::ScoreText(state_.score, state_.questionCount));
}

void QuestionCycle::SubmitAnswer() {
  std::u16string answer = view_.AnswerText();
  if (Trim(answer).empty()) {
    view_.ShowMessage(text::kEmptyAnswer);
    return;
  }
  const Question asked = Asked();
  Verdict verdict = JudgeAnswer(answer, asked, accents_);
  if (drill_ == DrillKind::kDictation) AddDictationLines(asked, Trim(answer), verdict);
  TellNeighbourTense(answer, asked, verdict);
  Conclude(asked, std::move(answer), verdict);
}

void QuestionCycle::GiveUp() {
  const Question asked = Asked();
  Verdict verdict{VerdictKind::kWrong,
                  {text::GaveUpText(asked.expected, asked.verb, asked.person, asked.tense)},
                  MistakeKind::kOther};
  std::vector<std::u16string> rules = text::RuleLines(VerbConjugator(asked.verb), asked.person, asked.tense);
  if (!rules.empty()) verdict.lines.push_back(std::move(rules.front()));
  if (drill_ == DrillKind::kDictation) AddDictationLines(asked, {}, verdict);
  Conclude(asked, {}, verdict);
}

void QuestionCycle::AddDictationLines(const Question& asked, std::u16string_view typed, Verdict& verdict) const {
  verdict.lines.insert(verdict.lines.begin() + 1,
                       text::DictatedFormText(asked.expected, asked.verb, asked.person, asked.tense));
  if (const auto accent = ForgottenAccent(typed, asked.expected))
    verdict.lines.push_back(text::ForgottenAccentText(asked.expected, *accent));
}

void QuestionCycle::SayAnswer() {
  if (speaker_ && !answers_.empty()) speaker_->Say(answers_.back().answer.expected, voicing_);
}

void QuestionCycle::SayQuestion() {
  if (speaker_ && drill_ == DrillKind::kDictation && !state_.expectedAnswer.empty())
    speaker_->Say(state_.expectedAnswer, voicing_);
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
