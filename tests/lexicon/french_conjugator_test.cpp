#include "palomir/lexicon/french_conjugator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "french_pair.h"
#include "palomir/lexicon/theme_prompt.h"
#include "palomir/lexicon/theme_tenses.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::lexicon {
namespace {

using testing::Conjugator;

struct FormCase {
  std::u16string_view infinitive;
  FrenchTense tense;
  int person;  // the engine's 0..5
  std::u16string_view form;
};

void PrintTo(const FormCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.infinitive) << ' ' << static_cast<int>(c.tense) << ' ' << c.person;
}

class FrenchForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(FrenchForm, IsTheTextbooks) {
  const FormCase& c = GetParam();
  EXPECT_EQ(EncodeUtf8(Conjugator().Conjugate(c.infinitive, c.tense, c.person).value_or(u"(none)")),
            EncodeUtf8(c.form));
}

using F = FrenchTense;
using enum Person;
using enum Tense;

INSTANTIATE_TEST_SUITE_P(
    SimpleTenses, FrenchForm,
    ::testing::Values(FormCase{u"avoir", F::kImperfect, 3, u"nous avions"}, FormCase{u"avoir", F::kPresent, 0, u"j'ai"},
                      FormCase{u"avoir", F::kFuture, 0, u"j'aurai"}, FormCase{u"penser", F::kPresent, 2, u"il pense"},
                      FormCase{u"penser", F::kPresent, 0, u"je pense"}, FormCase{u"aller", F::kPresent, 5, u"ils vont"},
                      FormCase{u"être", F::kSimplePast, 4, u"vous fûtes"},
                      FormCase{u"conduire", F::kConditional, 1, u"tu conduirais"},
                      FormCase{u"habiter", F::kPresent, 0, u"j'habite"},  // mute h
                      FormCase{u"hacher", F::kPresent, 0, u"je hache"},   // aspirated h
                      FormCase{u"écrire", F::kImperfect, 0, u"j'écrivais"}));

INSTANTIATE_TEST_SUITE_P(Subjunctive, FrenchForm,
                         ::testing::Values(FormCase{u"être", F::kPresentSubjunctive, 0, u"que je sois"},
                                           FormCase{u"avoir", F::kPresentSubjunctive, 2, u"qu'il ait"},
                                           FormCase{u"avoir", F::kPresentSubjunctive, 0, u"que j'aie"},
                                           FormCase{u"aller", F::kPresentSubjunctive, 5, u"qu'ils aillent"},
                                           FormCase{u"avoir", F::kPastSubjunctive, 0, u"que j'aie eu"},
                                           FormCase{u"aller", F::kPastSubjunctive, 3, u"que nous soyons allés"}));

INSTANTIATE_TEST_SUITE_P(
    Imperative, FrenchForm,
    ::testing::Values(FormCase{u"avoir", F::kImperative, 1, u"aie"}, FormCase{u"avoir", F::kImperative, 3, u"ayons"},
                      FormCase{u"avoir", F::kImperative, 4, u"ayez"},
                      FormCase{u"avoir", F::kImperative, 2, u"ayez"},  // usted: the vous of politeness
                      FormCase{u"avoir", F::kImperative, 0, u"(none)"},
                      FormCase{u"pouvoir", F::kImperative, 1, u"(none)"},  // pouvoir has none
                      FormCase{u"aller", F::kImperative, 1, u"va"}));

// Denied: ne before the verb (n' before a vowel sound), pas after it; a
// pronominal verb's pronoun stays in front.
INSTANTIATE_TEST_SUITE_P(
    NegativeImperative, FrenchForm,
    ::testing::Values(FormCase{u"avoir", F::kNegativeImperative, 1, u"n'aie pas"},
                      FormCase{u"avoir", F::kNegativeImperative, 3, u"n'ayons pas"},
                      FormCase{u"avoir", F::kNegativeImperative, 2, u"n'ayez pas"},  // usted
                      FormCase{u"penser", F::kNegativeImperative, 4, u"ne pensez pas"},
                      FormCase{u"hacher", F::kNegativeImperative, 1, u"ne hache pas"},  // aspirated h
                      FormCase{u"habiter", F::kNegativeImperative, 1, u"n'habite pas"},
                      FormCase{u"se laver", F::kNegativeImperative, 1, u"ne te lave pas"},
                      FormCase{u"se laver", F::kNegativeImperative, 3, u"ne nous lavons pas"},
                      FormCase{u"s'habiller", F::kNegativeImperative, 4, u"ne vous habillez pas"},
                      FormCase{u"s'habiller", F::kNegativeImperative, 1, u"ne t'habille pas"},
                      FormCase{u"avoir l'habitude de", F::kNegativeImperative, 1, u"n'aie pas l'habitude de"},
                      FormCase{u"avoir", F::kNegativeImperative, 0, u"(none)"},
                      FormCase{u"pouvoir", F::kNegativeImperative, 1, u"(none)"},
                      FormCase{u"pleuvoir", F::kNegativeImperative, 1, u"(none)"}));

