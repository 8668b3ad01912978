#include "palomir/drill/recognition_round.h"

#include <algorithm>
#include <utility>

#include "palomir/drill/accent_match.h"
#include "palomir/drill/question_draw.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/tense_list.h"
#include "palomir/drill/texts.h"
#include "palomir/form_string.h"
#include "palomir/text.h"

namespace palomir::drill {
namespace {

std::u16string TidiedVerb(std::u16string_view typed, AccentCheck accents) {
  std::u16string verb(Trim(typed));
  LowerCaseAndCompose(verb);
  return accents == AccentCheck::kLenient ? WithoutAccents(verb) : verb;
}

bool SameCell(const Reading& reading, Tense tense, std::optional<Person> person) {
  return reading.cell.tense == tense && reading.cell.person == person;
}

}  // namespace

RecognitionRound::RecognitionRound(RecognitionView& view, RandomSource& random, History& history,
                                   const HistoryReport& report, const Clock& clock)
    : view_(view), random_(random), history_(history), report_(report), clock_(clock) {}

std::span<const Tense> RecognitionRound::TenseList() const { return TenseListOrder(); }

bool RecognitionRound::Choose(const PracticeChoices& choices) {
  random_.SeedFromClock();
  fixed_.clear();
  set_ = MakePracticeSet(choices);
  variety_ = choices.variety;
  accents_ = choices.accents;
  tenseNames_ = choices.spanishNames ? Language::kSpanish : Language::kFrench;
  assignment_ = choices.assignment;
  questionCount_ = choices.questionCount;
  if (set_.tenses.empty()) {
    view_.ShowMessage(text::kNoTenseTicked);
    return false;
  }
  const SourceState state = readings_ ? readings_->State() : SourceState::kUnavailable;
  if (state == SourceState::kLoading) view_.ShowMessage(text::kRecognitionLoading);
  if (state == SourceState::kUnavailable)
    view_.ShowMessage(text::RecognitionUnavailableText(readings_ ? readings_->Problem() : text::kNoFormReadings));
  if (state != SourceState::kReady) return false;
  if (const auto why = WhyNoQuestion(set_, choices, report_, history_)) {
    view_.ShowMessage(*why);
    return false;
  }
  // The persons the variety names, and "—" where a chosen tense has forms without one.
  persons_.assign(PersonsIn(variety_).begin(), PersonsIn(variety_).end());
  std::erase_if(persons_, [&](std::optional<Person> person) {
    return std::ranges::find(set_.persons, *person) == set_.persons.end();
  });
  if (std::ranges::any_of(set_.tenses, [](Tense tense) { return !HasPersons(tense); }))
    persons_.push_back(std::nullopt);
  return true;
}

bool RecognitionRound::ChooseMisses() {
  std::vector<Item> missed;
  for (const AnsweredQuestion& question : answers_)
    if (!question.answer.right) missed.push_back(question.answer.item);
  if (missed.empty()) return false;
  fixed_ = std::move(missed);
  SpreadRepeats(fixed_);
  questionCount_ = static_cast<int>(fixed_.size());
  return true;
}

void RecognitionRound::StartTest() {
  questionNumber_ = 0;
  score_ = 0;
  test_ = history_.BeginTest();
  answers_.clear();
  asked_.clear();
  std::vector<std::u16string> tenses;
  for (Tense tense : TenseList()) tenses.emplace_back(TenseName(tense, tenseNames_));
  std::vector<std::u16string> persons;
  for (std::optional<Person> person : persons_)
    persons.push_back(person ? text::PersonColumnText(variety_, *person, Tense::kPresentIndicative)
                             : std::u16string(text::kNoPersonChoice));
  view_.SetRecognitionLists(tenses, persons);
  view_.SetLabelText(QuizLabel::kTimeLeft, {});
  view_.SetLabelText(QuizLabel::kReason, {});
  ShowScore();
  NextQuestion();
}

void RecognitionRound::ShowScore() { view_.SetLabelText(QuizLabel::kScore, text::ScoreText(score_, questionCount_)); }

void RecognitionRound::NextQuestion() {
  if (questionNumber_ == questionCount_) {
    view_.ShowMessage(text::EndOfTestText(score_, questionCount_));
    view_.EndTest(TestEnd::kFinished);
    return;
  }
  ++questionNumber_;
  view_.SetLabelText(QuizLabel::kQuestionCounter, text::QuestionCounterText(questionNumber_, questionCount_));
  if (fixed_.empty()) {
    // Never the same form twice in a test while the choices hold another.
    const std::size_t held = CountQuestions(set_, asked_.size() + 1);
    for (;;) {
      const Question question = DrawQuestion(set_, random_);
      QuestionKey key = KeyOf(question.verb, question.person, question.tense);
      const bool again =
          held > asked_.size() ? std::ranges::find(asked_, key) != asked_.end() : held > 1 && key == asked_.back();
      if (again) continue;
      asked_.push_back(std::move(key));
      drawn_ = {std::u16string(question.verb), question.tense, question.person};
      break;
    }
  } else {
    drawn_ = fixed_[static_cast<std::size_t>(questionNumber_ - 1)];
  }
  FormString forms;
  ConjugateIn(drawn_.verb, variety_, drawn_.person, drawn_.tense, forms);
  shown_.assign(FirstAlternative(forms));

  // Every reading of the form in the tenses a learner is asked and the persons
  // the variety has; the cell it was drawn from is one, whatever the readings say.
  readingsShown_ = readings_->ReadingsOf(shown_, variety_);
  std::erase_if(readingsShown_, [this](const Reading& reading) {
    if (!IsLearnerTense(reading.cell.tense)) return true;
    const auto persons = PersonsIn(variety_);
    return reading.cell.person && std::ranges::find(persons, *reading.cell.person) == persons.end();
  });
  const Reading drawn{drawn_.verb,
                      HasPersons(drawn_.tense) ? Cell{drawn_.tense, drawn_.person} : Cell{drawn_.tense, std::nullopt}};
  if (std::ranges::find(readingsShown_, drawn) == readingsShown_.end())
    readingsShown_.insert(readingsShown_.begin(), drawn);

  view_.SetLabelText(QuizLabel::kTenseName, text::kRecognitionHeading);
  view_.SetLabelText(QuizLabel::kPrompt, shown_);
  view_.SetLabelText(QuizLabel::kPronounNote, text::kRecognitionNote);
  view_.ClearRecognitionAnswer();
}

std::u16string RecognitionRound::ReadingLine(const Reading& reading) const {
  const std::u16string person = reading.cell.person
                                    ? text::PersonColumnText(variety_, *reading.cell.person, reading.cell.tense)
                                    : std::u16string(u"—");
  return text::ReadingText(reading.verb, TenseName(reading.cell.tense, tenseNames_), person);
}

void RecognitionRound::Submit() {
  const RecognitionInput input = view_.RecognitionAnswer();
  const std::u16string_view typed = Trim(input.verb);
  const auto tenses = TenseList();
  const bool complete = !typed.empty() && input.tense >= 0 && input.tense < static_cast<int>(tenses.size()) &&
                        input.person >= 0 && input.person < static_cast<int>(persons_.size());
  if (!complete) {
    view_.ShowMessage(text::kRecognitionIncomplete);
    return;
  }
  const Tense tense = tenses[static_cast<std::size_t>(input.tense)];
  const std::optional<Person> person = persons_[static_cast<std::size_t>(input.person)];
  const std::u16string verb = TidiedVerb(typed, accents_);

  std::vector<const Reading*> ofVerb;
  for (const Reading& reading : readingsShown_)
    if (TidiedVerb(reading.verb, accents_) == verb) ofVerb.push_back(&reading);
  const auto any = [&ofVerb](auto test) {
    return std::ranges::any_of(ofVerb, [&](const Reading* r) { return test(*r); });
  };

  const bool right = any([&](const Reading& r) { return SameCell(r, tense, person); });
  MistakeKind kind = MistakeKind::kExact;
  std::u16string_view note;
  if (!right) {
    kind = MistakeKind::kOther;
    if (ofVerb.empty()) note = text::kWrongVerbNote;
    else if (any([&](const Reading& r) { return r.cell.tense == tense; })) {
      kind = MistakeKind::kPerson;
      note = text::kWrongPersonNote;
    } else if (any([&](const Reading& r) { return r.cell.person == person; })) {
      kind = MistakeKind::kTense;
      note = text::kWrongTenseNote;
    } else {
      note = text::kOnlyVerbNote;
    }
  }
  const std::u16string said = ReadingLine({std::u16string(typed), {tense, person}});
  Conclude(said, right, kind, note);
}

void RecognitionRound::GiveUp() { Conclude({}, false, MistakeKind::kOther, {}); }

void RecognitionRound::Conclude(std::u16string said, bool right, MistakeKind kind, std::u16string_view note) {
  std::vector<std::u16string> lines;
  for (const Reading& reading : readingsShown_) lines.push_back(ReadingLine(reading));
  const std::u16string readings = text::ReadingsText(shown_, lines);

  const Answer answer{clock_.Now(),       test_,       drawn_,     said,
                      FormString(shown_), right,       kind,       DrillKind::kRecognition,
                      AnswerId::Random(), assignment_, classLogin_};
  // Kept before the verdict shows: an answer whose verdict was seen is never lost.
  RecordAnswer(history_, answer);
  const VerdictKind verdict = right ? VerdictKind::kRight : VerdictKind::kWrong;
  answers_.push_back({std::move(answer), verdict, readings, variety_});
  if (right) {
    ++score_;
    ShowScore();
  }

  std::u16string message(right ? text::kRightAnswer : text::kRecognitionWrong);
  if (!right && !note.empty()) message += u"\n" + std::u16string(note);
  if (!said.empty()) message += u"\n" + text::RecognitionAnsweredText(said);
  message += u"\n" + readings;
  view_.ShowMessage(message);
  if (const auto notices = history_.TakeNotices(); !notices.empty())
    view_.ShowMessage(text::HistoryNoticesText(notices));
  NextQuestion();
}

void RecognitionRound::Abandon() { view_.EndTest(TestEnd::kAbandoned); }

}  // namespace palomir::drill
