// What every history does, whatever keeps it: a typed test suite. A test
// file instantiates it with a maker, a type with
//   std::unique_ptr<T> Make();   // T derives from History and HistoryReport
// and INSTANTIATE_TYPED_TEST_SUITE_P(Name, HistoryContract, MakerType).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/vocabulary.h"
#include "printable.h"
#include "time_zone.h"

namespace palomir::testing {

using namespace palomir::drill;

template <typename Maker>
class HistoryContract : public ::testing::Test {
 protected:
  // Right or wrong, typed and expected as a drill would record them.
  static Answer Given(Time time, TestId test, Item item, bool right, std::u16string typed = u"hablo",
                      FormString expected = u"hablo", MistakeKind kind = MistakeKind::kNotDiagnosed) {
    return {time, test, std::move(item), std::move(typed), std::move(expected), right, kind};
  }

  // Each with the review state the drill gives it.
  void RecordAll(const std::vector<Answer>& answers) {
    for (const Answer& answer : answers) ASSERT_TRUE(RecordAnswer(*history, answer));
  }

  std::vector<Answer> AllAnswers() const {
    std::vector<Answer> answers;
    history->ForEachAnswer([&](const Answer& answer) { answers.push_back(answer); });
    return answers;
  }

  ScopedTimeZone zone{kParisTime};
  Maker maker;
  decltype(maker.Make()) history = maker.Make();
  const Time t0 = Utc(2024, 3, 30, 10);
};

TYPED_TEST_SUITE_P(HistoryContract);

TYPED_TEST_P(HistoryContract, AnswersReadBackByTestAsGiven) {
  auto& history = *this->history;
  EXPECT_TRUE(history.IsRecording());
  EXPECT_TRUE(history.TakeNotices().empty());
  const TestId first = history.BeginTest();
  const std::vector<Answer> firstTest = {
      this->Given(this->t0, first, {u"hablar", Tense::kPresentIndicative, Person::kYo}, true, u"  Hablo "),
      this->Given(this->t0 + std::chrono::seconds{30}, first, {u"ser", Tense::kPresentIndicative, Person::kTu}, false,
                  u"e\"s, \r\n\tñ", u"eres", MistakeKind::kPerson),
      this->Given(this->t0 - std::chrono::hours{1}, first, {u"hablar", Tense::kImperfectSubjunctive, Person::kYo},
                  false, u"hablára", u"hablara/hablase", MistakeKind::kAccent),
  };
  this->RecordAll(firstTest);
  const TestId second = history.BeginTest();
  EXPECT_GT(second, first);
  Answer other = this->Given(this->t0 + std::chrono::minutes{5}, second, {u"irse", Tense::kPreterite, Person::kEllos},
                             true, u"se fueron", u"se fueron");
  other.classLogin = "ana_4a";  // given under a class login: it reads back with it
  this->RecordAll({other});

  EXPECT_EQ(history.TestAnswers(first), firstTest);
  EXPECT_EQ(history.TestAnswers(second), std::vector<Answer>{other});
  EXPECT_TRUE(history.TestAnswers(second + 1).empty());
  // The whole history, oldest first.
  EXPECT_EQ(this->AllAnswers(), (std::vector<Answer>{firstTest[2], firstTest[0], firstTest[1], other}));
}

TYPED_TEST_P(HistoryContract, ATestIdIsNeverOneAlreadyRecorded) {
  auto& history = *this->history;
  this->RecordAll({this->Given(this->t0, 41, {u"ser", Tense::kPresentIndicative, Person::kYo}, true)});
  EXPECT_EQ(history.BeginTest(), 42);
  EXPECT_EQ(history.BeginTest(), 43);  // even before any answer of test 42
}

TYPED_TEST_P(HistoryContract, EveryMistakeKindReadsBackAsRecorded) {
  auto& history = *this->history;
  std::vector<Answer> answers;
  for (int kind = 0; kind <= static_cast<int>(MistakeKind::kOther); ++kind)  // kOther is the last kind
    answers.push_back(this->Given(this->t0 + std::chrono::seconds{kind}, 1,
                                  {u"ser", Tense::kPresentIndicative, *PersonNumbered(kind % kPersonCount)}, kind == 1,
                                  u"soy", u"soy", static_cast<MistakeKind>(kind)));
  // The kinds of drill ride along: each is kept as given too.
  for (std::size_t i = 0; i < answers.size(); ++i)
    answers[i].drill = static_cast<DrillKind>(i % (static_cast<std::size_t>(DrillKind::kTimed) + 1));
  this->RecordAll(answers);
  EXPECT_EQ(history.TestAnswers(1), answers);
}

// The history keeps the state it is given, whatever the scheduler would say,
// and each item only its last.
TYPED_TEST_P(HistoryContract, EachItemKeepsTheReviewStateGivenWithItsLastAnswer) {
  auto& history = *this->history;
  const Item item{u"tener", Tense::kPresentIndicative, Person::kYo};
  const Item otherPerson{u"tener", Tense::kPresentIndicative, Person::kTu};
  const auto at = [this](int hours) { return this->t0 + std::chrono::hours{hours}; };
  const ReviewState first{{2.5, 6.25}, at(0), at(50)};
  const ReviewState other{{0.1234567890123, 9.875}, at(1), at(30)};
  const ReviewState last{{17.0 / 3, 1.0}, at(2), at(3)};  // due sooner than the first
  ASSERT_TRUE(history.Record(this->Given(at(0), 1, item, true), first));
  ASSERT_TRUE(history.Record(this->Given(at(1), 1, otherPerson, false), other));
  ASSERT_TRUE(history.Record(this->Given(at(2), 1, item, false), last));

  const auto same = [](const std::optional<ReviewState>& kept, const ReviewState& given) {
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->memory.stability, given.memory.stability);
    EXPECT_EQ(kept->memory.difficulty, given.memory.difficulty);
    EXPECT_EQ(kept->lastReview, given.lastReview);
    EXPECT_EQ(kept->due, given.due);
  };
  same(history.Schedule(item), last);
  same(history.Schedule(otherPerson), other);
  EXPECT_FALSE(history.Schedule({u"tener", Tense::kPreterite, Person::kYo}));
  const std::vector<Tense> everyTense;
  const auto due = history.DueItems(at(40), everyTense, 10);
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0].item, item);
  same(due[0].state, last);
  EXPECT_EQ(history.EarliestDue(everyTense), at(3));
  EXPECT_EQ(this->AllAnswers().size(), 3u);

  // An answer kept without a state (a recognition) leaves every state as it was.
  const Item unscheduled{u"tener", Tense::kPreterite, Person::kYo};
  ASSERT_TRUE(history.Record(this->Given(at(4), 2, item, true), std::nullopt));
  ASSERT_TRUE(history.Record(this->Given(at(4), 2, unscheduled, true), std::nullopt));
  same(history.Schedule(item), last);
  EXPECT_FALSE(history.Schedule(unscheduled));
  EXPECT_EQ(this->AllAnswers().size(), 5u);
}

