// The negative imperative as the drill asks and judges it: "no" typed with the
// form, and the mistakes learners make with it told as such.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "palomir/drill/tense_list.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/variety.h"
#include "palomir/drill/verdict.h"
#include "palomir/text.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

struct NegativeCase {
  Variety variety;
  std::u16string_view verb;
  Person person;
  std::u16string_view typed;
  MistakeKind kind;
  std::u16string_view line;  // a line of the verdict; empty: none looked for
};

void PrintTo(const NegativeCase& c, std::ostream* os) {
  *os << VarietyKey(c.variety) << ' ' << EncodeUtf8(c.verb) << ' ' << Number(c.person) << " \"" << EncodeUtf8(c.typed)
      << '"';
}

class NegativeImperativeVerdict : public ::testing::TestWithParam<NegativeCase> {};

TEST_P(NegativeImperativeVerdict, SaysWhatTheAnswerIs) {
  const NegativeCase& c = GetParam();
  Question question{c.verb, kNegativeImperative, c.person, {}, c.variety};
  ConjugateIn(c.verb, c.variety, c.person, kNegativeImperative, question.expected);
  const Verdict verdict = JudgeAnswer(c.typed, question, AccentCheck::kStrict);
  EXPECT_EQ(verdict.mistake, c.kind) << EncodeUtf8(VerdictText(verdict));
  if (!c.line.empty())
    EXPECT_NE(std::ranges::find(verdict.lines, c.line), verdict.lines.end()) << EncodeUtf8(VerdictText(verdict));
}

constexpr Variety kSpain = Variety::kSpain;
constexpr Variety kRiverPlate = Variety::kRiverPlate;

INSTANTIATE_TEST_SUITE_P(
    RightAnswers, NegativeImperativeVerdict,
    ::testing::Values(NegativeCase{kSpain, u"tener", kTu, u"no tengas", MistakeKind::kExact, {}},
                      NegativeCase{kSpain, u"irse", kVosotros, u"No os vayáis", MistakeKind::kExact, {}},
                      NegativeCase{kSpain, u"lavarse", kTu, u"no te laves", MistakeKind::kExact, {}},
                      NegativeCase{kRiverPlate, u"tener", kTu, u"no tengas", MistakeKind::kExact, {}},
                      NegativeCase{kRiverPlate, u"tener", kTu, u"no tengás", MistakeKind::kExact, {}},
                      NegativeCase{Variety::kLatinAmerica, u"tener", kEllos, u"no tengan", MistakeKind::kExact, {}}));

INSTANTIATE_TEST_SUITE_P(
    Mistakes, NegativeImperativeVerdict,
    ::testing::Values(
        // The affirmative form after "no", or alone.
        NegativeCase{kSpain, u"tener", kTu, u"no ten", MistakeKind::kTense,
                     u"À l'impératif négatif, on emploie le subjonctif : « no tengas »."},
        NegativeCase{kSpain, u"ir", kVosotros, u"no id", MistakeKind::kTense,
                     u"À l'impératif négatif, on emploie le subjonctif : « no vayáis »."},
        NegativeCase{kSpain, u"hablar", kTu, u"habla", MistakeKind::kTense,
                     u"À l'impératif négatif, on emploie le subjonctif : « no hables »."},
        NegativeCase{kRiverPlate, u"tener", kTu, u"no tené", MistakeKind::kTense,
                     u"À l'impératif négatif, on emploie le subjonctif : « no tengas ou no tengás »."},
        NegativeCase{kSpain, u"lavarse", kTu, u"no lávate", MistakeKind::kTense,
                     u"À l'impératif négatif, on emploie le subjonctif, et le pronom se place entre no et le verbe : "
                     u"« no te laves »."},
        NegativeCase{kSpain, u"lavarse", kVosotros, u"no lavaos", MistakeKind::kTense, {}},
        // "no" left out.
        NegativeCase{kSpain, u"tener", kTu, u"tengas", MistakeKind::kTense,
                     u"À l'impératif négatif, no se place devant le verbe : « no tengas »."},
        // The pronoun out of its place.
        NegativeCase{kSpain, u"lavarse", kTu, u"no laves te", MistakeKind::kReflexive,
                     u"À l'impératif négatif, le pronom se place entre no et le verbe : « no te laves »."},
        NegativeCase{kSpain, u"lavarse", kTu, u"no láveste", MistakeKind::kReflexive, {}},
        NegativeCase{kSpain, u"lavarse", kTu, u"te no laves", MistakeKind::kReflexive, {}},
        NegativeCase{kSpain, u"lavarse", kTu, u"no laves", MistakeKind::kReflexive, {}},
        // After a right "no", the form is judged as a subjunctive would be.
        NegativeCase{kSpain, u"tener", kTu, u"no tienes", MistakeKind::kTense,
                     u"C'est le présent de l'indicatif, 2e personne du singulier."},
        NegativeCase{kSpain, u"tener", kTu, u"no tenga", MistakeKind::kPerson, {}},
        NegativeCase{kSpain, u"tener", kTu, u"no tengo", MistakeKind::kTense, {}},
        NegativeCase{kSpain, u"pensar", kNosotros, u"no piensemos", MistakeKind::kStemChange, {}},
        // Another variety's form.
        NegativeCase{kSpain, u"tener", kTu, u"no tengás", MistakeKind::kPerson,
                     u"C'est la forme de vos, employée au Río de la Plata ; en Espagne : no tengas."},
        NegativeCase{Variety::kLatinAmerica, u"tener", kEllos, u"no tengáis", MistakeKind::kPerson,
                     u"C'est la forme de vosotros, employée en Espagne ; en Amérique latine, ustedes : no tengan."}));

TEST(NegativeImperativeQuestion, AsksForTheNegationAndNamesUstedes) {
  EXPECT_EQ(text::PromptText(u"tener", Variety::kLatinAmerica, kEllos, kNegativeImperative),
            u"Conjuga el verbo « tener »\nen la tercera persona del plural (ustedes)\ndel imperativo negativo.");
  EXPECT_EQ(text::PronounNoteText(u"tener", kTu, kNegativeImperative), u"Avec la négation : no …");
  EXPECT_EQ(text::PronounNoteText(u"lavarse", kNosotros, kNegativeImperative),
            u"Avec la négation et le pronom : no nos …");
}

// The list offers every tense the drill asks once, the negative imperative
// under the affirmative one, the compound tenses last.
TEST(NegativeImperativeQuestion, IsListedUnderTheAffirmativeImperative) {
  std::vector<Tense> listed(TenseListOrder().begin(), TenseListOrder().end());
  std::vector<Tense> learner(LearnerTenses().begin(), LearnerTenses().end());
  std::ranges::sort(listed);
  EXPECT_EQ(listed, learner);
  const auto imperative = std::ranges::find(TenseListOrder(), kImperative);
  ASSERT_NE(imperative, TenseListOrder().end());
  EXPECT_EQ(*(imperative + 1), kNegativeImperative);
  EXPECT_EQ(TenseListOrder().back(), kCompoundGerund);
}

}  // namespace
}  // namespace palomir::drill
