// The question cycle and the learner's history: each answer kept as its
// verdict shows, "Refaire mes erreurs", "Révision" and "Mes erreurs".
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "palomir/conjugate.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/verdict.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"
#include "printable.h"
#include "question_cycle_fixture.h"
#include "time_zone.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

using namespace std::chrono_literals;
using testing::InTense;
using testing::Printable;
using testing::QuestionCycleTest;
using testing::Utc;

// What the quiz window shows of one question.
struct Shown {
  std::u16string heading;
  std::u16string prompt;
  std::u16string note;

  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) { *os << Printable(s.heading) << " " << Printable(s.prompt); }

class RememberingCycle : public QuestionCycleTest {
 protected:
  Shown Question() const {
    return {view.Label(QuizLabel::kTenseName), view.Label(QuizLabel::kPrompt), view.Label(QuizLabel::kPronounNote)};
  }
  // The answer history would keep for `typed` to `item`, at the clock's time.
  drill::Answer Expected(const Item& item, std::u16string_view typed, AccentCheck accents) const {
    FormString expected;
    Conjugate(item.verb, item.person, item.tense, expected);
    const Verdict verdict = JudgeAnswer(typed, {item.verb, item.tense, item.person, expected}, accents);
    return {
        clock.now,      cycle.Answers().front().answer.test, item, std::u16string(typed), expected, verdict.Counts(),
        verdict.mistake};
  }
  void Record(Time time, Item item, bool right) {
    FormString expected;
    Conjugate(item.verb, item.person, item.tense, expected);
    RecordAnswer(history, {time, 1, std::move(item), right ? expected : u"x", expected, right, {}});
  }
};

