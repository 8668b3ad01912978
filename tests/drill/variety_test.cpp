#include "palomir/drill/variety.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "palomir/drill/practice_choices.h"
#include "palomir/drill/practice_set.h"
#include "palomir/drill/question_draw.h"
#include "palomir/drill/seeded_random.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/verdict.h"
#include "palomir/text.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

TEST(Variety, KeysReadBackAndUnknownOnesAreRefused) {
  for (Variety variety : AllVarieties()) EXPECT_EQ(VarietyKeyed(VarietyKey(variety)), variety);
  EXPECT_EQ(VarietyKeyed("mexico"), std::nullopt);
}

TEST(Variety, ChoosesThePersonsItSays) {
  PracticeChoices choices;
  EXPECT_EQ(ChosenPersons(choices), (std::vector<Person>{kYo, kTu, kEl, kNosotros, kVosotros, kEllos}));
  choices.variety = Variety::kLatinAmerica;
  EXPECT_EQ(ChosenPersons(choices), (std::vector<Person>{kYo, kTu, kEl, kNosotros, kEllos}));
  choices.variety = Variety::kRiverPlate;
  EXPECT_EQ(ChosenPersons(choices), (std::vector<Person>{kYo, kTu, kEl, kNosotros, kEllos}));
}

TEST(Variety, PromptNamesThePersonAsTheVarietyDoes) {
  EXPECT_EQ(text::PromptText(u"tener", Variety::kRiverPlate, kTu, kPresentIndicative),
            u"Conjuga el verbo « tener »\nen la segunda persona del singular (vos).");
  EXPECT_EQ(text::PromptText(u"tener", Variety::kLatinAmerica, kEllos, kPresentIndicative),
            u"Conjuga el verbo « tener »\nen la tercera persona del plural (ellos, ustedes).");
  EXPECT_EQ(text::PromptText(u"tener", Variety::kLatinAmerica, kTu, kPresentIndicative),
            text::PromptText(u"tener", kTu, kPresentIndicative));
  EXPECT_EQ(text::PromptText(u"tener", Variety::kRiverPlate, kEllos, kImperative),
            text::PromptText(u"tener", kEllos, kImperative));
}

TEST(Variety, DrawsTheVarietysFormsAndNoVosotros) {
  PracticeChoices choices;
  choices.variety = Variety::kRiverPlate;
  choices.verbs = VerbSet::kOwnList;
  choices.ownList = u"tener";
  const PracticeSet set = MakePracticeSet(choices);
  SeededRandom random(7);
  for (int i = 0; i < 60; ++i) {
    const Question question = DrawQuestion(set, random);
    EXPECT_NE(question.person, kVosotros);
    EXPECT_EQ(question.variety, Variety::kRiverPlate);
    if (question.person == kTu) {
      EXPECT_EQ(question.expected, u"tenés");
    }
  }
}

struct JudgedCase {
  Variety variety;
  std::u16string_view verb;
  Person person;
  Tense tense;
  std::u16string_view typed;
  MistakeKind kind;
  std::u16string_view line;  // a line of the verdict; empty: none looked for
};

void PrintTo(const JudgedCase& c, std::ostream* os) {
  *os << VarietyKey(c.variety) << ' ' << EncodeUtf8(c.verb) << ' ' << EncodeUtf8(c.typed);
}

class JudgedInAVariety : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(JudgedInAVariety, SaysWhatTheFormIs) {
  const JudgedCase& c = GetParam();
  Question question{c.verb, c.tense, c.person, {}, c.variety};
  ConjugateIn(c.verb, c.variety, c.person, c.tense, question.expected);
  const Verdict verdict = JudgeAnswer(c.typed, question, AccentCheck::kStrict);
  EXPECT_EQ(verdict.mistake, c.kind);
  if (!c.line.empty()) {
    EXPECT_NE(std::ranges::find(verdict.lines, c.line), verdict.lines.end()) << EncodeUtf8(VerdictText(verdict));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, JudgedInAVariety,
    ::testing::Values(
        JudgedCase{Variety::kRiverPlate, u"tener", kTu, kPresentIndicative, u"tenés", MistakeKind::kExact, {}},
        JudgedCase{Variety::kRiverPlate, u"tener", kTu, kImperative, u"tené", MistakeKind::kExact, {}},
        JudgedCase{Variety::kRiverPlate, u"tener", kTu, kPresentSubjunctive, u"tengas", MistakeKind::kExact, {}},
        JudgedCase{Variety::kRiverPlate, u"tener", kTu, kPresentSubjunctive, u"tengás", MistakeKind::kExact, {}},
        JudgedCase{Variety::kRiverPlate, u"hablar", kTu, kPreterite, u"hablastes", MistakeKind::kOther, {}},
        JudgedCase{Variety::kSpain, u"tener", kTu, kPresentIndicative, u"tenés", MistakeKind::kPerson,
                   u"C'est la forme de vos, employée au Río de la Plata ; en Espagne : tienes."},
        JudgedCase{Variety::kSpain, u"venir", kTu, kImperative, u"vení", MistakeKind::kPerson,
                   u"C'est la forme de vos, employée au Río de la Plata ; en Espagne : ven."},
        // vivís is vos's and vosotros's: in Spain, the vosotros slip.
        JudgedCase{Variety::kSpain, u"vivir", kTu, kPresentIndicative, u"vivís", MistakeKind::kPerson,
                   u"C'est la forme de la 2e personne du pluriel (vosotros), pas de la 2e personne du singulier (tú)."},
        JudgedCase{Variety::kLatinAmerica, u"vivir", kTu, kPresentIndicative, u"vivís", MistakeKind::kPerson,
                   u"C'est la forme de vos, employée au Río de la Plata ; avec tú : vives."},
        JudgedCase{Variety::kLatinAmerica, u"tener", kTu, kPresentIndicative, u"tenés", MistakeKind::kPerson,
                   u"C'est la forme de vos, employée au Río de la Plata ; avec tú : tienes."},
        JudgedCase{Variety::kLatinAmerica, u"tener", kEllos, kPresentIndicative, u"tenéis", MistakeKind::kPerson,
                   u"C'est la forme de vosotros, employée en Espagne ; en Amérique latine, ustedes : tienen."},
        JudgedCase{Variety::kRiverPlate, u"tener", kTu, kPresentIndicative, u"tienes", MistakeKind::kPerson,
                   u"C'est la forme de tú ; avec vos : tenés."},
        JudgedCase{Variety::kRiverPlate, u"tener", kTu, kPresentIndicative, u"tenes", MistakeKind::kAccent, {}},
        // vos's imperative is regular: "tiene" is only the present, no irregular imperative of tener.
        JudgedCase{Variety::kRiverPlate, u"tener", kTu, kImperative, u"tiene", MistakeKind::kTense,
                   u"C'est le présent de l'indicatif, 3e personne du singulier."},
        // The vosotros form is no slip in Spain: another person.
        JudgedCase{Variety::kSpain, u"tener", kEllos, kPresentIndicative, u"tenéis", MistakeKind::kPerson, {}}));

TEST(Variety, WrongAnswerNamesVos) {
  Question question{u"tener", kPresentIndicative, kTu, u"tenés", Variety::kRiverPlate};
  const Verdict verdict = JudgeAnswer(u"tengo", question, AccentCheck::kStrict);
  EXPECT_EQ(verdict.lines.front(), u"Faux ! La bonne réponse était : tenés (tener, vos)");
}

}  // namespace
}  // namespace palomir::drill
