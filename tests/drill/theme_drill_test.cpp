#include <gtest/gtest.h>

#include <string>

#include "fake_french_forms.h"
#include "palomir/drill/question_cycle.h"
#include "palomir/drill/texts.h"
#include "palomir/vocabulary.h"
#include "question_cycle_fixture.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;
using testing::FakeFrenchForms;
using testing::InTense;
using testing::QuestionCycleTest;

constexpr std::u16string_view kPreteriteLine = u"Le passé composé traduit aussi le pretérito indefinido.";

// "Thème" on tener in the pretérito perfecto: one draw of a person a question.
PracticeChoices ThemeOnTener(Tense tense = kPresentPerfect) {
  PracticeChoices choices = InTense(tense);
  choices.verbs = VerbSet::kOwnList;
  choices.ownList = u"tener";
  choices.drill = DrillKind::kTheme;
  return choices;
}

class ThemeDrillTest : public QuestionCycleTest {
 protected:
  ThemeDrillTest() {
    cycle.SetFrenchForms(french);
    french.forms[{u"tener", kPresentPerfect, kYo}] = {u"j'ai eu (avoir)", {}};
    french.forms[{u"tener", kPresentPerfect, kNosotros}] = {u"nous avons eu (avoir)", {}};
    french.neighbours[{kPresentPerfect, kPreterite}] = std::u16string(kPreteriteLine);
  }
  FakeFrenchForms french;
};

TEST_F(ThemeDrillTest, QuestionIsTheFrenchFormAndTheSpanishVerb) {
  random.Draw(kPersonCount, Number(kYo)).Draw(kPersonCount, Number(kNosotros));
  Start(ThemeOnTener());
  EXPECT_EQ(view.Label(QuizLabel::kTenseName), u"Thème : écris la forme espagnole");
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), u"« j'ai eu (avoir) »\nen espagnol, avec « tener »");
  EXPECT_EQ(view.Label(QuizLabel::kPronounNote), u"");
  Answer(u"he tenido");
  EXPECT_EQ(view.messages.back(), text::kRightAnswer);
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), u"« nous avons eu (avoir) »\nen espagnol, avec « tener »");
  ASSERT_EQ(cycle.Answers().size(), 1u);
  EXPECT_EQ(cycle.Answers()[0].answer.drill, DrillKind::kTheme);
}

// The passé composé says both "he tenido" and "tuve": the second is wrong
// here, and the verdict says why it was tempting; a tense French keeps apart
// gets the usual diagnosis alone.
TEST_F(ThemeDrillTest, AnswerInATenseFrenchSaysTheSameWayIsToldSo) {
  random.Draw(kPersonCount, Number(kYo)).Draw(kPersonCount, Number(kNosotros)).Draw(kPersonCount, Number(kTu));
  Start(ThemeOnTener());
  Answer(u"tuve ");
  const std::u16string& told = view.messages.back();
  EXPECT_TRUE(told.starts_with(u"Faux ! La bonne réponse était : he tenido")) << EncodeUtf8(told);
  EXPECT_NE(told.find(u"\n« tuve » : Pretérito"), std::u16string::npos) << EncodeUtf8(told);
  EXPECT_NE(told.find(kPreteriteLine), std::u16string::npos);
  EXPECT_FALSE(cycle.Answers().back().answer.right);

  Answer(u"tengo");
  EXPECT_EQ(view.messages.back().find(u"que le français dit de même"), std::u16string::npos);
}

// Where French has no form (here the table's), the question is the test's,
// in Spanish, and the note says why.
TEST_F(ThemeDrillTest, CellWithoutFrenchIsAskedInSpanishWithWhy) {
  random.Draw(kPersonCount, Number(kTu));
  Start(ThemeOnTener());
  EXPECT_EQ(view.Label(QuizLabel::kPrompt), text::PromptText(u"tener", kTu, kPresentPerfect));
  EXPECT_EQ(view.Label(QuizLabel::kPronounNote), u"pas de forme française");
}

struct StartCase {
  const char* name;
  SourceState state;
  bool withForms;
  std::u16string_view message;
};

class ThemeStartTest : public ThemeDrillTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ThemeStartTest, ThemeStartsOnlyWithItsFrench) {
  french.state = GetParam().state;
  french.problem = u"traductions françaises introuvables (/usr/share/x.bin) : installe le paquet apertium-fr-es";
  QuestionCycle alone{view, random, history, history, clock};
  QuestionCycle& tried = GetParam().withForms ? cycle : alone;
  EXPECT_FALSE(tried.Choose(ThemeOnTener()));
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    States, ThemeStartTest,
    ::testing::Values(StartCase{"Loading", SourceState::kLoading, true, text::kThemeLoading},
                      StartCase{
                          "Unavailable", SourceState::kUnavailable, true,
                          u"Le thème ne peut pas commencer : traductions françaises introuvables (/usr/share/x.bin) : "
                          u"installe le paquet apertium-fr-es"},
                      StartCase{"NoSource", SourceState::kReady, false,
                                u"Le thème ne peut pas commencer : aucune source de formes françaises"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace palomir::drill