TEST_F(RememberingCycle, EachAnswerIsKeptAsTypedWhenItsVerdictShowsWithItsKind) {
  PracticeChoices choices = InTense(kPreterite);
  choices.accents = AccentCheck::kLenient;
  random.Pick(kYo, u"tener")
      .Pick(kEl, u"hablar")
      .Extra(0)
      .Pick(kTu, u"ser")
      .Pick(kNosotros, u"ir")
      .Pick(kNosotros, u"ir")  // the next test may ask it again
      .Pick(kYo, u"ir");
  Start(choices);
  std::vector<drill::Answer> expected;
  const auto answer = [&](const Item& item, std::u16string_view typed) {
    Answer(typed);
    expected.push_back(Expected(item, typed, AccentCheck::kLenient));
    // Each answer gets an id of its own as it is given.
    expected.back().id = cycle.Answers().back().answer.id;
    EXPECT_FALSE(expected.back().id.IsNil());
    if (expected.size() > 1) EXPECT_NE(expected.back().id, expected[expected.size() - 2].id);
    clock.now += 1min;
  };
  answer({u"tener", kPreterite, kYo}, u"  Tuve ");
  answer({u"hablar", kPreterite, kEl}, u"hablo");  // another form of the verb: wrong
  answer({u"ser", kPreterite, kTu}, u"fuíste");    // wrong by its accent only: counts
  EXPECT_EQ(history.TestAnswers(expected.front().test), expected);
  ASSERT_EQ(cycle.Answers().size(), 3u);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(cycle.Answers()[i].answer, expected[i]);
  EXPECT_EQ(cycle.Answers()[0].verdict, VerdictKind::kRight);
  EXPECT_EQ(cycle.Answers()[1].verdict, VerdictKind::kWrong);
  EXPECT_EQ(cycle.Answers()[2].verdict, VerdictKind::kAccentsOnly);
  EXPECT_EQ((std::vector<bool>{expected[0].right, expected[1].right, expected[2].right}),
            (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(history.Schedule({u"hablar", kPreterite, kEl}));

  // The next test has an id of its own, and its own list.
  cycle.Abandon();
  cycle.StartTest();
  Answer(u"fuimos");
  ASSERT_EQ(cycle.Answers().size(), 1u);
  EXPECT_NE(cycle.Answers().front().answer.test, expected.front().test);
  EXPECT_EQ(history.TestAnswers(cycle.Answers().front().answer.test).size(), 1u);
}

// The cycle moves an item's review state on from the one its history holds,
// with the scheduler's grade of the answer: right is Good, wrong is Again.
TEST_F(RememberingCycle, EachAnswerMovesItsItemsReviewStateOnFromTheHistorys) {
  const Item known{u"tener", kPresentIndicative, kTu};
  const ReviewState held{{8.0, 4.0}, clock.now - 5 * 24h, clock.now - 24h};
  ASSERT_TRUE(history.Record({held.lastReview, 1, known, u"tienes", u"tienes", true, MistakeKind::kExact}, held));
  random.Pick(kTu, u"tener").Pick(kEl, u"tener").Pick(kNosotros, u"tener");
  Start();
  Answer(u"tienes");
  Answer(u"tenés");

  const auto same = [](const std::optional<ReviewState>& kept, const ReviewState& expected) {
    ASSERT_TRUE(kept);
    EXPECT_DOUBLE_EQ(kept->memory.stability, expected.memory.stability);
    EXPECT_DOUBLE_EQ(kept->memory.difficulty, expected.memory.difficulty);
    EXPECT_EQ(kept->lastReview, expected.lastReview);
    EXPECT_EQ(kept->due, expected.due);
  };
  same(history.Schedule(known), Review(held, Grade::kGood, clock.now));
  same(history.Schedule({u"tener", kPresentIndicative, kEl}), Review(std::nullopt, Grade::kAgain, clock.now));
}

// A subject pronoun before the right form is a miss in the score, yet the
// form was known: no lapse in the review; the test's list keeps what the verdict said.
TEST_F(RememberingCycle, APronounBeforeAKnownFormIsNoLapse) {
  random.Pick(kEl, u"hablar").Extra(0).Pick(kEl, u"tener");
  Start();
  Answer(u"él habla");
  EXPECT_EQ(cycle.State().score, 0);
  ASSERT_EQ(cycle.Answers().size(), 1u);
  EXPECT_FALSE(cycle.Answers().front().answer.right);
  EXPECT_EQ(cycle.Answers().front().answer.kind, MistakeKind::kSubjectPronoun);
  EXPECT_EQ(cycle.Answers().front().note, text::SubjectPronounText(u"habla"));
  const auto kept = history.Schedule({u"hablar", kPresentIndicative, kEl});
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->due, Review(std::nullopt, Grade::kGood, clock.now).due);
}

TEST_F(RememberingCycle, AHistoryThatStopsKeepingIsSaidOnceAndTheTestGoesOn) {
  random.Pick(kYo, u"tener").Pick(kTu, u"tener").Pick(kEl, u"tener").Pick(kNosotros, u"tener");
  Start();
  Answer(u"tengo");
  const HistoryNotice full{HistoryProblem::kDiskFull, u"/home/ana/.local/share/palomir"};
  history.FailFromNow(full);
  Answer(u"tienes");
  Answer(u"tenés");
  // The first line of each verdict: the lines after it explain.
  std::vector<std::u16string> firstLines;
  for (const std::u16string& message : view.messages) firstLines.push_back(message.substr(0, message.find(u'\n')));
  EXPECT_EQ(firstLines,
            (std::vector<std::u16string>{u"Juste !", u"Juste !", text::HistoryNoticeText(full),
                                         text::WrongAnswerText(u"tiene", u"tener", kEl, kPresentIndicative)}));
  EXPECT_EQ(cycle.State().questionNumber, 4);
  EXPECT_EQ(history.TestAnswers(cycle.Answers().front().answer.test).size(), 1u);
  // The test's own list keeps every answer for the review.
  ASSERT_EQ(cycle.Answers().size(), 3u);
  EXPECT_FALSE(cycle.Answers().back().answer.right);
}

// "Refaire mes erreurs": the missed questions again, in their order, as they
// were shown, and nothing drawn; then what this test missed, until none is.
TEST_F(RememberingCycle, RefaireMesErreursAsksTheMissedQuestionsAgainOneEach) {
  PracticeChoices choices;
  choices.severalTenses = true;
  choices.tenseSet = {kPresentIndicative, kImperative};
  choices.questionCount = 10;
  choices.assignment = 7;  // a class assignment's test
  struct Round {
    int tense;  // index in tenseSet
    Person person;
    std::u16string_view verb;
    std::u16string_view typed;
  };
  const std::vector<Round> rounds = {
      {0, kYo, u"tener", u"tengo"},       {1, kTu, u"levantarse", u"levantate"}, {0, kEl, u"comer", u"come"},
      {0, kVosotros, u"vivir", u"vivis"}, {1, kEl, u"tener", u"tenga"},          {0, kTu, u"ser", u"eres"},
      {0, kNosotros, u"ir", u"vamos"},    {1, kEllos, u"hacer", u"hacen"},       {0, kYo, u"poder", u"puedo"},
      {0, kEllos, u"dormir", u"duermen"},
  };
  for (const Round& round : rounds) random.Draw(2, round.tense).Pick(round.person, round.verb);
  cycle.SetClassLogin("ana_4a");  // the answers are the class login's
  Start(choices);
  std::vector<Shown> missed;
  for (const Round& round : rounds) {
    const Shown shown = Question();
    Answer(round.typed);
    if (!cycle.Answers().back().answer.right) missed.push_back(shown);
  }
  ASSERT_EQ(view.messages.back(), u"Fini !\nScore : 7/10 !");
  ASSERT_EQ(missed.size(), 3u);
  EXPECT_EQ(cycle.Answers().front().answer.drill, DrillKind::kTest);
  EXPECT_EQ(cycle.Answers().back().answer.assignment, std::optional<AssignmentNumber>(7));
  EXPECT_EQ(history.TestAnswers(cycle.Answers().front().answer.test).back().assignment,
            std::optional<AssignmentNumber>(7));
  EXPECT_EQ(history.TestAnswers(cycle.Answers().front().answer.test).back().classLogin, "ana_4a");
  EXPECT_EQ(missed[0].note, u"Avec le pronom, soudé à la fin : …te");

  ASSERT_TRUE(cycle.ChooseMisses());
  cycle.StartTest();
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0/3");
  std::vector<Shown> asked;
  for (std::u16string_view typed : {u"levántate", u"vivis", u"hagan"}) {
    asked.push_back(Question());
    Answer(typed);
  }
  EXPECT_EQ(asked, missed);
  EXPECT_EQ(cycle.Answers().front().answer.drill, DrillKind::kRedo);  // kept as a redo, for the teacher too
  EXPECT_FALSE(cycle.Answers().front().answer.assignment);            // practice, not the assignment's
  EXPECT_EQ(view.messages.back(), u"Fini !\nScore : 2/3 !");
  EXPECT_EQ(view.lastEnd, TestEnd::kFinished);

  ASSERT_TRUE(cycle.ChooseMisses());
  cycle.StartTest();
  EXPECT_EQ(Question(), missed[1]);
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0/1");
  Answer(u"vivís");
  EXPECT_EQ(view.messages.back(), u"Fini !\nScore : 1/1 !");
  EXPECT_FALSE(cycle.ChooseMisses());
  EXPECT_TRUE(random.AllPlayed());
}

// "Révision": the items due by the end of the day, most overdue first,
// across tenses; vosotros left out when the learner leaves it out.
TEST_F(RememberingCycle, RevisionAsksWhatIsDueMostOverdueFirstAcrossTenses) {
  testing::ScopedTimeZone zone(testing::kParisTime);
  clock.now = Utc(2024, 12, 10, 9);                                               // 10:00 in Paris
  Record(clock.now - 10 * 24h, {u"tener", kPreterite, kYo}, true);                // due 7 days ago
  Record(clock.now - 5 * 24h, {u"ser", kPresentIndicative, kTu}, false);          // due 4 days ago
  Record(clock.now - 3 * 24h, {u"comer", kPresentIndicative, kVosotros}, false);  // vosotros, due 2 days ago
  Record(clock.now - 2 * 24h, {u"hablar", kImperative, kEl}, false);              // due yesterday
  Record(clock.now - 14h, {u"vivir", kGerund, kYo}, false);                       // due tonight at 20:00
  Record(clock.now - 1h, {u"ir", kPresentIndicative, kNosotros}, true);           // due in 3 days
  PracticeChoices choices = InTense(kConditional);                                // the tenses ticked do not matter
  choices.vosotros = false;

  ASSERT_TRUE(cycle.ChooseDueItems(choices));
  cycle.StartTest();
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0/4");
  std::vector<std::u16string> asked;
  for (int i = 0; i < 4; ++i) {
    asked.push_back(view.Label(QuizLabel::kTenseName) + u" | " + view.Label(QuizLabel::kPrompt));
    Answer(u"nada");
  }
  EXPECT_EQ(asked, (std::vector<std::u16string>{
                       u"Pretérito perfecto simple del Indicativo | " + text::PromptText(u"tener", kYo, kPreterite),
                       u"Presente del Indicativo | " + text::PromptText(u"ser", kTu, kPresentIndicative),
                       u"Imperativo | " + text::PromptText(u"hablar", kEl, kImperative),
                       u"Gerundio | " + text::PromptText(u"vivir", kYo, kGerund),
                   }));
  EXPECT_EQ(view.messages.back(), u"Fini !\nScore : 0/4 !");
  EXPECT_EQ(cycle.Answers().front().answer.drill, DrillKind::kReview);
  EXPECT_TRUE(random.AllPlayed());  // nothing drawn

  // No more than the question count, the most overdue kept.
  choices.vosotros = true;
  clock.now += 48h;
  choices.questionCount = 2;
  ASSERT_TRUE(cycle.ChooseDueItems(choices));
  cycle.StartTest();
  EXPECT_EQ(view.Label(QuizLabel::kScore), u"Score : 0/2");
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(u"comer", kVosotros, kPresentIndicative));
}

