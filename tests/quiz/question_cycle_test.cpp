#include "palomir/quiz/question_cycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_view.h"
#include "palomir/quiz/texts.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"
#include "printable.h"
#include "scripted_random.h"

namespace palomir::quiz {
namespace {

using testing::FakeView;
using testing::ScriptedRandom;

class QuestionCycleTest : public ::testing::Test {
 protected:
  // A new test in `tense`, as after "Commencer" and the quiz window showing.
  void Start(int tense = kPresentIndicative) {
    cycle.ChooseTense(tense);
    cycle.StartTest();
  }
  void Answer(std::u16string_view typed) {
    view.answer = typed;
    cycle.SubmitAnswer();
  }

  FakeView view;
  ScriptedRandom random;
  QuestionCycle cycle{view, random};
};

// One question of a whole test: the draw, what the learner types, the verdict.
struct Round {
  int person;
  std::u16string_view verb;
  std::optional<int> extra;  // the 0..1 draw, made for verbs in "ar" only
  std::u16string_view typed;
  std::u16string_view verdict;
};

constexpr std::u16string_view kRight = text::kRightAnswer;

TEST_F(QuestionCycleTest, WholeTestShowsEveryVerdictThenTheScoreAndEnds) {
  const std::vector<Round> rounds = {
      {0, u"hablar", 0, u"Hablo", kRight},
      {1, u"tener", {}, u"tienes", kRight},
      {3, u"ir", {}, u"vamos", kRight},
      {1, u"ser", {}, u"es", u"Faux ! La bonne réponse était : eres"},
      {1, u"colar", 0, u"cuelas", kRight},
      {4, u"vivir", {}, u"vivis", u"Faux ! La bonne réponse était : vivís"},
      {4, u"comer", {}, u"  coméis ", kRight},
      {5, u"estar", 0, u"ESTÁN", kRight},
      {2, u"obtener", {}, u"obtiene", kRight},
      {0, u"mantener", {}, u"mantengo", kRight},
      {0, u"pensar", 0, u"penso", u"Faux ! La bonne réponse était : pienso"},
      {2, u"jugar", 0, u"juega", kRight},
      {0, u"dar", 0, u"doy", kRight},
      {0, u"errar", 0, u"yerro", kRight},
      {0, u"actuar", 0, u"actúo", kRight},
      {0, u"averiguar", 0, u"averiguo", kRight},
      {2, u"nevar", 0, u"nieva", kRight},
      {2, u"llover", {}, u"llueve", kRight},
      {0, u"colgar", 0, u"colgo", u"Faux ! La bonne réponse était : cuelgo"},
      {1, u"colar", 0, u"colas/cuelas", u"Faux ! La bonne réponse était : colas/cuelas"},
  };
  ASSERT_EQ(rounds.size(), static_cast<std::size_t>(kQuestionsPerTest));
  for (const Round& round : rounds) {
    random.Pick(round.person, round.verb);
    if (round.extra) random.Extra(*round.extra);
  }

  // Each verdict comes before the next question; a right answer raises the
  // score before "Juste !" shows.
  std::vector<std::u16string> expectedLog = {u"label: Score : 0/20", u"label: Question n°1"};
  int score = 0;
  int number = 1;
  Start();
  for (const Round& round : rounds) {
    SCOPED_TRACE(EncodeUtf8(round.verb));
    EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), text::QuestionCounterText(number));
    EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(round.verb, round.person));
    Answer(round.typed);
    if (round.verdict == kRight) expectedLog.push_back(text::ScoreText(++score).insert(0, u"label: "));
    expectedLog.push_back(u"message: " + std::u16string(round.verdict));
    if (++number <= kQuestionsPerTest) expectedLog.push_back(text::QuestionCounterText(number).insert(0, u"label: "));
  }
  expectedLog.push_back(u"message: Fini !\nScore : 15/20 !");
  expectedLog.push_back(u"test ended");

  EXPECT_EQ(view.log, expectedLog);
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 15/20");
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question n°20");
  EXPECT_EQ(view.testsEnded, 1);
  EXPECT_TRUE(random.AllPlayed());
}

TEST_F(QuestionCycleTest, FirstQuestionShowsTheTenseThePromptAndAnEmptyFocusedAnswer) {
  random.Pick(0, u"hablar").Extra(0);
  view.answer = u"from the last test";
  Start();
  EXPECT_EQ(view.Label(QuizLabel::kTenseName), u"Presente del Indicativo");
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question n°1");
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0/20");
  EXPECT_EQ(view.Label(QuizLabel::kPrompt),
            u"Conjuga el verbo \" hablar \" a la \rprimera persona del singular (Yo ) por favor.");
  EXPECT_EQ(view.answer, u"");
  EXPECT_TRUE(view.focused);
  EXPECT_EQ(cycle.State().ExpectedAnswer, u"hablo");
}

TEST_F(QuestionCycleTest, PromptNamesThePersonAndItsPronoun) {
  random.Pick(5, u"tener");
  Start();
  EXPECT_EQ(view.Label(QuizLabel::kPrompt),
            u"Conjuga el verbo \" tener \" a la \rtercera persona del plural (Ellos ) por favor.");
}

TEST_F(QuestionCycleTest, BlankAnswerIsRefusedAndTheQuestionStaysOpen) {
  random.Pick(1, u"tener");
  Start();
  for (std::u16string_view blank : {u"", u"   ", u"\t \r\n"}) {
    Answer(blank);
    EXPECT_EQ(view.messages.back(), u"Entre une réponse avant d'appuyer sur OK !");
  }
  EXPECT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(cycle.State().QuestionNumber, 1);
  EXPECT_EQ(cycle.State().Score, 0);
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question n°1");
  EXPECT_EQ(cycle.State().ExpectedAnswer, u"tienes");
  EXPECT_TRUE(random.AllPlayed());  // no new draw
}

