// A test whose questions come from a QuestionSource: the source's questions in
// order, its reason under each, every answer told back to it, and draws once
// it has nothing more to ask or the next choices drop it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "palomir/drill/memory_history.h"
#include "palomir/drill/question_cycle.h"
#include "palomir/drill/rule_practice.h"
#include "palomir/drill/seeded_random.h"
#include "palomir/drill/texts.h"
#include "question_cycle_fixture.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;
using testing::InTense;
using testing::QuestionCycleTest;

struct Listed {
  Item item;
  std::u16string reason;
};

// Asks its list in order, then nothing; keeps what it is told.
class ListedSource final : public QuestionSource {
 public:
  explicit ListedSource(std::vector<Listed> list, std::vector<Answer>& told)
      : list_(list.begin(), list.end()), told_(told) {}

  std::optional<Item> Next(Time /*now*/) override {
    if (list_.empty()) return std::nullopt;
    last_ = list_.front();
    list_.pop_front();
    return last_.item;
  }
  void Answered(const Answer& answer) override { told_.push_back(answer); }
  std::u16string Reason() const override { return last_.reason; }

 private:
  std::deque<Listed> list_;
  Listed last_;
  std::vector<Answer>& told_;
};

class SourcedCycleTest : public QuestionCycleTest {
 protected:
  void StartWith(std::vector<Listed> list, int questions) {
    PracticeChoices choices = InTense(kPresentIndicative);
    choices.questionCount = questions;
    ASSERT_TRUE(cycle.Choose(choices));
    cycle.UseSource(std::make_unique<ListedSource>(std::move(list), told));
    cycle.StartTest();
  }

  std::vector<drill::Answer> told;
};

TEST_F(SourcedCycleTest, AsksTheSourcesQuestionsWithTheirReasonAndTellsItEveryAnswer) {
  StartWith({{{u"tener", kPreterite, kYo}, u"Révision : le passé simple en -uv-"},
             {{u"pensar", kPresentIndicative, kEl}, u"Nouveau : la diphtongue e → ie"}},
            2);
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(u"tener", Variety::kSpain, kYo, kPreterite));
  EXPECT_EQ(view.Label(QuizLabel::kReason), u"Révision : le passé simple en -uv-");
  Answer(u"tuve");
  EXPECT_EQ(view.Label(QuizLabel::kReason), u"Nouveau : la diphtongue e → ie");
  Answer(u"pensa");

  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].item, (Item{u"tener", kPreterite, kYo}));
  EXPECT_TRUE(told[0].right);
  EXPECT_EQ(told[1].item, (Item{u"pensar", kPresentIndicative, kEl}));
  EXPECT_FALSE(told[1].right);
  EXPECT_EQ(told[1].expected, u"piensa");
  // Told as the history keeps it.
  EXPECT_EQ(history.TestAnswers(told[1].test).size(), 2u);
  EXPECT_EQ(view.testsEnded, 1);
}

TEST_F(SourcedCycleTest, DrawsWithNoReasonOnceTheSourceHasNothingToAsk) {
  random.Pick(kNosotros, u"vivir");
  StartWith({{{u"ser", kPresentIndicative, kYo}, u"Nouveau : ser, appris par cœur"}}, 2);
  Answer(u"soy");
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(u"vivir", Variety::kSpain, kNosotros, kPresentIndicative));
  EXPECT_EQ(view.Label(QuizLabel::kReason), u"");
  Answer(u"vivimos");
  EXPECT_TRUE(random.AllPlayed());
  EXPECT_EQ(told.size(), 2u);  // the draw's answer too: the source's model learns from every answer
}

TEST_F(SourcedCycleTest, TheNextChoicesDropTheSource) {
  StartWith(
      {{{u"ser", kPresentIndicative, kYo}, u"Nouveau : ser"}, {{u"ir", kPresentIndicative, kYo}, u"Nouveau : ir"}}, 1);
  Answer(u"soy");
  random.Pick(kYo, u"comer");
  PracticeChoices drawn = InTense(kPresentIndicative);
  drawn.questionCount = 1;
  Start(drawn);
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(u"comer", Variety::kSpain, kYo, kPresentIndicative));
  EXPECT_EQ(view.Label(QuizLabel::kReason), u"");
  Answer(u"como");
  EXPECT_EQ(told.size(), 1u);
}

TEST(SourceScopeTest, TheVerbsOfMistakesJoinTheScope) {
  testing::FakeView view;
  testing::ScriptedRandom random;
  MemoryHistory history;
  testing::FakeClock clock;
  const Time when = testing::Utc(2025, 3, 1, 18);
  for (const char16_t* verb : {u"tener", u"tener", u"hacer"})
    history.Record({when, 1, {verb, kPresentIndicative, kYo}, u"x", u"tengo", false, MistakeKind::kOther},
                   ReviewState{});
  QuestionCycle cycle{view, random, history, history, clock};
  PracticeChoices choices = InTense(kPresentIndicative);
  choices.verbs = VerbSet::kMistakes;
  ASSERT_TRUE(cycle.Choose(choices));
  const PracticeSet scope = cycle.SourceScope();
  EXPECT_EQ(scope.verbs, (std::vector<std::u16string>{u"tener", u"hacer"}));
  EXPECT_TRUE(scope.pairs.empty());
}

// The practice by rules behind a whole test: a new learner is asked the first
// pattern a teacher brings in, and the line says it is new.
TEST_F(QuestionCycleTest, APracticeByRulesSaysWhyEachQuestionIsAsked) {
  MemoryHistory past;
  SeededRandom seeded(7);
  PracticeChoices choices = InTense(kPresentIndicative);
  choices.questionCount = 3;
  ASSERT_TRUE(cycle.Choose(choices));
  auto practice = std::make_shared<RulePractice>(cycle.SourceScope(), &past, seeded);
  const RulePractice& rules = *practice;
  cycle.UseSource(practice);
  cycle.StartTest();
  ASSERT_TRUE(rules.Target());
  EXPECT_EQ(view.Label(QuizLabel::kReason), std::u16string(text::kRuleReasonNew) + RuleAt(*rules.Target()).name);
  EXPECT_EQ(RuleAt(*rules.Target()).kind, RuleKind::kEndings);
  EXPECT_EQ(RuleAt(*rules.Target()).tense, kPresentIndicative);
  Answer(cycle.State().expectedAnswer.substr(0, cycle.State().expectedAnswer.find(u'/')));
  EXPECT_EQ(rules.Mastery().Answers(), 1u);
}

}  // namespace
}  // namespace palomir::drill