struct NothingDueCase {
  const char* name;
  std::vector<std::pair<Item, bool>> answered;  // just now, right or not
  bool unavailable;
  bool vosotros;
  std::u16string_view message;
};

void PrintTo(const NothingDueCase& c, std::ostream* os) { *os << c.name; }

class NothingDue : public RememberingCycle, public ::testing::WithParamInterface<NothingDueCase> {};

TEST_P(NothingDue, SaysWhyAndStartsNothing) {
  testing::ScopedTimeZone zone(testing::kParisTime);
  const NothingDueCase& c = GetParam();
  clock.now = Utc(2024, 12, 14, 13);  // 14:00 in Paris
  for (const auto& [item, right] : c.answered) Record(clock.now - (right ? 0h : 20h), item, right);
  if (c.unavailable) history.FailFromNow();
  PracticeChoices choices;
  choices.vosotros = c.vosotros;
  EXPECT_FALSE(cycle.ChooseDueItems(choices));
  EXPECT_EQ(view.messages, std::vector<std::u16string>{std::u16string(c.message)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingDue,
    ::testing::Values(
        NothingDueCase{"next_in_three_days",
                       {{{u"tener", kPreterite, kYo}, true}},
                       false,
                       true,
                       u"Rien à réviser pour l'instant : la prochaine révision est prévue le 17 décembre à 14 h."},
        NothingDueCase{"nothing_answered", {}, false, true, text::kNothingAnsweredYet},
        NothingDueCase{"no_history", {}, true, true, text::kNoHistoryToReview},
        NothingDueCase{"only_vosotros_due",
                       {{{u"comer", kPresentIndicative, kVosotros}, false}},
                       false,
                       false,
                       text::kDueOnlyWithVosotros}),
    [](const auto& info) { return std::string(info.param.name); });

// "Mes erreurs": the verbs most missed in the tenses ticked, each in the
// tense it was missed in; a pair is drawn, then a person.
TEST_F(RememberingCycle, MesErreursDrawsTheMostMissedVerbsOfTheTensesTicked) {
  const Time before = clock.now - 24h;
  for (int i = 0; i < 3; ++i) Record(before, {u"tener", kPresentIndicative, AllPersons()[i]}, false);
  for (int i = 0; i < 4; ++i) Record(before, {u"ser", kPreterite, AllPersons()[i]}, false);
  Record(before, {u"hablar", kPresentIndicative, kYo}, false);
  Record(before, {u"comer", kPresentIndicative, kYo}, true);
  PracticeChoices choices = InTense(kPresentIndicative);
  choices.verbs = VerbSet::kMistakes;
  random.Draw(2, 1).Draw(kPersonCount, 3);  // hablar, nosotros: no halving of verbs in "ar"
  random.Draw(2, 0).Draw(kPersonCount, 1);  // tener, tú
  Start(choices);
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(u"hablar", kNosotros, kPresentIndicative));
  Answer(u"hablamos");
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(u"tener", kTu, kPresentIndicative));
  EXPECT_TRUE(random.AllPlayed());
}

