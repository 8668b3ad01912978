// The practice by rules: where a new learner starts, how rules come in and
// alternate, why each question is asked, and the history read at the start.
#include "palomir/drill/rule_practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "palomir/conjugate.h"
#include "palomir/drill/memory_history.h"
#include "palomir/drill/seeded_random.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/variety.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/text.h"

namespace palomir::drill {
namespace {

using namespace std::chrono_literals;
using enum Tense;
using enum Person;
using palomir::testing::Utc;

PracticeSet PoolScope(std::vector<Tense> tenses) {
  return {std::move(tenses),
          {AllPersons().begin(), AllPersons().end()},
          {VerbPool().begin(), VerbPool().end()},
          {},
          false};
}

struct Asked {
  Item item;
  RuleId target;
  std::u16string reason;
};

// `count` questions, 20 a day, each answered as `right` says.
std::vector<Asked> Practise(RulePractice& practice, int count, const std::function<bool(const Item&)>& right,
                            Time start = Utc(2025, 3, 1, 18)) {
  std::vector<Asked> asked;
  for (int i = 0; i < count; ++i) {
    const Time time = start + (i / 20) * 24h + (i % 20) * 20s;
    const std::optional<Item> item = practice.Next(time);
    if (!item) break;
    asked.push_back({*item, *practice.Target(), practice.Reason()});
    FormString expected;
    Conjugate(item->verb, item->person, item->tense, expected);
    const bool ok = right(*item);
    practice.Answered({time, 1, *item, ok ? expected : u"x", expected, ok, {}});
  }
  return asked;
}

bool IsIrregular(RuleId rule) {
  const RuleKind kind = RuleAt(rule).kind;
  return kind == RuleKind::kIrregular || kind == RuleKind::kStemChange || kind == RuleKind::kByHeart;
}

TEST(RulePractice, ANewLearnerStartsOnTheRegularPresentAndIsToldWhy) {
  SeededRandom random(5);
  RulePractice practice(PoolScope({kPresentIndicative, kPreterite, kFuture}), nullptr, random);
  const std::vector<Asked> asked = Practise(practice, 3, [](const Item&) { return true; });
  ASSERT_EQ(asked.size(), 3u);
  for (const Asked& question : asked) {
    EXPECT_EQ(question.item.tense, kPresentIndicative);
    EXPECT_EQ(RuleAt(question.target).kind, RuleKind::kEndings);
  }
  EXPECT_EQ(EncodeUtf8(asked[0].reason).rfind("Nouveau : présent de l'indicatif des verbes en -", 0), 0u)
      << EncodeUtf8(asked[0].reason);
}

std::vector<RuleId> RulesOf(const Item& item) {
  return RulesOfCell(VerbConjugator(item.verb), item.person, item.tense);
}

// The irregular rules come in after the regular endings of the present, and
// in their teaching order; rules alternate and no form comes back at once.
TEST(RulePractice, IrregularitiesComeInATeachersOrderAndRulesAlternate) {
  SeededRandom random(5);
  RulePractice practice(PoolScope({kPresentIndicative, kPreterite}), nullptr, random);
  const std::vector<Asked> asked = Practise(practice, 200, [](const Item&) { return true; });
  std::set<std::string> endingsSeen;
  int firstIrregular = -1;
  std::vector<RuleId> introduced;  // in the order first asked
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const RuleId rule = asked[i].target;
    if (RuleAt(rule).kind == RuleKind::kEndings && RuleAt(rule).tense == kPresentIndicative)
      endingsSeen.insert(RuleAt(rule).code);
    if (IsIrregular(rule) && firstIrregular < 0) {
      firstIrregular = static_cast<int>(i);
      EXPECT_EQ(endingsSeen.size(), 3u) << "an irregularity before the three regular presents";
    }
    for (RuleId met : RulesOf(asked[i].item))
      if (std::ranges::find(introduced, met) == introduced.end()) introduced.push_back(met);
    for (std::size_t j = i >= 20 ? i - 20 : 0; j < i; ++j) {
      EXPECT_NE(asked[j].item, asked[i].item) << i;
    }
    if (i > 0) {
      EXPECT_NE(asked[i - 1].target, rule) << "the same rule twice in a row at " << i;
    }
  }
  EXPECT_GE(firstIrregular, 0) << "no irregularity in 200 questions";
  EXPECT_GE(introduced.size(), 10u);
  // Two new rules are open at a time, in teaching order: a rule comes in
  // before at most one rule that comes before it in that order.
  for (std::size_t i = 0; i < introduced.size(); ++i) {
    int earlierInOrder = 0;
    for (std::size_t j = i + 1; j < introduced.size(); ++j)
      if (RuleAt(introduced[j]).order < RuleAt(introduced[i]).order) ++earlierInOrder;
    EXPECT_LE(earlierInOrder, 1) << RuleAt(introduced[i]).code;
  }
}

// A learner who fails the -go first person is asked it again; a rule learnt
// long ago comes back as a review.
TEST(RulePractice, WeakRulesComeBackAndOldOnesAreReviewed) {
  SeededRandom random(2);
  RulePractice practice(PoolScope({kPresentIndicative}), nullptr, random);
  const RuleId go = *RuleOfCode("yo.go");
  int goAsked = 0;
  // Fails the -go first person the first two times, as a learner still learning it.
  const auto learnsGo = [&](const Item& item) {
    const std::vector<RuleId> rules = RulesOf(item);
    if (std::ranges::find(rules, go) == rules.end()) return true;
    return ++goAsked > 2;
  };
  Practise(practice, 200, learnsGo);
  EXPECT_GE(goAsked, 5) << "the rule being learnt was left alone";

  const Time monthLater = Utc(2025, 5, 1, 18);
  practice.Next(monthLater);
  EXPECT_EQ(EncodeUtf8(practice.Reason()).rfind("Révision : ", 0), 0u) << EncodeUtf8(practice.Reason());
}

TEST(RulePractice, ReadsTheWholeHistoryAtTheStart) {
  MemoryHistory history;
  const Time start = Utc(2025, 3, 1, 18);
  const Item tengo{u"tener", kPresentIndicative, kYo};
  for (int i = 0; i < 5; ++i) RecordAnswer(history, {start + i * 1min, 1, tengo, u"tengo", u"tengo", true, {}});
  SeededRandom random(1);
  const RulePractice practice(PoolScope({kPresentIndicative}), &history, random);
  EXPECT_EQ(practice.Mastery().Answers(), 5u);
  const Time later = start + 1h;
  EXPECT_GT(*practice.PredictedRecall(tengo, later),
            *practice.PredictedRecall({u"poner", kPresentIndicative, kYo}, later));
  EXPECT_GT(*practice.PredictedRecall({u"poner", kPresentIndicative, kYo}, later),
            *practice.PredictedRecall({u"caber", kPresentIndicative, kYo}, later))
      << "poner shares tengo's -go, caber does not";
}

TEST(RulePractice, AnEmptyScopeHasNoQuestion) {
  SeededRandom random(1);
  PracticeSet noPersons = PoolScope({kPresentIndicative});
  noPersons.persons.clear();
  EXPECT_FALSE(RulePractice(noPersons, nullptr, random).Next(Utc(2025, 3, 1)));
  EXPECT_FALSE(RulePractice(PoolScope({}), nullptr, random).Next(Utc(2025, 3, 1)));
}

// "Travailler cette règle": only the rule's forms, each asked for it, read
// from a copy of the answers; a scope without them has nothing to ask.
TEST(RulePractice, APracticeOfOneRuleAsksOnlyItsForms) {
  SeededRandom random(3);
  const RuleId go = *RuleOfCode("yo.go");
  const std::vector<Answer> answers = {
      {Utc(2025, 2, 1, 18), 1, {u"tener", kPresentIndicative, kYo}, u"teno", u"tengo", false, {}}};
  RulePracticeTuning tuning;
  tuning.only = go;
  RulePractice practice(PoolScope({kPresentIndicative, kPreterite}), answers, random, tuning);
  EXPECT_EQ(practice.Mastery().Answers(), 1u);
  const std::vector<Asked> asked = Practise(practice, 12, [](const Item&) { return true; });
  ASSERT_EQ(asked.size(), 12u);
  for (const Asked& question : asked) {
    const std::vector<RuleId> rules = RulesOf(question.item);
    EXPECT_NE(std::ranges::find(rules, go), rules.end()) << EncodeUtf8(question.item.verb);
    EXPECT_EQ(question.target, go);
    EXPECT_TRUE(question.reason.ends_with(RuleAt(go).name)) << EncodeUtf8(question.reason);
  }

  PracticeSet regular = PoolScope({kPresentIndicative});
  regular.verbs = {u"hablar", u"comer"};
  EXPECT_TRUE(RulePractice(regular, answers, random, tuning).Empty());
}

// Vos has forms the rules of tú do not describe (pensás, not piensas): the
// practice by rules leaves it out rather than name a rule its form breaks.
TEST(RulePractice, TheRioDeLaPlataIsNotAskedVos) {
  SeededRandom random(4);
  PracticeSet scope = PoolScope({kPresentIndicative});
  scope.variety = Variety::kRiverPlate;
  scope.persons = {PersonsIn(scope.variety).begin(), PersonsIn(scope.variety).end()};
  RulePractice practice(scope, nullptr, random);
  for (const Asked& question : Practise(practice, 60, [](const Item&) { return true; }))
    EXPECT_NE(question.item.person, kTu) << EncodeUtf8(question.item.verb);
}

}  // namespace
}  // namespace palomir::drill