// The auxiliary, and the participle's agreement: with être, masculine and
// plural after nous, vous, ils; with avoir, invariable.
INSTANTIATE_TEST_SUITE_P(CompoundTenses, FrenchForm,
                         ::testing::Values(FormCase{u"avoir", F::kCompoundPast, 1, u"tu as eu"},
                                           FormCase{u"avoir", F::kCompoundPast, 3, u"nous avons eu"},
                                           FormCase{u"être", F::kCompoundPast, 0, u"j'ai été"},
                                           FormCase{u"aller", F::kCompoundPast, 0, u"je suis allé"},
                                           FormCase{u"aller", F::kCompoundPast, 3, u"nous sommes allés"},
                                           FormCase{u"arriver", F::kPluperfect, 0, u"j'étais arrivé"},
                                           FormCase{u"naître", F::kPastAnterior, 2, u"il fut né"},
                                           FormCase{u"venir", F::kFuturePerfect, 4, u"vous serez venus"},
                                           FormCase{u"penser", F::kConditionalPerfect, 5, u"ils auraient pensé"},
                                           FormCase{u"passer", F::kCompoundPast, 0, u"j'ai passé"},
                                           FormCase{u"avoir", F::kPastInfinitive, 0, u"avoir eu"},
                                           FormCase{u"partir", F::kPastInfinitive, 3, u"être parti"}));

INSTANTIATE_TEST_SUITE_P(NonPersonal, FrenchForm,
                         ::testing::Values(FormCase{u"avoir", F::kGerund, 0, u"en ayant"},
                                           FormCase{u"avoir", F::kPastParticiple, 4, u"eu"},
                                           FormCase{u"aller", F::kCompoundGerund, 0, u"en étant allé"}));

INSTANTIATE_TEST_SUITE_P(PronominalVerbs, FrenchForm,
                         ::testing::Values(FormCase{u"se laver", F::kPresent, 0, u"je me lave"},
                                           FormCase{u"s'habiller", F::kPresent, 0, u"je m'habille"},
                                           FormCase{u"s'habiller", F::kPresent, 2, u"il s'habille"},
                                           FormCase{u"se laver", F::kCompoundPast, 0, u"je me suis lavé"},
                                           FormCase{u"se laver", F::kCompoundPast, 3, u"nous nous sommes lavés"},
                                           FormCase{u"se laver", F::kPresentSubjunctive, 2, u"qu'il se lave"},
                                           FormCase{u"se laver", F::kImperative, 1, u"lave-toi"},
                                           FormCase{u"se laver", F::kImperative, 3, u"lavons-nous"},
                                           FormCase{u"s'habiller", F::kGerund, 0, u"en s'habillant"},
                                           FormCase{u"se laver", F::kPastInfinitive, 0, u"s'être lavé"},
                                           FormCase{u"se hâter", F::kPresent, 0, u"je me hâte"}));

// A locution conjugates its first word; the rest follows unchanged.
INSTANTIATE_TEST_SUITE_P(
    Locutions, FrenchForm,
    ::testing::Values(FormCase{u"avoir l'habitude de", F::kPresent, 0, u"j'ai l'habitude de"},
                      FormCase{u"avoir besoin de", F::kCompoundPast, 3, u"nous avons eu besoin de"},
                      FormCase{u"faire le portrait de", F::kImperative, 1, u"fais le portrait de"}));