TEST_F(QuestionCycleTest, EmptyFormIsDrawnAgainWithoutTheExtraDraw) {
  // "nevar" has no yo form and "abolir" no yo form in the present: both are
  // drawn again, person and verb anew; "nevar", though in "ar", gets no 0..1 draw.
  random.Pick(0, u"nevar").Pick(0, u"abolir").Pick(3, u"abolir");
  Start();
  EXPECT_TRUE(random.AllPlayed());
  EXPECT_EQ(cycle.State().CurrentVerb, u"abolir");
  EXPECT_EQ(cycle.State().CurrentPerson, 3);
  EXPECT_EQ(cycle.State().ExpectedAnswer, u"abolimos");
}

TEST_F(QuestionCycleTest, VerbInArIsKeptOnlyWhenTheExtraDrawIsZero) {
  random.Pick(0, u"hablar").Extra(1).Pick(2, u"hablar").Extra(0);
  Start();
  EXPECT_TRUE(random.AllPlayed());
  EXPECT_EQ(cycle.State().CurrentPerson, 2);
  EXPECT_EQ(cycle.State().ExpectedAnswer, u"habla");
}

TEST_F(QuestionCycleTest, OtherVerbsGetNoExtraDraw) {
  // In the infinitive every verb has a form, pronominal ones included.
  random.Pick(0, u"acercarse").Pick(4, u"vivir").Pick(1, u"dar").Extra(0);
  Start(kInfinitive);
  EXPECT_EQ(cycle.State().CurrentVerb, u"acercarse");
  Answer(u"acercarse");
  EXPECT_EQ(cycle.State().CurrentVerb, u"vivir");
  Answer(u"vivir");
  EXPECT_EQ(cycle.State().CurrentVerb, u"dar");
  EXPECT_TRUE(random.AllPlayed());
}

TEST_F(QuestionCycleTest, AbandonedTestEndsSilentlyAndTheNextStartsAfresh) {
  random.Pick(0, u"tener").Pick(1, u"tener").Pick(2, u"tener");
  Start();
  Answer(u"tengo");
  ASSERT_EQ(view.Label(QuizLabel::kScore), u"Score : 1/20");
  const auto messagesBefore = view.messages.size();

  cycle.Abandon();
  EXPECT_EQ(view.testsEnded, 1);
  EXPECT_EQ(view.messages.size(), messagesBefore);

  cycle.StartTest();
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), u"Question n°1");
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0/20");
  EXPECT_EQ(cycle.State().QuestionNumber, 1);
  EXPECT_EQ(cycle.State().Score, 0);
  EXPECT_EQ(cycle.State().ExpectedAnswer, u"tiene");
}

TEST_F(QuestionCycleTest, ChoosingATenseSeedsAndRecordsItsSpanishName) {
  cycle.ChooseTense(kImperative);
  EXPECT_EQ(random.Seeds(), 1);
  EXPECT_EQ(cycle.State().ChosenTense, kImperative);
  EXPECT_EQ(cycle.State().ChosenTenseName, u"Imperativo");

  EXPECT_TRUE(cycle.ChooseTense(kPresentIndicative));
  EXPECT_EQ(random.Seeds(), 2);
  EXPECT_EQ(cycle.State().ChosenTenseName, u"Presente del Indicativo");
}

TEST_F(QuestionCycleTest, TenseWithoutAnyFormIsRefusedInsteadOfDrawingForever) {
  constexpr int kNoSuchTense = 99;  // the engine has no form at all there
  EXPECT_FALSE(cycle.ChooseTense(kNoSuchTense));
  EXPECT_EQ(view.messages, std::vector<std::u16string>{std::u16string(text::kNoQuestionInTense)});
  EXPECT_EQ(view.testsEnded, 0);
}

struct LetterCase {
  std::u16string_view text;
  int selectionStart;  // the caret when nothing is selected
  int selectionLength;
  std::u16string_view letter;
  std::u16string_view result;
  int caret;
};

void PrintTo(const LetterCase& c, std::ostream* os) {
  *os << testing::Printable(c.text) << " + " << EncodeUtf8(c.letter) << " at " << c.selectionStart;
}

class LetterInsertionTest : public QuestionCycleTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(LetterInsertionTest, ReplacesTheSelectionAndLeavesTheCaretAfterTheLetter) {
  const LetterCase& c = GetParam();
  view.answer = c.text;
  view.selectionStart = view.caret = c.selectionStart;
  view.selectionLength = c.selectionLength;
  cycle.InsertLetter(c.letter);
  EXPECT_EQ(view.answer, c.result);
  EXPECT_EQ(view.caret, c.caret);
  EXPECT_EQ(view.selectionLength, 0);
  EXPECT_TRUE(view.focused);
}

INSTANTIATE_TEST_SUITE_P(Cases, LetterInsertionTest,
                         ::testing::Values(LetterCase{u"hablra", 4, 0, u"á", u"hablára", 5},
                                           LetterCase{u"habla", 4, 1, u"á", u"hablá", 5},
                                           LetterCase{u"nino", 1, 1, u"í", u"níno", 2},
                                           LetterCase{u"cancin", 5, 0, u"ó", u"canción", 6},
                                           LetterCase{u"", 0, 0, u"ñ", u"ñ", 1}));

}  // namespace
}  // namespace palomir::quiz
