#include "palomir/drill/recognition_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fake_clock.h"
#include "fake_form_readings.h"
#include "fake_history.h"
#include "fake_recognition_view.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/tense_list.h"
#include "palomir/drill/texts.h"
#include "palomir/text.h"
#include "scripted_random.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;
using testing::FakeClock;
using testing::FakeFormReadings;
using testing::FakeHistory;
using testing::FakeRecognitionView;
using testing::ScriptedRandom;

// One question of one verb in one tense: one draw of a person.
PracticeChoices OnVerb(std::u16string verb, Tense tense, Variety variety = Variety::kSpain) {
  PracticeChoices choices;
  choices.questionCount = 1;
  choices.tense = tense;
  choices.verbs = VerbSet::kOwnList;
  choices.ownList = std::move(verb);
  choices.drill = DrillKind::kRecognition;
  choices.variety = variety;
  return choices;
}

int TenseIndex(Tense tense) {
  const auto order = TenseListOrder();
  return static_cast<int>(std::ranges::find(order, tense) - order.begin());
}

class RecognitionRoundTest : public ::testing::Test {
 protected:
  RecognitionRoundTest() {
    round.SetFormReadings(readings);
    readings.readings[u"fui"] = {{u"ir", {kPreterite, kYo}}, {u"ser", {kPreterite, kYo}}};
  }
  void Start(const PracticeChoices& choices) {
    ASSERT_TRUE(round.Choose(choices));
    round.StartTest();
  }
  int PersonIndex(std::optional<Person> person) const {
    const auto list = round.PersonList();
    return static_cast<int>(std::ranges::find(list, person) - list.begin());
  }
  void Say(std::u16string verb, Tense tense, std::optional<Person> person) {
    view.input = {std::move(verb), TenseIndex(tense), PersonIndex(person)};
    round.Submit();
  }

  std::vector<Answer> Kept() const {
    std::vector<Answer> kept;
    history.ForEachAnswer([&kept](const Answer& answer) { kept.push_back(answer); });
    return kept;
  }

  FakeRecognitionView view;
  ScriptedRandom random;
  FakeHistory history;
  FakeClock clock;
  FakeFormReadings readings;
  RecognitionRound round{view, random, history, history, clock};
};

TEST_F(RecognitionRoundTest, QuestionShowsTheFormAndTheListsToChooseFrom) {
  random.Draw(kPersonCount, Number(kYo));
  Start(OnVerb(u"ser", kPreterite));
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), u"fui");
  EXPECT_EQ(view.Label(QuizLabel::kTenseName), text::kRecognitionHeading);
  EXPECT_EQ(view.tenses.size(), TenseListOrder().size());
  EXPECT_EQ(view.persons.front(), u"yo");
  EXPECT_EQ(view.persons.size(), 6u);  // no "—": the preterite has a person in every form
}

struct Said {
  const char16_t* verb;
  Tense tense;
  Person person;
  bool right;
  MistakeKind kind;
};

// Either reading of "fui" counts; a miss says what was wrong in it.
TEST_F(RecognitionRoundTest, AnyReadingCountsAndAMissSaysWhatWasWrong) {
  const Said cases[] = {
      {u"ser", kPreterite, kYo, true, MistakeKind::kExact},
      {u" IR ", kPreterite, kYo, true, MistakeKind::kExact},
      {u"tener", kPreterite, kYo, false, MistakeKind::kOther},
      {u"ser", kImperfectIndicative, kYo, false, MistakeKind::kTense},
      {u"ir", kPreterite, kTu, false, MistakeKind::kPerson},
      {u"ser", kPresentIndicative, kTu, false, MistakeKind::kOther},
  };
  for (const Said& said : cases) {
    random.Draw(kPersonCount, Number(kYo));
    Start(OnVerb(u"ser", kPreterite));
    Say(said.verb, said.tense, said.person);
    const Answer& kept = round.Answers().back().answer;
    EXPECT_EQ(kept.right, said.right) << EncodeUtf8(said.verb);
    EXPECT_EQ(kept.kind, said.kind) << EncodeUtf8(said.verb);
  }
  // A message after each verdict: the end of the test.
  EXPECT_TRUE(
      view.messages[4].starts_with(u"Faux.\n" + std::u16string(text::kWrongVerbNote) + u"\nTu as répondu : tener"))
      << EncodeUtf8(view.messages[4]);
}

