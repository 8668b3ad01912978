#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::FormCase;

using Imperative = testing::TenseTable<kImperative>;

TEST_P(Imperative, GivesTheForms) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(TuFromThePresent, Imperative,
                         ::testing::Values(FormCase{u"hablar", 0, u""}, FormCase{u"hablar", 1, u"habla"},
                                           FormCase{u"comer", 1, u"come"}, FormCase{u"pensar", 1, u"piensa"},
                                           FormCase{u"dormir", 1, u"duerme"}, FormCase{u"oír", 1, u"oye"},
                                           FormCase{u"estar", 1, u"está"}, FormCase{u"colar", 1, u"cola/cuela"},
                                           FormCase{u"erguir", 1, u"irgue/yergue"}, FormCase{u"saber", 1, u"sabe"},
                                           FormCase{u"prever", 1, u"prevé"}, FormCase{u"contradecir", 1, u"contradice"},
                                           FormCase{u"predecir", 1, u"predice"}, FormCase{u"bendecir", 1, u"bendice"},
                                           FormCase{u"cambiar", 1, u"cambia"}, FormCase{u"enviar", 1, u"envía"}));

INSTANTIATE_TEST_SUITE_P(FixedTu, Imperative,
                         ::testing::Values(FormCase{u"satisfacer", 1, u"satisfaz/satisface"},
                                           FormCase{u"tener", 1, u"ten"}, FormCase{u"mantener", 1, u"mantén"},
                                           FormCase{u"obtener", 1, u"obtén"}, FormCase{u"detener", 1, u"detén"},
                                           FormCase{u"poner", 1, u"pon"}, FormCase{u"componer", 1, u"compón"},
                                           FormCase{u"proponer", 1, u"propón"}, FormCase{u"suponer", 1, u"supón"},
                                           FormCase{u"convenir", 1, u"convén"}, FormCase{u"prevenir", 1, u"prevén"},
                                           FormCase{u"deshacer", 1, u"deshaz"}, FormCase{u"ser", 1, u"sé"},
                                           FormCase{u"ver", 1, u"ve"}, FormCase{u"ir", 1, u"ve"},
                                           FormCase{u"salir", 1, u"sal"}, FormCase{u"venir", 1, u"ven"},
                                           FormCase{u"hacer", 1, u"haz"}, FormCase{u"decir", 1, u"di"},
                                           FormCase{u"yacer", 1, u"yace/yaz"}));

INSTANTIATE_TEST_SUITE_P(Vosotros, Imperative,
                         ::testing::Values(FormCase{u"hablar", 4, u"hablad"}, FormCase{u"comer", 4, u"comed"},
                                           FormCase{u"vivir", 4, u"vivid"}, FormCase{u"ir", 4, u"id"},
                                           FormCase{u"oír", 4, u"oíd"}, FormCase{u"podrir", 4, u"pudrid"}));

// Usted, nosotros and ustedes are the present subjunctive's.
INSTANTIATE_TEST_SUITE_P(BorrowedFromTheSubjunctive, Imperative,
                         ::testing::Values(FormCase{u"estar", 2, u"esté"}, FormCase{u"estar", 3, u"estemos"},
                                           FormCase{u"estar", 5, u"estén"}, FormCase{u"erguir", 2, u"irga/yerga"},
                                           FormCase{u"tener", 3, u"tengamos"}, FormCase{u"ir", 3, u"vamos/vayamos"},
                                           FormCase{u"placer", 2, u"plazca"}, FormCase{u"placer", 5, u"plazcan"}));

INSTANTIATE_TEST_SUITE_P(Refused, Imperative,
                         ::testing::Values(FormCase{u"llover", 2, u""}, FormCase{u"nevar", 1, u""},
                                           FormCase{u"haber", 1, u""}, FormCase{u"soler", 4, u""},
                                           FormCase{u"abolir", 1, u""}, FormCase{u"abolir", 4, u"abolid"},
                                           FormCase{u"balbucir", 1, u"balbuce"}, FormCase{u"balbucir", 4, u"balbucid"},
                                           FormCase{u"balbucir", 2, u""}));

}  // namespace
}  // namespace palomir
