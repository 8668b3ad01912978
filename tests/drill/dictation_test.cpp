// The voice in the question cycle: the dictation drill, and the right form
// read after each verdict.
#include <gtest/gtest.h>

#include <string>

#include "fake_form_speaker.h"
#include "palomir/drill/accent_match.h"
#include "palomir/drill/texts.h"
#include "palomir/text.h"
#include "printable.h"
#include "question_cycle_fixture.h"

namespace palomir::drill {
namespace {

using testing::FakeFormSpeaker;
using testing::Printable;
using testing::QuestionCycleTest;

constexpr std::u16string_view kNoSound = text::kSpeechStateTips[3];

// "hablar" in the conditional: every person carries a written accent.
PracticeChoices Dictation(DrillKind kind = DrillKind::kDictation) {
  PracticeChoices choices;
  choices.tense = Tense::kConditional;
  choices.verbs = VerbSet::kOwnList;
  choices.ownList = u"hablar";
  choices.drill = kind;
  choices.variety = Variety::kLatinAmerica;
  choices.slowSpeech = true;
  return choices;
}

class SpokenCycle : public QuestionCycleTest {
 protected:
  SpokenCycle() { cycle.SetSpeaker(&speaker); }
  // A test of hablar asked yo first, then tú (the persons of Latin America).
  void Begin(const PracticeChoices& choices) {
    random.Draw(5, 0).Draw(5, 1);
    Start(choices);
  }
  bool MessageHas(std::u16string_view line) const {
    return !view.messages.empty() && view.messages.back().find(line) != std::u16string::npos;
  }
  FakeFormSpeaker speaker;
};

TEST_F(SpokenCycle, ADictationSaysTheFormWithoutShowingItAndKeepsTheAnswerAsDictation) {
  Begin(Dictation());
  const QuizState question = cycle.State();
  ASSERT_EQ(speaker.said.size(), 1u);
  EXPECT_EQ(Printable(speaker.LastSaid()), Printable(question.expectedAnswer));
  EXPECT_EQ(speaker.said.back().voicing, (Voicing{Variety::kLatinAmerica, true}));
  EXPECT_EQ(Printable(view.Label(QuizLabel::kPrompt)), Printable(text::kDictationPrompt));
  EXPECT_EQ(view.Label(QuizLabel::kTenseName), u"");

  cycle.SayQuestion();  // "Réécouter"
  EXPECT_EQ(speaker.said.size(), 2u);
  Answer(question.expectedAnswer);
  EXPECT_TRUE(MessageHas(
      text::DictatedFormText(question.expectedAnswer, u"hablar", question.currentPerson, Tense::kConditional)));
  ASSERT_EQ(history.TestAnswers(cycle.Answers().front().answer.test).size(), 1u);
  EXPECT_EQ(history.TestAnswers(cycle.Answers().front().answer.test).front().drill, DrillKind::kDictation);
  EXPECT_TRUE(cycle.Answers().front().answer.right);
}

TEST_F(SpokenCycle, ADictationSaysWhenTheWrittenAccentOfTheStressedSyllableWasLeftOut) {
  struct Case {
    const char* name;
    bool dropAccent;
    AccentCheck accents;
    bool said;
  };
  for (const Case& c : {Case{"accent dropped, strict", true, AccentCheck::kStrict, true},
                        Case{"accent dropped, lenient", true, AccentCheck::kLenient, true},
                        Case{"right as heard", false, AccentCheck::kStrict, false}}) {
    SCOPED_TRACE(c.name);
    PracticeChoices choices = Dictation();
    choices.accents = c.accents;
    Begin(choices);
    const std::u16string form = cycle.State().expectedAnswer;
    Answer(c.dropAccent ? WithoutAccents(form) : form);
    EXPECT_EQ(MessageHas(text::ForgottenAccentText(form, u'í')), c.said);
  }
}

TEST_F(SpokenCycle, WithoutSoundADictationSaysWhyAndAnyOtherDrillGoesOn) {
  speaker.GoSilent(std::u16string(kNoSound));
  EXPECT_FALSE(cycle.Choose(Dictation()));
  ASSERT_FALSE(view.messages.empty());
  EXPECT_EQ(Printable(view.messages.back()), Printable(text::DictationCannotRunText(kNoSound)));

  PracticeChoices test = Dictation(DrillKind::kTest);
  test.readAnswer = true;
  Begin(test);
  Answer(cycle.State().expectedAnswer);
  cycle.SayAnswer();
  EXPECT_TRUE(speaker.said.empty());
  EXPECT_EQ(cycle.Answers().size(), 1u);
  EXPECT_EQ(cycle.State().questionNumber, 2);
}

TEST_F(SpokenCycle, TheRightFormIsReadAfterTheVerdictWhenAskedOrOnDemand) {
  for (bool readAnswer : {false, true}) {
    SCOPED_TRACE(readAnswer);
    speaker.said.clear();
    PracticeChoices choices = Dictation(DrillKind::kTest);
    choices.tense = Tense::kImperfectSubjunctive;  // two forms shown, both said
    choices.readAnswer = readAnswer;
    Begin(choices);
    const std::u16string expected = cycle.State().expectedAnswer;
    Answer(u"hablo");
    EXPECT_EQ(speaker.said.size(), readAnswer ? 1u : 0u);
    cycle.SayAnswer();
    EXPECT_EQ(Printable(speaker.LastSaid()), Printable(expected));
  }
}

}  // namespace
}  // namespace palomir::drill