// The verdict lists every reading, with the tenses named as the learner chose
// and the persons as the variety says them; the history keeps the answer as
// a recognition, what was said as its text, the form shown as its expected one.
TEST_F(RecognitionRoundTest, VerdictListsEveryReadingAndTheHistoryKeepsTheRecognition) {
  random.Draw(kPersonCount, Number(kYo));
  round.SetClassLogin("lea");
  Start(OnVerb(u"ser", kPreterite));
  Say(u"ser", kPreterite, kYo);
  const std::u16string tense(TenseName(kPreterite, Language::kFrench));
  EXPECT_EQ(view.messages.front(), std::u16string(text::kRightAnswer) + u"\nTu as répondu : ser — " + tense +
                                       u" — yo\n« fui » se lit :\n• ir — " + tense + u" — yo\n• ser — " + tense +
                                       u" — yo");
  ASSERT_EQ(Kept().size(), 1u);
  const Answer kept = Kept().front();
  EXPECT_EQ(kept.drill, DrillKind::kRecognition);
  EXPECT_EQ(kept.item, (Item{u"ser", kPreterite, kYo}));
  EXPECT_EQ(kept.typed, u"ser — " + tense + u" — yo");
  EXPECT_EQ(kept.expected, u"fui");
  EXPECT_EQ(kept.classLogin, "lea");  // sent under the pupil's name only
  EXPECT_NE(round.Answers().front().note.find(u"• ir —"), std::u16string::npos);
}

TEST_F(RecognitionRoundTest, GivingUpShowsTheReadingsAndKeepsAMiss) {
  random.Draw(kPersonCount, Number(kYo));
  Start(OnVerb(u"ser", kPreterite));
  round.GiveUp();
  EXPECT_TRUE(view.messages.front().starts_with(u"Faux.\n« fui » se lit :")) << EncodeUtf8(view.messages.front());
  const Answer& kept = round.Answers().front().answer;
  EXPECT_FALSE(kept.right);
  EXPECT_EQ(kept.kind, MistakeKind::kOther);
  EXPECT_EQ(kept.typed, u"");
}

// "Refaire mes erreurs" shows again the forms missed, as forms to recognise.
TEST_F(RecognitionRoundTest, MissedFormsAreShownAgain) {
  random.Draw(kPersonCount, Number(kYo)).Draw(kPersonCount, Number(kNosotros));
  PracticeChoices choices = OnVerb(u"ser", kPreterite);
  choices.questionCount = 2;
  Start(choices);
  Say(u"ser", kPreterite, kYo);
  round.GiveUp();
  ASSERT_TRUE(round.ChooseMisses());
  round.StartTest();
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), u"fuimos");
  EXPECT_EQ(view.Label(QuizLabel::kQuestionCounter), text::QuestionCounterText(1, 1));
  Say(u"ser", kPreterite, kNosotros);
  EXPECT_TRUE(round.Answers().back().answer.right);
  EXPECT_EQ(round.Answers().back().answer.drill, DrillKind::kRecognition);
  EXPECT_FALSE(round.ChooseMisses());
}

TEST_F(RecognitionRoundTest, AnIncompleteAnswerIsRefusedAndNotKept) {
  random.Draw(kPersonCount, Number(kYo));
  Start(OnVerb(u"ser", kPreterite));
  const RecognitionInput incomplete[] = {{u" ", 0, 0}, {u"ser", -1, 0}, {u"ser", 0, -1}};
  for (const RecognitionInput& input : incomplete) {
    view.input = input;
    round.Submit();
  }
  EXPECT_EQ(view.messages, std::vector<std::u16string>(3, std::u16string(text::kRecognitionIncomplete)));
  EXPECT_TRUE(Kept().empty());
}

