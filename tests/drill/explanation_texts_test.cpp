#include "palomir/drill/explanation_texts.h"

#include <gtest/gtest.h>

#include <ostream>

#include "palomir/steps.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill::text {
namespace {

using enum Person;
using enum Tense;

struct ExplanationCase {
  std::u16string_view verb;
  Tense tense;
  Person person;
  std::u16string_view firstLine;  // the most telling rule
};

void PrintTo(const ExplanationCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " tense " << Number(c.tense) << " person " << Number(c.person);
}

class RuleLinesTest : public ::testing::TestWithParam<ExplanationCase> {};

TEST_P(RuleLinesTest, TellTheRuleThatMadeTheForm) {
  const auto lines = RuleLines(VerbConjugator(GetParam().verb), GetParam().person, GetParam().tense);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(EncodeUtf8(lines.front()), EncodeUtf8(GetParam().firstLine));
}

// A dozen verbs of different models, in the tenses where their rules show.
INSTANTIATE_TEST_SUITE_P(
    Models, RuleLinesTest,
    ::testing::Values(
        ExplanationCase{
            u"pensar", kPresentIndicative, kYo,
            u"Sous l'accent, le e du radical devient ie : pienso, piensas, piensa, piensan ; pas à nosotros "
            u"ni vosotros."},
        ExplanationCase{
            u"contar", kPresentSubjunctive, kEl,
            u"Sous l'accent, le o du radical devient ue : cuente, cuentes, cuente, cuenten ; pas à nosotros "
            u"ni vosotros."},
        ExplanationCase{u"pedir", kPreterite, kEl,
                        u"Le e du radical devient i quand la syllabe suivante n'a pas un i pour seule voyelle : "
                        u"pidió, pidieron ; il reste e sinon (pedimos, pedí, pedía)."},
        ExplanationCase{u"tener", kPresentIndicative, kYo,
                        u"À la 1re personne du présent, un g s'ajoute au radical : tengo."},
        ExplanationCase{u"conocer", kPresentIndicative, kYo, u"Devant -o et -a, le c du radical devient zc : conozco."},
        ExplanationCase{
            u"querer", kPreterite, kYo,
            u"Passé simple irrégulier : radical quis- et terminaisons sans accent (-e, -iste, -o...) : quise."},
        ExplanationCase{u"poner", kConditional, kNosotros,
                        u"Futur et conditionnel sur le radical irrégulier pondr- : pondríamos."},
        ExplanationCase{u"predecir", kFuture, kYo,
                        u"Futur et conditionnel sur le radical irrégulier predir- : prediré ; la forme régulière "
                        u"predeciré se dit aussi."},
        ExplanationCase{u"roer", kPresentIndicative, kYo,
                        u"1re personne du présent irrégulière : roigo ou royo ; la forme régulière roo se dit aussi."},
        ExplanationCase{u"ser", kImperfectIndicative, kYo, u"Forme irrégulière, à apprendre telle quelle : era."},
        ExplanationCase{u"mantener", kPresentIndicative, kYo,
                        u"mantener se conjugue comme tener, précédé de man- : mantengo."},
        // A model with a prefix of its own: pro- stands for con-, not before conducir.
        ExplanationCase{u"producir", kPreterite, kEl,
                        u"producir se conjugue comme conducir, avec pro- à la place de con- : produjo."},
        ExplanationCase{u"buscar", kPreterite, kYo, u"Devant e, le c s'écrit qu pour garder le son [k] : busqué."},
        ExplanationCase{u"leer", kPreterite, kEl,
                        u"Un i sans accent entre deux voyelles, ou en tête de mot devant une voyelle, s'écrit y : "
                        u"leyó."},
        ExplanationCase{u"ir", kGerund, kYo,
                        u"Un i sans accent entre deux voyelles, ou en tête de mot devant une voyelle, s'écrit y : "
                        u"yendo."},
        ExplanationCase{u"enviar", kPresentIndicative, kYo,
                        u"Le i ou le u accentué à côté de a, e ou o porte un accent écrit : envío."},
        ExplanationCase{u"hacer", kParticiple, kYo, u"Participe passé irrégulier : hecho."},
        // Of two participles, the regular one is not called irregular.
        ExplanationCase{u"freír", kParticiple, kYo,
                        u"Participe passé irrégulier : frito ; la forme régulière freído se dit aussi."},
        ExplanationCase{u"satisfacer", kImperative, kTu,
                        u"Impératif irrégulier à la 2e personne du singulier : satisfaz ; la forme régulière "
                        u"satisface se dit aussi."},
        ExplanationCase{u"lavarse", kImperative, kTu,
                        u"À l'impératif affirmatif, à l'infinitif et au gérondif, le pronom se soude à la fin du "
                        u"verbe, ou de l'auxiliaire dans une forme composée : lávate."},
        ExplanationCase{u"lavarse", kImperative, kNosotros,
                        u"À l'impératif affirmatif, à l'infinitif et au gérondif, le pronom se soude à la fin du "
                        u"verbe, ou de l'auxiliaire dans une forme composée : lavémonos (le s final de lavemos tombe "
                        u"devant nos)."},
        ExplanationCase{u"lavarse", kCompoundInfinitive, kYo,
                        u"À l'impératif affirmatif, à l'infinitif et au gérondif, le pronom se soude à la fin du "
                        u"verbe, ou de l'auxiliaire dans une forme composée : haberse lavado."},
        ExplanationCase{u"dar", kPreterite, kEl,
                        u"Un mot d'une syllabe ne prend pas d'accent écrit, sauf les quelques mots que l'accent "
                        u"distingue d'un autre (él/el, tú/tu, sé/se, dé/de, mí/mi, sí/si, té/te, más/mas) : on écrit "
                        u"« dio ». Dio, fue, fui et vio s'écrivent sans accent depuis 1959."},
        ExplanationCase{u"llover", kPresentIndicative, kYo,
                        u"llover n'a pas cette forme : le verbe est défectif ou impersonnel ici."}));

// vos's imperative is stressed on its end; the pronoun attached takes the written accent away.
TEST(RuleLines, TellVosImperativeBeforeAndWithItsPronoun) {
  EXPECT_EQ(RuleLines(VerbConjugator(u"tener"), Variety::kRiverPlate, kTu, kImperative).front(),
            u"Avec vos, l'impératif est l'infinitif sans son r, accentué sur la dernière syllabe : tené.");
  EXPECT_EQ(RuleLines(VerbConjugator(u"lavarse"), Variety::kRiverPlate, kTu, kImperative).front(),
            u"Avec vos, l'impératif est l'infinitif sans son r, accentué sur la dernière syllabe : lavá, puis avec le "
            u"pronom soudé, sans accent écrit : lavate.");
}

// detén writes its accent; detente, stressed on the same syllable, no longer needs it.
TEST(StepLine, TellsThePrefixsAccentAndWhenThePronounTakesItAway) {
  EXPECT_EQ(StepLine(VerbConjugator(u"mantener"), kTu, kImperative, Step::kAccentAfterPrefix),
            u"Avec le préfixe, l'accent tonique reste à sa place et s'écrit : mantén.");
  EXPECT_EQ(StepLine(VerbConjugator(u"detenerse"), kTu, kImperative, Step::kAccentAfterPrefix),
            u"Avec le préfixe, l'accent tonique reste à sa place et s'écrit : detén ; avec le pronom soudé, il ne "
            u"s'écrit plus : detente.");
}

TEST(RuleLines, SayNothingOfARegularForm) {
  EXPECT_TRUE(RuleLines(VerbConjugator(u"hablar"), kYo, kPresentIndicative).empty());
  EXPECT_TRUE(RuleLines(VerbConjugator(u"comer"), kNosotros, kImperfectIndicative).empty());
  // estar is learnt by heart, but estamos is as regular as hablamos.
  EXPECT_TRUE(RuleLines(VerbConjugator(u"estar"), kNosotros, kPresentIndicative).empty());
  EXPECT_TRUE(IrregularityLine(VerbConjugator(u"hablar"), kTu, kPreterite).empty());
  EXPECT_FALSE(IrregularityLine(VerbConjugator(u"tener"), kYo, kPresentIndicative).empty());
}

TEST(ConjugatesLike, NamesTheModel) {
  EXPECT_EQ(ConjugatesLikeText(VerbConjugator(u"confesar")), u"se conjugue comme pensar");
  EXPECT_EQ(ConjugatesLikeText(VerbConjugator(u"mantener")), u"se conjugue comme tener");
  EXPECT_EQ(ConjugatesLikeText(VerbConjugator(u"cantar")), u"se conjugue comme hablar");
  EXPECT_EQ(ConjugatesLikeText(VerbConjugator(u"divertirse")), u"se conjugue comme sentir");
  EXPECT_EQ(ConjugatesLikeText(VerbConjugator(u"parecer")), u"se conjugue comme conocer");
  EXPECT_EQ(ConjugatesLikeText(VerbConjugator(u"tener")), u"verbe irrégulier");
  EXPECT_EQ(ConjugatesLikeText(VerbConjugator(u"hablar")), u"verbe modèle");
}

}  // namespace
}  // namespace palomir::drill::text
