#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using enum Person;
using enum Tense;

using testing::FormCase;

using Imperative = testing::TenseTable<kImperative>;

TEST_P(Imperative, GivesTheForms) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(TuFromThePresent, Imperative,
                         ::testing::Values(FormCase{u"hablar", kYo, u""}, FormCase{u"hablar", kTu, u"habla"},
                                           FormCase{u"comer", kTu, u"come"}, FormCase{u"pensar", kTu, u"piensa"},
                                           FormCase{u"dormir", kTu, u"duerme"}, FormCase{u"oír", kTu, u"oye"},
                                           FormCase{u"estar", kTu, u"está"}, FormCase{u"colar", kTu, u"cola/cuela"},
                                           FormCase{u"erguir", kTu, u"irgue/yergue"}, FormCase{u"saber", kTu, u"sabe"},
                                           FormCase{u"prever", kTu, u"prevé"},
                                           FormCase{u"contradecir", kTu, u"contradice"},
                                           FormCase{u"predecir", kTu, u"predice"},
                                           FormCase{u"bendecir", kTu, u"bendice"}, FormCase{u"cambiar", kTu, u"cambia"},
                                           FormCase{u"enviar", kTu, u"envía"}));

INSTANTIATE_TEST_SUITE_P(FixedTu, Imperative,
                         ::testing::Values(FormCase{u"satisfacer", kTu, u"satisfaz/satisface"},
                                           FormCase{u"tener", kTu, u"ten"}, FormCase{u"mantener", kTu, u"mantén"},
                                           FormCase{u"obtener", kTu, u"obtén"}, FormCase{u"detener", kTu, u"detén"},
                                           FormCase{u"poner", kTu, u"pon"}, FormCase{u"componer", kTu, u"compón"},
                                           FormCase{u"proponer", kTu, u"propón"}, FormCase{u"suponer", kTu, u"supón"},
                                           FormCase{u"convenir", kTu, u"convén"}, FormCase{u"prevenir", kTu, u"prevén"},
                                           FormCase{u"deshacer", kTu, u"deshaz"}, FormCase{u"ser", kTu, u"sé"},
                                           FormCase{u"ver", kTu, u"ve"}, FormCase{u"ir", kTu, u"ve"},
                                           FormCase{u"salir", kTu, u"sal"}, FormCase{u"venir", kTu, u"ven"},
                                           FormCase{u"hacer", kTu, u"haz"}, FormCase{u"decir", kTu, u"di"},
                                           FormCase{u"yacer", kTu, u"yace/yaz"}));

INSTANTIATE_TEST_SUITE_P(Vosotros, Imperative,
                         ::testing::Values(FormCase{u"hablar", kVosotros, u"hablad"},
                                           FormCase{u"comer", kVosotros, u"comed"},
                                           FormCase{u"vivir", kVosotros, u"vivid"}, FormCase{u"ir", kVosotros, u"id"},
                                           FormCase{u"oír", kVosotros, u"oíd"},
                                           FormCase{u"podrir", kVosotros, u"pudrid"}));

// Usted, nosotros and ustedes are the present subjunctive's.
INSTANTIATE_TEST_SUITE_P(
    BorrowedFromTheSubjunctive, Imperative,
    ::testing::Values(FormCase{u"estar", kEl, u"esté"}, FormCase{u"estar", kNosotros, u"estemos"},
                      FormCase{u"estar", kEllos, u"estén"}, FormCase{u"erguir", kEl, u"irga/yerga"},
                      FormCase{u"tener", kNosotros, u"tengamos"}, FormCase{u"ir", kNosotros, u"vamos/vayamos"},
                      FormCase{u"placer", kEl, u"plazca"}, FormCase{u"placer", kEllos, u"plazcan"}));

INSTANTIATE_TEST_SUITE_P(Refused, Imperative,
                         ::testing::Values(FormCase{u"llover", kEl, u""}, FormCase{u"nevar", kTu, u""},
                                           FormCase{u"haber", kTu, u""}, FormCase{u"soler", kVosotros, u""},
                                           FormCase{u"abolir", kTu, u""}, FormCase{u"abolir", kVosotros, u"abolid"},
                                           FormCase{u"balbucir", kTu, u"balbuce"},
                                           FormCase{u"balbucir", kVosotros, u"balbucid"},
                                           FormCase{u"balbucir", kEl, u""}));

using NegativeImperative = testing::TenseTable<kNegativeImperative>;

TEST_P(NegativeImperative, GivesTheForms) { ExpectTheForm(); }

// "no" + the present subjunctive, in every person but yo; the affirmative's own
// forms (ten, id, vamos) play no part.
INSTANTIATE_TEST_SUITE_P(
    NoAndTheSubjunctive, NegativeImperative,
    ::testing::Values(FormCase{u"hablar", kYo, u""}, FormCase{u"hablar", kTu, u"no hables"},
                      FormCase{u"comer", kVosotros, u"no comáis"}, FormCase{u"vivir", kEllos, u"no vivan"},
                      FormCase{u"tener", kTu, u"no tengas"}, FormCase{u"mantener", kTu, u"no mantengas"},
                      FormCase{u"ir", kVosotros, u"no vayáis"}, FormCase{u"ir", kNosotros, u"no vayamos"},
                      FormCase{u"ser", kTu, u"no seas"}, FormCase{u"dar", kEl, u"no dé"},
                      FormCase{u"decir", kTu, u"no digas"}, FormCase{u"pensar", kTu, u"no pienses"},
                      FormCase{u"dormir", kNosotros, u"no durmamos"}, FormCase{u"erguir", kTu, u"no irgas/no yergas"},
                      FormCase{u"llegar", kTu, u"no llegues"}));

// The pronoun between "no" and the verb.
INSTANTIATE_TEST_SUITE_P(Pronominal, NegativeImperative,
                         ::testing::Values(FormCase{u"lavarse", kTu, u"no te laves"},
                                           FormCase{u"lavarse", kNosotros, u"no nos lavemos"},
                                           FormCase{u"irse", kVosotros, u"no os vayáis"},
                                           FormCase{u"ponerse", kEllos, u"no se pongan"},
                                           FormCase{u"lavarse", kYo, u""}));

// No orders where the verb gives none, nor where it has no subjunctive.
INSTANTIATE_TEST_SUITE_P(Refused, NegativeImperative,
                         ::testing::Values(FormCase{u"llover", kEl, u""}, FormCase{u"haber", kTu, u""},
                                           FormCase{u"soler", kTu, u""}, FormCase{u"abolir", kVosotros, u""},
                                           FormCase{u"balbucir", kTu, u""}));

TEST(NegativeImperativeSteps, NameTheNegationAndTheSubjunctivesRule) {
  Trace trace;
  FormString form;
  VerbConjugator(u"tener").Conjugate(kTu, kNegativeImperative, form, &trace);
  EXPECT_TRUE(trace.Has(Step::kNegativeImperative));
  EXPECT_TRUE(trace.Has(Step::kFromYoStem));
}

}  // namespace
}  // namespace palomir