// Due dates: a right first answer comes back 3 days later, a wrong one 1 day later.
TYPED_TEST_P(HistoryContract, DueItemsComeMostOverdueFirst) {
  auto& history = *this->history;
  const auto day = [this](double days) {
    return this->t0 + std::chrono::seconds{static_cast<long long>(days * 86400)};
  };
  const Item a{u"tener", Tense::kPresentIndicative, Person::kEl};
  const Item b{u"ser", Tense::kPreterite, Person::kYo};
  const Item c{u"ir", Tense::kPresentSubjunctive, Person::kVosotros};
  const Item d{u"vivir", Tense::kPresentIndicative, Person::kYo};
  const Item e{u"comer", Tense::kPresentIndicative, Person::kNosotros};  // due with `a`: the verb orders them
  this->RecordAll({this->Given(day(0), 1, a, true), this->Given(day(1), 1, b, false), this->Given(day(0.5), 1, c, true),
                   this->Given(day(10), 1, d, true), this->Given(day(0), 1, e, true)});

  const auto items = [](const std::vector<ItemSchedule>& due) {
    std::vector<Item> items;
    for (const ItemSchedule& entry : due) items.push_back(entry.item);
    return items;
  };
  const std::vector<Tense> none;
  const std::vector<Tense> subjunctive = {Tense::kPresentSubjunctive};
  EXPECT_EQ(items(history.DueItems(day(3.5), none, 10)), (std::vector<Item>{b, e, a, c}));
  EXPECT_EQ(items(history.DueItems(day(3.5), none, 2)), (std::vector<Item>{b, e}));
  EXPECT_EQ(items(history.DueItems(day(3.5), subjunctive, 10)), (std::vector<Item>{c}));
  EXPECT_EQ(history.DueItems(day(3.5), none, 10).front().state.due, day(2));
  EXPECT_EQ(history.DueCount(day(3.5)), 4);
  EXPECT_EQ(history.DueCount(day(3.5) - std::chrono::seconds{1}), 3);

  // Nothing due yet: the next item is b, on day 2.
  EXPECT_TRUE(history.DueItems(day(1.5), none, 10).empty());
  EXPECT_EQ(history.EarliestDue(none), day(2));
  EXPECT_EQ(history.EarliestDue(subjunctive), day(3.5));
  const std::vector<Tense> imperative = {Tense::kImperative};
  EXPECT_FALSE(history.EarliestDue(imperative));
}

