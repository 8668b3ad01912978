#include "palomir/drill/timed_round.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "palomir/drill/question_cycle.h"
#include "palomir/drill/texts.h"
#include "palomir/vocabulary.h"
#include "question_cycle_fixture.h"

namespace palomir::drill {
namespace {

using namespace std::chrono_literals;
using enum Tense;
using testing::InTense;
using testing::QuestionCycleTest;

// Two minutes on "ser" in the present: each question is one draw of a person.
PracticeChoices TimedOnSer(int minutes = 2) {
  PracticeChoices choices = InTense(kPresentIndicative);
  choices.verbs = VerbSet::kOwnList;
  choices.ownList = u"ser";
  choices.drill = DrillKind::kTimed;
  choices.minutes = minutes;
  return choices;
}

class TimedRoundTest : public QuestionCycleTest {
 protected:
  TimedRoundTest() { cycle.SetBestScores(best); }
  void Persons(std::initializer_list<int> persons) {
    for (int person : persons) random.Draw(kPersonCount, person);
  }
  MemoryBestScores best;
};

TEST_F(TimedRoundTest, TimeRunningOutEndsTheRoundAndKeepsItsScoreAsTheBest) {
  Persons({0, 1, 2});
  Start(TimedOnSer());
  EXPECT_EQ(view.Label(QuizLabel::kTimeLeft), u"Temps restant : 2:00");
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question 1");
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0");

  clock.now += 30s;
  Answer(u"soy");
  cycle.Tick();
  EXPECT_EQ(view.Label(QuizLabel::kTimeLeft), u"Temps restant : 1:30");
  clock.now += 51s;
  Answer(u"eres");
  cycle.Tick();
  EXPECT_EQ(view.Label(QuizLabel::kTimeLeft), u"Temps restant : 0:39");
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question 3");
  EXPECT_EQ(view.testsEnded, 0);

  clock.now += 40s;  // the learner is still typing the third answer
  cycle.Tick();
  EXPECT_EQ(view.Label(QuizLabel::kTimeLeft), u"Temps restant : 0:00");
  EXPECT_EQ(view.testsEnded, 1);
  EXPECT_EQ(view.lastEnd, TestEnd::kFinished);
  EXPECT_EQ(view.messages.back(), u"Temps écoulé !\nScore : 2 : c'est votre premier record pour ces choix.");
  EXPECT_EQ(best.Best(TimedRoundKey(TimedOnSer())), 2);
  ASSERT_EQ(cycle.Answers().size(), 2u);  // the question left unanswered is not kept
  for (const AnsweredQuestion& answered : cycle.Answers()) EXPECT_EQ(answered.answer.drill, DrillKind::kTimed);
  EXPECT_TRUE(random.AllPlayed());
  cycle.Tick();
  EXPECT_EQ(view.testsEnded, 1);  // ended once
}

// An answer given as the time runs out is judged and kept; the round ends
// after its verdict, and a lower score leaves the best as it was.
TEST_F(TimedRoundTest, AnswerAfterTheDeadlineIsJudgedThenTheRoundEndsBelowTheBest) {
  best.Keep(TimedRoundKey(TimedOnSer()), 2);
  Persons({0, 1});
  Start(TimedOnSer());
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0 (record : 2)");
  Answer(u"soy");
  clock.now += 3min;
  Answer(u"es");
  EXPECT_EQ(view.messages.size(), 3u);  // two verdicts, then the end
  EXPECT_EQ(view.messages[1].substr(0, view.messages[1].find(u'\n')),
            u"Faux ! La bonne réponse était : eres (ser, tú)");
  EXPECT_EQ(view.messages.back(), u"Temps écoulé !\nScore : 1\nVotre record pour ces choix : 2");
  EXPECT_EQ(view.testsEnded, 1);
  EXPECT_EQ(best.Best(TimedRoundKey(TimedOnSer())), 2);
  EXPECT_EQ(cycle.Answers().size(), 2u);
}

TEST_F(TimedRoundTest, BeatenBestIsReplaced) {
  best.Keep(TimedRoundKey(TimedOnSer()), 1);
  Persons({0, 1, 2});
  Start(TimedOnSer());
  Answer(u"soy");
  Answer(u"eres");
  clock.now += 2min;
  cycle.Tick();
  EXPECT_EQ(view.messages.back(), u"Temps écoulé !\nScore : 2 : nouveau record ! (l'ancien : 1)");
  EXPECT_EQ(best.Best(TimedRoundKey(TimedOnSer())), 2);
}

// The misses of a round are redone as a test of them: counted, and with no clock.
TEST_F(TimedRoundTest, MissesOfARoundAreRedoneWithoutAClock) {
  Persons({0, 1});
  Start(TimedOnSer());
  Answer(u"soy");
  clock.now += 3min;
  Answer(u"es");
  ASSERT_EQ(view.testsEnded, 1);

  ASSERT_TRUE(cycle.ChooseMisses());
  cycle.StartTest();
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question 1/1");
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0/1");
  EXPECT_EQ(view.Label(QuizLabel::kTimeLeft), u"");
  clock.now += 1h;
  cycle.Tick();
  EXPECT_EQ(view.testsEnded, 1);
  Answer(u"eres");
  EXPECT_EQ(view.messages.back(), u"Fini !\nScore : 1/1 !");
  EXPECT_EQ(view.testsEnded, 2);
  EXPECT_EQ(best.Best(TimedRoundKey(TimedOnSer())), 1);  // a redo is no round
}

TEST_F(TimedRoundTest, TestOfTheSameChoicesStillCountsItsQuestions) {
  PracticeChoices choices = TimedOnSer();
  choices.drill = DrillKind::kTest;
  choices.questionCount = 10;
  Persons({0});
  Start(choices);
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question 1/10");
  EXPECT_EQ(view.Label(QuizLabel::kTimeLeft), u"");
  clock.now += 1h;
  cycle.Tick();
  EXPECT_EQ(view.testsEnded, 0);
}

// A best score belongs to its own choices: another length, tense, list or
// variety starts afresh; the list's case and blank lines do not matter.
TEST(TimedRoundKeyTest, SameChoicesShareABestScoreAndOthersDoNot) {
  const std::string key = TimedRoundKey(TimedOnSer());
  PracticeChoices sameList = TimedOnSer();
  sameList.ownList = u"\n  SER \n";
  EXPECT_EQ(TimedRoundKey(sameList), key);
  PracticeChoices changed[5] = {TimedOnSer(5), TimedOnSer(), TimedOnSer(), TimedOnSer(), TimedOnSer()};
  changed[1].tense = kImperfectIndicative;
  changed[2].ownList = u"ir";
  changed[3].variety = Variety::kLatinAmerica;
  changed[4].verbs = VerbSet::kIrregular;
  for (const PracticeChoices& other : changed) EXPECT_NE(TimedRoundKey(other), key);
}

}  // namespace
}  // namespace palomir::drill