// The vos form is read as vos, the cell it was drawn from, even where the
// readings have nothing for it; the lists name the variety's persons.
TEST_F(RecognitionRoundTest, VosFormIsReadInTheCellItWasDrawnFrom) {
  random.Draw(5, 1);  // the Río de la Plata's second person: vos
  Start(OnVerb(u"tener", kPresentIndicative, Variety::kRiverPlate));
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), u"tenés");
  EXPECT_EQ(view.persons[1], u"vos");
  Say(u"tener", kPresentIndicative, kTu);
  EXPECT_TRUE(round.Answers().back().answer.right);
  EXPECT_NE(view.messages.front().find(u"• tener — Présent de l'indicatif — vos"), std::u16string::npos)
      << EncodeUtf8(view.messages.front());
}

// A participle has no person: the list offers "—", and only it is right.
TEST_F(RecognitionRoundTest, FormWithoutPersonIsAnsweredWithTheDash) {
  random.Draw(kPersonCount, 0).Draw(kPersonCount, 0);
  readings.readings[u"hablado"] = {{u"hablar", {kParticiple, std::nullopt}}};
  PracticeChoices choices = OnVerb(u"hablar", kParticiple);
  choices.questionCount = 2;
  Start(choices);
  EXPECT_EQ(view.persons.back(), text::kNoPersonChoice);
  Say(u"hablar", kParticiple, kYo);
  Say(u"hablar", kParticiple, std::nullopt);
  EXPECT_FALSE(round.Answers()[0].answer.right);
  EXPECT_TRUE(round.Answers()[1].answer.right);
  EXPECT_EQ(view.lastEnd, TestEnd::kFinished);
}

TEST_F(RecognitionRoundTest, CannotStartUntilTheReadingsAreThere) {
  readings.state = SourceState::kLoading;
  EXPECT_FALSE(round.Choose(OnVerb(u"ser", kPreterite)));
  readings.state = SourceState::kUnavailable;
  readings.problem = u"index absent";
  EXPECT_FALSE(round.Choose(OnVerb(u"ser", kPreterite)));
  EXPECT_EQ(view.messages, (std::vector<std::u16string>{std::u16string(text::kRecognitionLoading),
                                                        text::RecognitionUnavailableText(u"index absent")}));
}

// Recognising a form is not producing it: the answer is kept, but no item's
// review state moves, nor is one made for an item never practised.
TEST_F(RecognitionRoundTest, AnswersLeaveTheReviewScheduleAlone) {
  Answer written{clock.Now(), 1, {u"ser", kPreterite, kYo}, u"fui", u"fui", true, MistakeKind::kExact};
  ASSERT_TRUE(RecordAnswer(history, written));
  const std::optional<ReviewState> before = history.Schedule(written.item);
  random.Draw(kPersonCount, Number(kYo)).Draw(kPersonCount, Number(kTu));
  PracticeChoices choices = OnVerb(u"ser", kPreterite);
  choices.questionCount = 2;
  clock.now += std::chrono::hours(48);
  Start(choices);
  Say(u"ser", kPreterite, kYo);
  round.GiveUp();
  EXPECT_EQ(Kept().size(), 3u);
  ASSERT_TRUE(history.Schedule(written.item));
  EXPECT_EQ(history.Schedule(written.item)->due, before->due);
  EXPECT_FALSE(history.Schedule({u"ser", kPreterite, kTu}));
  EXPECT_FALSE(ProducesForms(DrillKind::kRecognition));
  EXPECT_TRUE(ProducesForms(DrillKind::kDictation));
}

}  // namespace
}  // namespace palomir::drill