// In Paris time: Saturday 30 March 23:30, then Sunday 31 from 00:30, Monday 1 April.
TYPED_TEST_P(HistoryContract, ProgressCountsRightAnswersByLocalDayAndWeek) {
  auto& history = *this->history;
  const Item present{u"ser", Tense::kPresentIndicative, Person::kYo};
  const Item subjunctive{u"ser", Tense::kPresentSubjunctive, Person::kYo};
  this->RecordAll(
      {this->Given(Utc(2024, 3, 30, 22, 30), 1, present, true),
       this->Given(Utc(2024, 3, 30, 23, 30), 1, present, false), this->Given(Utc(2024, 3, 31, 12), 2, present, true),
       this->Given(Utc(2024, 4, 1, 10), 3, present, false), this->Given(Utc(2024, 3, 31, 10), 2, subjunctive, true)});

  using std::chrono::sys_days;
  using std::chrono::year;
  const auto date = [](unsigned month, unsigned day) { return sys_days{year{2024} / month / day}; };
  EXPECT_EQ(history.Progress(Period::kDay),
            (std::vector<ProgressPoint>{{Tense::kPresentIndicative, date(3, 30), 1, 1},
                                        {Tense::kPresentIndicative, date(3, 31), 2, 1},
                                        {Tense::kPresentIndicative, date(4, 1), 1, 0},
                                        {Tense::kPresentSubjunctive, date(3, 31), 1, 1}}));
  EXPECT_EQ(history.Progress(Period::kWeek),
            (std::vector<ProgressPoint>{{Tense::kPresentIndicative, date(3, 25), 3, 2},
                                        {Tense::kPresentIndicative, date(4, 1), 1, 0},
                                        {Tense::kPresentSubjunctive, date(3, 25), 1, 1}}));
}

TYPED_TEST_P(HistoryContract, MostMissedCountsWrongAnswersSinceADate) {
  auto& history = *this->history;
  const Time since = this->t0 + std::chrono::days{1};
  const Time after = since + std::chrono::hours{1};
  std::vector<Answer> answers;
  const auto present = Tense::kPresentIndicative;
  const auto persons = AllPersons();
  for (int i = 0; i < 3; ++i) answers.push_back(this->Given(this->t0, 1, {u"hablar", present, persons[i]}, false));
  answers.push_back(this->Given(after, 2, {u"tener", present, Person::kYo}, false));
  answers.push_back(this->Given(after, 2, {u"tener", present, Person::kTu}, false));
  answers.push_back(this->Given(after, 2, {u"tener", Tense::kPreterite, Person::kTu}, false));
  for (int i = 0; i < 2; ++i) answers.push_back(this->Given(after, 2, {u"ser", present, persons[i]}, false));
  for (int i = 0; i < 2; ++i) answers.push_back(this->Given(since, 2, {u"ir", present, persons[i]}, false));
  for (int i = 0; i < 5; ++i) answers.push_back(this->Given(after, 2, {u"ir", present, persons[i]}, true));
  this->RecordAll(answers);

  EXPECT_EQ(history.MostMissedVerbs(since, 10), (std::vector<VerbMisses>{{u"tener", 3}, {u"ir", 2}, {u"ser", 2}}));
  EXPECT_EQ(history.MostMissedVerbs(since, 2), (std::vector<VerbMisses>{{u"tener", 3}, {u"ir", 2}}));
  EXPECT_EQ(history.MostMissedPairs(since, 10), (std::vector<PairMisses>{{u"ir", present, 2},
                                                                         {u"ser", present, 2},
                                                                         {u"tener", present, 2},
                                                                         {u"tener", Tense::kPreterite, 1}}));
  EXPECT_EQ(history.MostMissedVerbs(this->t0, 1), (std::vector<VerbMisses>{{u"hablar", 3}}));
}

// "él habla" does not count, yet the form was known: no miss of the verb.
TYPED_TEST_P(HistoryContract, MostMissedLeavesOutAnswersThatKnewTheForm) {
  auto& history = *this->history;
  const auto present = Tense::kPresentIndicative;
  this->RecordAll({this->Given(this->t0, 1, {u"hablar", present, Person::kEl}, false, u"él habla", u"habla",
                               MistakeKind::kSubjectPronoun),
                   this->Given(this->t0, 1, {u"hablar", present, Person::kYo}, false, u"hablo ou hablas", u"hablo",
                               MistakeKind::kSeveralForms),
                   this->Given(this->t0, 1, {u"tener", present, Person::kYo}, false, u"teno", u"tengo",
                               MistakeKind::kRegularised)});
  EXPECT_EQ(history.MostMissedVerbs(this->t0, 10), (std::vector<VerbMisses>{{u"tener", 1}}));
  EXPECT_EQ(history.MostMissedPairs(this->t0, 10), (std::vector<PairMisses>{{u"tener", present, 1}}));
}

REGISTER_TYPED_TEST_SUITE_P(HistoryContract, AnswersReadBackByTestAsGiven, ATestIdIsNeverOneAlreadyRecorded,
                            EveryMistakeKindReadsBackAsRecorded, EachItemKeepsTheReviewStateGivenWithItsLastAnswer,
                            DueItemsComeMostOverdueFirst, ProgressCountsRightAnswersByLocalDayAndWeek,
                            MostMissedCountsWrongAnswersSinceADate, MostMissedLeavesOutAnswersThatKnewTheForm);

}  // namespace palomir::testing