TEST_F(RememberingCycle, MesErreursTakesTheTenMostMissedPairs) {
  const std::vector<std::u16string_view> verbs = {u"tener", u"ser",   u"ir",     u"hacer", u"poder", u"decir",
                                                  u"venir", u"poner", u"querer", u"saber", u"salir"};
  for (std::size_t v = 0; v < verbs.size(); ++v)
    for (std::size_t miss = 0; miss <= v; ++miss) Record(clock.now, {std::u16string(verbs[v]), kFuture, kYo}, false);
  const std::vector<Tense> future = {kFuture};
  const auto pairs = MostMissedInTenses(history, future, kMistakePairs);
  ASSERT_EQ(pairs.size(), kMistakePairs);
  EXPECT_EQ(pairs.front(), (VerbInTense{u"salir", kFuture}));
  EXPECT_EQ(pairs.back(), (VerbInTense{u"ser", kFuture}));
}

struct NoMistakeCase {
  const char* name;
  bool answered;  // a mistake, in a tense not ticked
  bool recording;
  std::u16string_view message;
};

void PrintTo(const NoMistakeCase& c, std::ostream* os) { *os << c.name; }

class NoMistake : public RememberingCycle, public ::testing::WithParamInterface<NoMistakeCase> {};

TEST_P(NoMistake, IsRefusedWithItsMessage) {
  if (GetParam().answered) Record(clock.now, {u"ser", kPreterite, kYo}, false);
  if (!GetParam().recording) history.FailFromNow();
  PracticeChoices choices = InTense(kPresentIndicative);
  choices.verbs = VerbSet::kMistakes;
  EXPECT_FALSE(cycle.Choose(choices));
  EXPECT_EQ(view.messages, std::vector<std::u16string>{std::u16string(GetParam().message)});
}

INSTANTIATE_TEST_SUITE_P(Cases, NoMistake,
                         ::testing::Values(NoMistakeCase{"none_in_these_tenses", true, true, text::kNoMistakeYet},
                                           NoMistakeCase{"none_in_a_history_read_only", true, false,
                                                         text::kNoMistakeYet},
                                           NoMistakeCase{"no_history", false, false, text::kNoHistoryForMistakes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace palomir::drill
