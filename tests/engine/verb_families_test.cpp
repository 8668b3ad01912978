// Verbs outside the drill's pool, a few of each family: compounds take the
// irregularities of their base, hiatus and accents follow the general rules,
// and each verb lacks exactly the forms Spanish lacks.
#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using enum Person;
using enum Tense;

using testing::Conjugated;
using testing::TenseCase;

class VerbFamily : public ::testing::TestWithParam<TenseCase> {};

TEST_P(VerbFamily, GivesTheStandardForms) {
  EXPECT_EQ(Conjugated(GetParam().verb, GetParam().person, GetParam().tense), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ListedForms, VerbFamily,
                         ::testing::Values(TenseCase{u"desenterrar", kYo, kPresentIndicative, u"desentierro"},
                                           TenseCase{u"erguir", kYo, kPresentSubjunctive, u"irga/yerga"},
                                           TenseCase{u"contorcer", kYo, kPresentIndicative, u"contuerzo"},
                                           TenseCase{u"sahumar", kTu, kPresentIndicative, u"sahúmas"},
                                           TenseCase{u"placer", kEl, kFutureSubjunctive, u"placiere/pluguiere"}));

// A stressed i or u beside a, e or o is written with an accent, an h between
// them or not, and never where it is not stressed.
INSTANTIATE_TEST_SUITE_P(HiatusAndAccents, VerbFamily,
                         ::testing::Values(TenseCase{u"rehacer", kYo, kPreterite, u"rehíce"},
                                           TenseCase{u"rehacer", kEl, kPreterite, u"rehízo"},
                                           TenseCase{u"contrahacer", kEl, kPreterite, u"contrahízo"},
                                           TenseCase{u"rehuir", kYo, kPresentIndicative, u"rehúyo"},
                                           TenseCase{u"rehuir", kEllos, kPresentIndicative, u"rehúyen"},
                                           TenseCase{u"rehuir", kVosotros, kPresentIndicative, u"rehuís"},
                                           TenseCase{u"rehuir", kYo, kPreterite, u"rehuí"},
                                           TenseCase{u"huir", kYo, kPreterite, u"hui"},
                                           TenseCase{u"rehundir", kYo, kPresentIndicative, u"rehúndo"},
                                           TenseCase{u"rehenchir", kEl, kPresentIndicative, u"rehínche"},
                                           TenseCase{u"europeizar", kYo, kPresentIndicative, u"europeízo"},
                                           TenseCase{u"hebraizar", kEl, kPresentSubjunctive, u"hebraíce"},
                                           TenseCase{u"desenraizar", kYo, kPresentIndicative, u"desenraízo"},
                                           TenseCase{u"cohibir", kYo, kPresentSubjunctive, u"cohíba"},
                                           TenseCase{u"cohibir", kNosotros, kPresentSubjunctive, u"cohibamos"},
                                           TenseCase{u"cohibir", kVosotros, kPresentSubjunctive, u"cohibáis"},
                                           TenseCase{u"ahincar", kNosotros, kPresentSubjunctive, u"ahinquemos"},
                                           TenseCase{u"ahincar", kVosotros, kPresentSubjunctive, u"ahinquéis"},
                                           TenseCase{u"ahuecarse", kTu, kImperative, u"ahuécate"},
                                           TenseCase{u"desahuciar", kYo, kPresentIndicative, u"desahucio"},
                                           TenseCase{u"corroer", kTu, kPreterite, u"corroíste"},
                                           TenseCase{u"leer", kYo, kParticiple, u"leído"}));

// Spelling that keeps a sound where the stem meets the ending, whatever the verb.
INSTANTIATE_TEST_SUITE_P(Spelling, VerbFamily,
                         ::testing::Values(TenseCase{u"degollar", kYo, kPresentIndicative, u"degüello"},
                                           TenseCase{u"regoldar", kEl, kPresentSubjunctive, u"regüelde"},
                                           TenseCase{u"oler", kYo, kPresentIndicative, u"huelo"},
                                           TenseCase{u"errar", kEllos, kPresentIndicative, u"yerran"},
                                           TenseCase{u"delinquir", kYo, kPresentIndicative, u"delinco"},
                                           TenseCase{u"subdistinguir", kYo, kPresentSubjunctive, u"subdistinga"},
                                           TenseCase{u"esparcir", kYo, kPresentIndicative, u"esparzo"},
                                           TenseCase{u"mecer", kYo, kPresentIndicative, u"mezo"},
                                           TenseCase{u"adormecer", kYo, kPresentIndicative, u"adormezco"},
                                           TenseCase{u"evanescer", kYo, kPresentIndicative, u"evanezco"},
                                           TenseCase{u"tañer", kEllos, kPreterite, u"tañeron"},
                                           TenseCase{u"argüir", kEl, kPreterite, u"arguyó"}));

// Compounds of an irregular verb take its forms after their prefix.
INSTANTIATE_TEST_SUITE_P(
    Compounds, VerbFamily,
    ::testing::Values(
        TenseCase{u"asentir", kYo, kPresentIndicative, u"asiento"}, TenseCase{u"asentir", kEl, kPreterite, u"asintió"},
        TenseCase{u"comedir", kYo, kPresentIndicative, u"comido"},
        TenseCase{u"readquirir", kYo, kPresentIndicative, u"readquiero"},
        TenseCase{u"receñir", kEl, kPreterite, u"reciñó"}, TenseCase{u"evertir", kYo, kPresentIndicative, u"everto"},
        TenseCase{u"desoír", kYo, kPresentIndicative, u"desoigo"}, TenseCase{u"desoír", kEl, kPreterite, u"desoyó"},
        TenseCase{u"entreoír", kTu, kPresentIndicative, u"entreoyes"},
        TenseCase{u"decaer", kYo, kPresentSubjunctive, u"decaiga"},
        TenseCase{u"recaer", kYo, kPresentIndicative, u"recaigo"},
        TenseCase{u"complacer", kYo, kPresentIndicative, u"complazco"},
        TenseCase{u"displacer", kEl, kPreterite, u"displació"}, TenseCase{u"rever", kYo, kPresentIndicative, u"reveo"},
        TenseCase{u"rever", kTu, kPresentIndicative, u"revés"}, TenseCase{u"rever", kYo, kParticiple, u"revisto"},
        TenseCase{u"antever", kTu, kImperative, u"antevé"},
        TenseCase{u"trasver", kYo, kImperfectIndicative, u"trasveía"},
        TenseCase{u"resaber", kYo, kPresentIndicative, u"resé"}, TenseCase{u"resaber", kEl, kPreterite, u"resupo"},
        TenseCase{u"desdar", kYo, kPresentIndicative, u"desdoy"}, TenseCase{u"desdar", kEl, kPreterite, u"desdió"},
        TenseCase{u"mantener", kTu, kImperative, u"mantén"}, TenseCase{u"predecir", kTu, kImperative, u"predice"},
        TenseCase{u"predecir", kYo, kFuture, u"prediré/predeciré"}, TenseCase{u"desdecir", kYo, kFuture, u"desdiré"},
        TenseCase{u"bendecir", kYo, kFuture, u"bendeciré"}, TenseCase{u"maldecir", kYo, kPreterite, u"maldije"},
        TenseCase{u"licuefacer", kYo, kPresentIndicative, u"licuefago"},
        TenseCase{u"subyacer", kYo, kPresentIndicative, u"subyazgo/subyazco/subyago"},
        TenseCase{u"recomenzar", kYo, kPresentIndicative, u"recomienzo"},
        TenseCase{u"malentender", kYo, kPresentIndicative, u"malentiendo"},
        TenseCase{u"desconcertar", kYo, kPresentIndicative, u"desconcierto"},
        // These only end like a stem-changing verb.
        TenseCase{u"presentar", kYo, kPresentIndicative, u"presento"},
        TenseCase{u"intentar", kYo, kPresentIndicative, u"intento"},
        TenseCase{u"comentar", kYo, kPresentIndicative, u"comento"},
        TenseCase{u"anegar", kYo, kPresentIndicative, u"anego"},
        TenseCase{u"encolar", kYo, kPresentIndicative, u"encolo"},
        TenseCase{u"alforzar", kYo, kPresentSubjunctive, u"alforce"}));

INSTANTIATE_TEST_SUITE_P(ParticiplesByEnding, VerbFamily,
                         ::testing::Values(TenseCase{u"reescribir", kYo, kParticiple, u"reescrito"},
                                           TenseCase{u"preinscribir", kYo, kParticiple, u"preinscrito"},
                                           TenseCase{u"redescubrir", kYo, kParticiple, u"redescubierto"},
                                           TenseCase{u"entreabrir", kYo, kParticiple, u"entreabierto"},
                                           TenseCase{u"absolver", kYo, kParticiple, u"absuelto"},
                                           TenseCase{u"devolver", kYo, kParticiple, u"devuelto"},
                                           TenseCase{u"premorir", kYo, kParticiple, u"premuerto"},
                                           TenseCase{u"repudrir", kYo, kParticiple, u"repodrido"},
                                           TenseCase{u"componer", kYo, kParticiple, u"compuesto"},
                                           TenseCase{u"bendecir", kYo, kParticiple, u"bendecido"}));

// A form with no person exists for every person; verbs of ordinary personal
// use have every person, weather verbs the third person singular only.
INSTANTIATE_TEST_SUITE_P(PersonGaps, VerbFamily,
                         ::testing::Values(TenseCase{u"acontecer", kYo, kCompoundGerund, u"habiendo acontecido"},
                                           TenseCase{u"acontecer", kEllos, kPresentIndicative, u"acontecen"},
                                           TenseCase{u"acontecer", kYo, kPresentIndicative, u""},
                                           TenseCase{u"acaecer", kNosotros, kParticiple, u"acaecido"},
                                           TenseCase{u"concernir", kEl, kPresentIndicative, u"concierne"},
                                           TenseCase{u"concernir", kNosotros, kPresentIndicative, u""},
                                           TenseCase{u"concernir", kEllos, kPresentPerfect, u"han concernido"},
                                           TenseCase{u"usucapir", kVosotros, kImperative, u""},
                                           TenseCase{u"usucapir", kYo, kGerund, u"usucapiendo"},
                                           TenseCase{u"llover", kNosotros, kCompoundGerund, u"habiendo llovido"},
                                           TenseCase{u"llover", kNosotros, kPresentIndicative, u""},
                                           TenseCase{u"granizar", kYo, kPresentIndicative, u""},
                                           TenseCase{u"amanecer", kYo, kPresentIndicative, u"amanezco"},
                                           TenseCase{u"anochecer", kYo, kPreterite, u"anochecí"},
                                           TenseCase{u"oscurecer", kNosotros, kPresentIndicative, u"oscurecemos"},
                                           TenseCase{u"rugir", kYo, kPresentIndicative, u"rujo"},
                                           TenseCase{u"rociar", kYo, kPresentIndicative, u"rocío"},
                                           TenseCase{u"helar", kYo, kPresentIndicative, u"hielo"}));

// Where standard Spanish accepts two forms, both are given.
INSTANTIATE_TEST_SUITE_P(TwoForms, VerbFamily,
                         ::testing::Values(TenseCase{u"adecuar", kYo, kPresentIndicative, u"adecuo/adecúo"},
                                           TenseCase{u"licuar", kEl, kPresentSubjunctive, u"licue/licúe"},
                                           TenseCase{u"licuar", kNosotros, kPresentSubjunctive, u"licuemos"},
                                           TenseCase{u"agriar", kYo, kPresentIndicative, u"agrio/agrío"},
                                           TenseCase{u"aferrar", kYo, kPresentIndicative, u"aferro/afierro"},
                                           TenseCase{u"aferrar", kNosotros, kPresentIndicative, u"aferramos"}));

// A prefixed verb takes the stem change of its base, and some verbs go like
// acertar, each as the Real Academia's dictionary lists it: no rule of
// prefixes holds, as descolar (cola), destronar (trono) and desatorar show.
INSTANTIATE_TEST_SUITE_P(ListedStemChanges, VerbFamily,
                         ::testing::Values(TenseCase{u"acolgar", kYo, kPresentIndicative, u"acuelgo"},
                                           TenseCase{u"amostrarse", kEl, kPresentSubjunctive, u"se amuestre"},
                                           TenseCase{u"desforzarse", kYo, kPresentIndicative, u"me desfuerzo"},
                                           TenseCase{u"desvergonzarse", kYo, kPresentIndicative, u"me desvergüenzo"},
                                           TenseCase{u"malsonar", kEl, kPresentIndicative, u"malsuena"},
                                           TenseCase{u"superpoblar", kEllos, kPresentSubjunctive, u"superpueblen"},
                                           TenseCase{u"autodefenderse", kTu, kImperative, u"autodefiéndete"},
                                           TenseCase{u"desnegar", kYo, kPresentIndicative, u"desniego"},
                                           TenseCase{u"superentender", kEllos, kPresentIndicative, u"superentienden"},
                                           TenseCase{u"transterrar", kYo, kPresentSubjunctive, u"transtierre"},
                                           TenseCase{u"aneblar", kEl, kPresentIndicative, u"aniebla"},
                                           TenseCase{u"amelar", kYo, kPresentIndicative, u"amielo"},
                                           TenseCase{u"enmerdarse", kEllos, kPresentIndicative, u"se enmierdan"},
                                           TenseCase{u"atesar", kYo, kPresentIndicative, u"atieso"},
                                           TenseCase{u"entesar", kYo, kPresentIndicative, u"entieso"},
                                           TenseCase{u"descolar", kYo, kPresentIndicative, u"descolo"},
                                           TenseCase{u"destronar", kYo, kPresentIndicative, u"destrono"},
                                           TenseCase{u"desatorar", kYo, kPresentIndicative, u"desatoro"}));

// The written accent of a stressed i or u beside a vowel, where a list says the stress falls there.
INSTANTIATE_TEST_SUITE_P(ListedHiatus, VerbFamily,
                         ::testing::Values(TenseCase{u"corporeizar", kEllos, kPresentIndicative, u"corporeízan"},
                                           TenseCase{u"entreuntar", kYo, kPresentIndicative, u"entreúnto"},
                                           TenseCase{u"baraustar", kTu, kPresentSubjunctive, u"baraústes"},
                                           TenseCase{u"baraustar", kNosotros, kPresentIndicative, u"baraustamos"}));

// Two verbs under one spelling: both forms, the everyday verb's first.
INSTANTIATE_TEST_SUITE_P(TwoVerbsOneSpelling, VerbFamily,
                         ::testing::Values(TenseCase{u"aterrar", kYo, kPresentIndicative, u"aterro/atierro"},
                                           TenseCase{u"aterrarse", kEllos, kPresentIndicative,
                                                     u"se aterran/se atierran"},
                                           TenseCase{u"atestar", kEl, kPresentSubjunctive, u"ateste/atieste"},
                                           TenseCase{u"aforar", kYo, kPresentIndicative, u"aforo/afuero"},
                                           TenseCase{u"atorar", kTu, kImperative, u"atora/atuera"},
                                           TenseCase{u"enrocar", kYo, kPresentSubjunctive, u"enroque/enrueque"},
                                           TenseCase{u"follar", kEllos, kPresentIndicative, u"follan/fuellan"},
                                           TenseCase{u"follar", kNosotros, kPresentIndicative, u"follamos"}));

// Forms Spanish does not have: colarse has no regular sense, raer no "rao",
// desvaír only the forms whose ending begins with i; weather verbs only the
// third person singular.
INSTANTIATE_TEST_SUITE_P(FormsThatDoNotExist, VerbFamily,
                         ::testing::Values(TenseCase{u"colarse", kYo, kPresentIndicative, u"me cuelo"},
                                           TenseCase{u"colarse", kEl, kPresentSubjunctive, u"se cuele"},
                                           TenseCase{u"colarse", kTu, kImperative, u"cuélate"},
                                           TenseCase{u"raer", kYo, kPresentSubjunctive, u"raiga/raya"},
                                           TenseCase{u"desvaír", kNosotros, kPresentIndicative, u"desvaímos"},
                                           TenseCase{u"desvaír", kYo, kPresentIndicative, u""},
                                           TenseCase{u"desvaírse", kEl, kPresentSubjunctive, u""},
                                           TenseCase{u"desvaír", kEl, kPreterite, u"desvayó"},
                                           TenseCase{u"nevar", kEllos, kPresentIndicative, u""},
                                           TenseCase{u"nevar", kEl, kPresentSubjunctive, u"nieve"},
                                           TenseCase{u"desnevar", kEl, kPresentIndicative, u"desnieva"},
                                           TenseCase{u"desnevar", kTu, kImperative, u""}));

// Two participles, the regular one first, and both in the compound tenses.
INSTANTIATE_TEST_SUITE_P(
    TwoParticiples, VerbFamily,
    ::testing::Values(TenseCase{u"sobreimprimir", kYo, kParticiple, u"sobreimprimido/sobreimpreso"},
                      TenseCase{u"sobreimprimir", kEl, kPresentPerfect, u"ha sobreimprimido/ha sobreimpreso"}));

}  // namespace
}  // namespace palomir