// Impersonal verbs have their third person singular only; the generator's
// slips and the verbs it does not know give nothing.
INSTANTIATE_TEST_SUITE_P(
    NoForm, FrenchForm,
    ::testing::Values(FormCase{u"pleuvoir", F::kPresent, 2, u"il pleut"},
                      FormCase{u"pleuvoir", F::kPresent, 0, u"(none)"},
                      FormCase{u"pleuvoir", F::kCompoundPast, 2, u"il a plu"},
                      FormCase{u"traduire", F::kSimplePast, 2, u"(none)"},      // the generator says "il traduit"
                      FormCase{u"nettoyer", F::kFuture, 0, u"(none)"},          // "nettoyerai"
                      FormCase{u"promouvoir", F::kCompoundPast, 0, u"(none)"},  // "promû"
                      FormCase{u"appuyer", F::kPresent, 0, u"(none)"},          // not in the generator
                      FormCase{u"blablater", F::kPresent, 0, u"(none)"},
                      FormCase{u"avoir<vblex>", F::kPresent, 0, u"(none)"},
                      FormCase{u"avoir", F::kPresent, 6, u"(none)"}, FormCase{u"", F::kPresent, 0, u"(none)"}));

TEST(FrenchTenses, EveryLearnerTenseHasOneOrIsNamedInSpanish) {
  for (Tense tense :
       {kImperfectSubjunctive, kFutureSubjunctive, kPluperfectSubjunctive, kFuturePerfectSubjunctive, kInfinitive})
    EXPECT_EQ(FrenchTenseFor(tense), std::nullopt) << Number(tense);
  EXPECT_EQ(FrenchTenseFor(kPresentIndicative), F::kPresent);
  EXPECT_EQ(FrenchTenseFor(kPreterite), F::kSimplePast);
  EXPECT_EQ(FrenchTenseFor(kPresentPerfect), F::kCompoundPast);
  EXPECT_EQ(FrenchTenseFor(kPastAnterior), F::kPastAnterior);
  EXPECT_EQ(FrenchTenseFor(kPresentPerfectSubjunctive), F::kPastSubjunctive);
  std::size_t withFrench = 0;
  for (Tense tense : LearnerTenses()) withFrench += FrenchTenseFor(tense).has_value();
  EXPECT_EQ(FrenchTenseFor(kNegativeImperative), F::kNegativeImperative);
  EXPECT_EQ(withFrench, LearnerTenses().size() - 4);
}

TEST(NeighbourTenses, PairTwoTensesOneFrenchTenseStandsFor) {
  ASSERT_FALSE(NeighbourTenseTable().empty());
  for (const NeighbourTenses& pair : NeighbourTenseTable()) {
    EXPECT_TRUE(FrenchTenseFor(pair.asked).has_value()) << Number(pair.asked);
    EXPECT_NE(pair.asked, pair.answered);
    EXPECT_FALSE(pair.explanation.empty());
  }
  EXPECT_NE(NeighbourTenseExplanation(kPresentPerfect, kPreterite), std::nullopt);
  EXPECT_NE(NeighbourTenseExplanation(kImperfectIndicative, kImperfectSubjunctive), std::nullopt);
  EXPECT_EQ(NeighbourTenseExplanation(kPreterite, kPresentPerfect), std::nullopt);  // passé simple is indefinido only
  EXPECT_EQ(NeighbourTenseExplanation(kPresentIndicative, kFuture), std::nullopt);
}

TEST(ThemePrompt, GivesTheFrenchOrWhyThereIsNone) {
  const ThemePrompt imperfect = ThemePromptFor(Conjugator(), u"avoir", kImperfectIndicative, kNosotros);
  EXPECT_EQ(imperfect.gap, ThemePrompt::Gap::kNone);
  EXPECT_EQ(imperfect.french, u"nous avions");
  EXPECT_FALSE(imperfect.politeYou);

  const ThemePrompt usted = ThemePromptFor(Conjugator(), u"avoir", kImperative, kEl);
  EXPECT_EQ(usted.french, u"ayez");
  EXPECT_TRUE(usted.politeYou);
  EXPECT_FALSE(ThemePromptFor(Conjugator(), u"avoir", kImperative, kVosotros).politeYou);  // vosotros
  EXPECT_TRUE(ThemePromptFor(Conjugator(), u"avoir", kNegativeImperative, kEllos).politeYou);

  const ThemePrompt subjunctive = ThemePromptFor(Conjugator(), u"avoir", kImperfectSubjunctive, kYo);
  EXPECT_EQ(subjunctive.gap, ThemePrompt::Gap::kNoFrenchTense);
  EXPECT_TRUE(subjunctive.french.empty());

  EXPECT_EQ(ThemePromptFor(Conjugator(), u"pouvoir", kImperative, kTu).gap, ThemePrompt::Gap::kNoFrenchForm);
  EXPECT_EQ(ThemePromptFor(Conjugator(), u"avoir", kImperative, kYo).gap, ThemePrompt::Gap::kNoFrenchForm);
}

}  // namespace
}  // namespace palomir::lexicon
