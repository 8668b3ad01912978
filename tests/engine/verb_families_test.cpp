// Verbs outside the drill's pool, a few of each family: compounds take the
// irregularities of their base, hiatus and accents follow the general rules,
// and each verb lacks exactly the forms Spanish lacks.
#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::Conjugated;
using testing::TenseCase;

class VerbFamily : public ::testing::TestWithParam<TenseCase> {};

TEST_P(VerbFamily, GivesTheStandardForms) {
  EXPECT_EQ(Conjugated(GetParam().verb, GetParam().person, GetParam().tense), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ListedForms, VerbFamily,
                         ::testing::Values(TenseCase{u"desenterrar", 0, kPresentIndicative, u"desentierro"},
                                           TenseCase{u"erguir", 0, kPresentSubjunctive, u"irga/yerga"},
                                           TenseCase{u"contorcer", 0, kPresentIndicative, u"contuerzo"},
                                           TenseCase{u"sahumar", 1, kPresentIndicative, u"sahúmas"},
                                           TenseCase{u"placer", 2, kFutureSubjunctive, u"placiere/pluguiere"}));

// A stressed i or u beside a, e or o is written with an accent, an h between
// them or not, and never where it is not stressed.
INSTANTIATE_TEST_SUITE_P(HiatusAndAccents, VerbFamily,
                         ::testing::Values(TenseCase{u"rehacer", 0, kPreterite, u"rehíce"},
                                           TenseCase{u"rehacer", 2, kPreterite, u"rehízo"},
                                           TenseCase{u"contrahacer", 2, kPreterite, u"contrahízo"},
                                           TenseCase{u"rehuir", 0, kPresentIndicative, u"rehúyo"},
                                           TenseCase{u"rehuir", 5, kPresentIndicative, u"rehúyen"},
                                           TenseCase{u"rehuir", 4, kPresentIndicative, u"rehuís"},
                                           TenseCase{u"rehuir", 0, kPreterite, u"rehuí"},
                                           TenseCase{u"huir", 0, kPreterite, u"hui"},
                                           TenseCase{u"rehundir", 0, kPresentIndicative, u"rehúndo"},
                                           TenseCase{u"rehenchir", 2, kPresentIndicative, u"rehínche"},
                                           TenseCase{u"europeizar", 0, kPresentIndicative, u"europeízo"},
                                           TenseCase{u"hebraizar", 2, kPresentSubjunctive, u"hebraíce"},
                                           TenseCase{u"desenraizar", 0, kPresentIndicative, u"desenraízo"},
                                           TenseCase{u"cohibir", 0, kPresentSubjunctive, u"cohíba"},
                                           TenseCase{u"cohibir", 3, kPresentSubjunctive, u"cohibamos"},
                                           TenseCase{u"cohibir", 4, kPresentSubjunctive, u"cohibáis"},
                                           TenseCase{u"ahincar", 3, kPresentSubjunctive, u"ahinquemos"},
                                           TenseCase{u"ahincar", 4, kPresentSubjunctive, u"ahinquéis"},
                                           TenseCase{u"ahuecarse", 1, kImperative, u"ahuécate"},
                                           TenseCase{u"desahuciar", 0, kPresentIndicative, u"desahucio"},
                                           TenseCase{u"corroer", 1, kPreterite, u"corroíste"},
                                           TenseCase{u"leer", 0, kParticiple, u"leído"}));

// Spelling that keeps a sound where the stem meets the ending, whatever the verb.
INSTANTIATE_TEST_SUITE_P(Spelling, VerbFamily,
                         ::testing::Values(TenseCase{u"degollar", 0, kPresentIndicative, u"degüello"},
                                           TenseCase{u"regoldar", 2, kPresentSubjunctive, u"regüelde"},
                                           TenseCase{u"oler", 0, kPresentIndicative, u"huelo"},
                                           TenseCase{u"errar", 5, kPresentIndicative, u"yerran"},
                                           TenseCase{u"delinquir", 0, kPresentIndicative, u"delinco"},
                                           TenseCase{u"subdistinguir", 0, kPresentSubjunctive, u"subdistinga"},
                                           TenseCase{u"esparcir", 0, kPresentIndicative, u"esparzo"},
                                           TenseCase{u"mecer", 0, kPresentIndicative, u"mezo"},
                                           TenseCase{u"adormecer", 0, kPresentIndicative, u"adormezco"},
                                           TenseCase{u"evanescer", 0, kPresentIndicative, u"evanezco"},
                                           TenseCase{u"tañer", 5, kPreterite, u"tañeron"},
                                           TenseCase{u"argüir", 2, kPreterite, u"arguyó"}));

// Compounds of an irregular verb take its forms after their prefix.
INSTANTIATE_TEST_SUITE_P(
    Compounds, VerbFamily,
    ::testing::Values(
        TenseCase{u"asentir", 0, kPresentIndicative, u"asiento"}, TenseCase{u"asentir", 2, kPreterite, u"asintió"},
        TenseCase{u"comedir", 0, kPresentIndicative, u"comido"},
        TenseCase{u"readquirir", 0, kPresentIndicative, u"readquiero"}, TenseCase{u"receñir", 2, kPreterite, u"reciñó"},
        TenseCase{u"evertir", 0, kPresentIndicative, u"everto"},
        TenseCase{u"desoír", 0, kPresentIndicative, u"desoigo"}, TenseCase{u"desoír", 2, kPreterite, u"desoyó"},
        TenseCase{u"entreoír", 1, kPresentIndicative, u"entreoyes"},
        TenseCase{u"decaer", 0, kPresentSubjunctive, u"decaiga"},
        TenseCase{u"recaer", 0, kPresentIndicative, u"recaigo"},
        TenseCase{u"complacer", 0, kPresentIndicative, u"complazco"},
        TenseCase{u"displacer", 2, kPreterite, u"displació"}, TenseCase{u"rever", 0, kPresentIndicative, u"reveo"},
        TenseCase{u"rever", 1, kPresentIndicative, u"revés"}, TenseCase{u"rever", 0, kParticiple, u"revisto"},
        TenseCase{u"antever", 1, kImperative, u"antevé"}, TenseCase{u"trasver", 0, kImperfectIndicative, u"trasveía"},
        TenseCase{u"resaber", 0, kPresentIndicative, u"resé"}, TenseCase{u"resaber", 2, kPreterite, u"resupo"},
        TenseCase{u"desdar", 0, kPresentIndicative, u"desdoy"}, TenseCase{u"desdar", 2, kPreterite, u"desdió"},
        TenseCase{u"mantener", 1, kImperative, u"mantén"}, TenseCase{u"predecir", 1, kImperative, u"predice"},
        TenseCase{u"predecir", 0, kFuture, u"prediré/predeciré"}, TenseCase{u"desdecir", 0, kFuture, u"desdiré"},
        TenseCase{u"bendecir", 0, kFuture, u"bendeciré"}, TenseCase{u"maldecir", 0, kPreterite, u"maldije"},
        TenseCase{u"licuefacer", 0, kPresentIndicative, u"licuefago"},
        TenseCase{u"subyacer", 0, kPresentIndicative, u"subyazgo/subyazco/subyago"},
        TenseCase{u"recomenzar", 0, kPresentIndicative, u"recomienzo"},
        TenseCase{u"malentender", 0, kPresentIndicative, u"malentiendo"},
        TenseCase{u"desconcertar", 0, kPresentIndicative, u"desconcierto"},
        // These only end like a stem-changing verb.
        TenseCase{u"presentar", 0, kPresentIndicative, u"presento"},
        TenseCase{u"intentar", 0, kPresentIndicative, u"intento"},
        TenseCase{u"comentar", 0, kPresentIndicative, u"comento"},
        TenseCase{u"anegar", 0, kPresentIndicative, u"anego"}, TenseCase{u"encolar", 0, kPresentIndicative, u"encolo"},
        TenseCase{u"alforzar", 0, kPresentSubjunctive, u"alforce"}));

INSTANTIATE_TEST_SUITE_P(ParticiplesByEnding, VerbFamily,
                         ::testing::Values(TenseCase{u"reescribir", 0, kParticiple, u"reescrito"},
                                           TenseCase{u"preinscribir", 0, kParticiple, u"preinscrito"},
                                           TenseCase{u"redescubrir", 0, kParticiple, u"redescubierto"},
                                           TenseCase{u"entreabrir", 0, kParticiple, u"entreabierto"},
                                           TenseCase{u"absolver", 0, kParticiple, u"absuelto"},
                                           TenseCase{u"devolver", 0, kParticiple, u"devuelto"},
                                           TenseCase{u"premorir", 0, kParticiple, u"premuerto"},
                                           TenseCase{u"repudrir", 0, kParticiple, u"repodrido"},
                                           TenseCase{u"componer", 0, kParticiple, u"compuesto"},
                                           TenseCase{u"bendecir", 0, kParticiple, u"bendecido"}));

// A form with no person exists for every person; verbs of ordinary personal
// use have every person, weather verbs the third person singular only.
INSTANTIATE_TEST_SUITE_P(PersonGaps, VerbFamily,
                         ::testing::Values(TenseCase{u"acontecer", 0, kCompoundGerund, u"habiendo acontecido"},
                                           TenseCase{u"acontecer", 5, kPresentIndicative, u"acontecen"},
                                           TenseCase{u"acontecer", 0, kPresentIndicative, u""},
                                           TenseCase{u"acaecer", 3, kParticiple, u"acaecido"},
                                           TenseCase{u"concernir", 2, kPresentIndicative, u"concierne"},
                                           TenseCase{u"concernir", 3, kPresentIndicative, u""},
                                           TenseCase{u"concernir", 5, kPresentPerfect, u"han concernido"},
                                           TenseCase{u"usucapir", 4, kImperative, u""},
                                           TenseCase{u"usucapir", 0, kGerund, u"usucapiendo"},
                                           TenseCase{u"llover", 3, kCompoundGerund, u"habiendo llovido"},
                                           TenseCase{u"llover", 3, kPresentIndicative, u""},
                                           TenseCase{u"granizar", 0, kPresentIndicative, u""},
                                           TenseCase{u"amanecer", 0, kPresentIndicative, u"amanezco"},
                                           TenseCase{u"anochecer", 0, kPreterite, u"anochecí"},
                                           TenseCase{u"oscurecer", 3, kPresentIndicative, u"oscurecemos"},
                                           TenseCase{u"rugir", 0, kPresentIndicative, u"rujo"},
                                           TenseCase{u"rociar", 0, kPresentIndicative, u"rocío"},
                                           TenseCase{u"helar", 0, kPresentIndicative, u"hielo"}));

// Where standard Spanish accepts two forms, both are given.
INSTANTIATE_TEST_SUITE_P(TwoForms, VerbFamily,
                         ::testing::Values(TenseCase{u"adecuar", 0, kPresentIndicative, u"adecuo/adecúo"},
                                           TenseCase{u"licuar", 2, kPresentSubjunctive, u"licue/licúe"},
                                           TenseCase{u"licuar", 3, kPresentSubjunctive, u"licuemos"},
                                           TenseCase{u"agriar", 0, kPresentIndicative, u"agrio/agrío"},
                                           TenseCase{u"aferrar", 0, kPresentIndicative, u"aferro/afierro"},
                                           TenseCase{u"aferrar", 3, kPresentIndicative, u"aferramos"}));

}  // namespace
}  // namespace palomir
