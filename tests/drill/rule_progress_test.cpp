// "Mes progrès" by rule: each rule's state and answers, and the rules
// mastered day by day, then week by week.
#include "palomir/drill/rule_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "palomir/conjugate.h"
#include "time_zone.h"

namespace palomir::drill {
namespace {

using namespace std::chrono_literals;
using enum Tense;
using enum Person;
using testing::Utc;

Answer Given(Time time, std::u16string verb, Tense tense, Person person, bool right) {
  FormString expected;
  Conjugate(verb, person, tense, expected);
  return {time, 1, {std::move(verb), tense, person}, right ? expected : u"x", expected, right, {}};
}

const RuleStanding& StandingOf(const RuleProgress& progress, std::string_view code) {
  const RuleId rule = *RuleOfCode(code);
  return *std::ranges::find(progress.rules, rule, &RuleStanding::rule);
}

// Ten days of the regular -ar present, all right, and the -go first person
// missed twice on the first day.
std::vector<Answer> TenDays(Time start) {
  std::vector<Answer> answers;
  const std::u16string verbs[] = {u"hablar", u"cantar", u"bailar", u"mirar", u"tomar"};
  for (int day = 0; day < 10; ++day)
    for (int i = 0; i < 5; ++i)
      answers.push_back(Given(start + day * 24h + i * 30s, verbs[(day + i) % 5], kPresentIndicative,
                              static_cast<Person>(1 + i % 5), true));
  answers.insert(answers.begin(), Given(start - 1min, u"tener", kPresentIndicative, kYo, false));
  answers.insert(answers.begin(), Given(start - 2min, u"poner", kPresentIndicative, kYo, false));
  return answers;
}

TEST(RuleProgress, EveryRuleWithItsStateAndAnswersInTeachingOrder) {
  testing::ScopedTimeZone utc("UTC0");
  const Time start = Utc(2025, 3, 3, 18);
  const std::vector<Answer> answers = TenDays(start);
  const RuleProgress progress = MakeRuleProgress(answers, start + 9 * 24h + 1h);

  ASSERT_EQ(progress.rules.size(), AllRules().size());
  EXPECT_TRUE(std::ranges::is_sorted(progress.rules, {}, [](const RuleStanding& s) { return RuleAt(s.rule).order; }));
  const RuleStanding& ar = StandingOf(progress, "ending.present.ar");
  EXPECT_EQ(ar.state, RuleState::kMastered);
  EXPECT_EQ(ar.answers, 50);
  EXPECT_EQ(ar.right, 50);
  const RuleStanding& go = StandingOf(progress, "yo.go");
  EXPECT_EQ(go.answers, 2);
  EXPECT_EQ(go.right, 0);
  EXPECT_EQ(go.state, RuleState::kToReview);  // missed, and last practised more than a week ago
  EXPECT_EQ(StandingOf(progress, "preterite.uv").state, RuleState::kNeverSeen);

  // A point a day from the first answer's day to today; the -ar endings
  // mastered from the first days on, never more rules than were practised.
  EXPECT_EQ(progress.period, Period::kDay);
  ASSERT_EQ(progress.mastered.size(), 10u);
  EXPECT_EQ(progress.mastered.front().start, std::chrono::sys_days(std::chrono::year(2025) / 3 / 3));
  EXPECT_EQ(progress.mastered.back().start, std::chrono::sys_days(std::chrono::year(2025) / 3 / 12));
  EXPECT_GE(progress.mastered.back().mastered, 1);
  EXPECT_TRUE(std::ranges::is_sorted(progress.mastered, {}, &MasteredPoint::mastered));
  const int practised =
      static_cast<int>(std::ranges::count_if(progress.rules, [](const RuleStanding& s) { return s.answers > 0; }));
  for (const MasteredPoint& point : progress.mastered) EXPECT_LE(point.mastered, practised);
}

TEST(RuleProgress, AYearOfAnswersIsShownWeekByWeekFromAMonday) {
  testing::ScopedTimeZone utc("UTC0");
  const Time start = Utc(2025, 3, 5, 18);  // a Wednesday
  const RuleProgress progress = MakeRuleProgress(TenDays(start), start + 100 * 24h);
  EXPECT_EQ(progress.period, Period::kWeek);
  ASSERT_FALSE(progress.mastered.empty());
  EXPECT_EQ(progress.mastered.front().start, std::chrono::sys_days(std::chrono::year(2025) / 3 / 3));
  EXPECT_EQ(progress.mastered.size(), 15u);
  // Three months without practice: the endings are fading.
  EXPECT_NE(StandingOf(progress, "ending.present.ar").state, RuleState::kNeverSeen);
}

TEST(RuleProgress, NoAnswerNoPoint) {
  const RuleProgress progress = MakeRuleProgress({}, Utc(2025, 3, 5, 18));
  EXPECT_TRUE(progress.mastered.empty());
  EXPECT_TRUE(
      std::ranges::all_of(progress.rules, [](const RuleStanding& s) { return s.state == RuleState::kNeverSeen; }));
}

// A form recognised is not a rule applied: recognition answers count for no rule.
TEST(RuleProgress, RecognitionAnswersCountForNoRule) {
  std::vector<Answer> answers = TenDays(Utc(2025, 3, 1, 18));
  for (Answer& answer : answers) answer.drill = DrillKind::kRecognition;
  const RuleProgress progress = MakeRuleProgress(answers, Utc(2025, 3, 12, 18));
  EXPECT_TRUE(std::ranges::all_of(progress.rules, [](const RuleStanding& s) { return s.answers == 0; }));
}

}  // namespace
}  // namespace palomir::drill
