#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using enum Person;
using enum Tense;

using testing::FormCase;

using PresentIndicative = testing::TenseTable<kPresentIndicative>;

TEST_P(PresentIndicative, GivesTheForms) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(Regular, PresentIndicative,
                         ::testing::Values(FormCase{u"hablar", kYo, u"hablo"},
                                           FormCase{u"hablar", kVosotros, u"habláis"},
                                           FormCase{u"comer", kVosotros, u"coméis"},
                                           FormCase{u"vivir", kNosotros, u"vivimos"},
                                           FormCase{u"vivir", kVosotros, u"vivís"}));

INSTANTIATE_TEST_SUITE_P(
    WholeVerbs, PresentIndicative,
    ::testing::Values(FormCase{u"nevar", kYo, u""}, FormCase{u"nevar", kEl, u"nieva"}, FormCase{u"llover", kEllos, u""},
                      FormCase{u"llover", kEl, u"llueve"}, FormCase{u"colar", kTu, u"colas/cuelas"},
                      FormCase{u"colar", kNosotros, u"colamos"}, FormCase{u"erguir", kYo, u"irgo/yergo"},
                      FormCase{u"erguir", kVosotros, u"erguís"}, FormCase{u"haber", kVosotros, u"habéis"},
                      FormCase{u"ir", kNosotros, u"vamos"}, FormCase{u"ser", kTu, u"eres"},
                      FormCase{u"estar", kEllos, u"están"}, FormCase{u"obtener", kEl, u"obtiene"},
                      FormCase{u"tener", kNosotros, u"tenemos"}, FormCase{u"mantener", kYo, u"mantengo"}));

INSTANTIATE_TEST_SUITE_P(
    ArVerbs, PresentIndicative,
    ::testing::Values(FormCase{u"dar", kYo, u"doy"}, FormCase{u"dar", kVosotros, u"dais"},
                      FormCase{u"guiar", kVosotros, u"guiais"}, FormCase{u"huir", kVosotros, u"huis"},
                      FormCase{u"pensar", kYo, u"pienso"}, FormCase{u"pensar", kNosotros, u"pensamos"},
                      FormCase{u"jugar", kEl, u"juega"}, FormCase{u"negar", kEllos, u"niegan"},
                      FormCase{u"regar", kYo, u"riego"}, FormCase{u"colgar", kYo, u"cuelgo"},
                      FormCase{u"errar", kYo, u"yerro"}, FormCase{u"errar", kVosotros, u"erráis"},
                      FormCase{u"aberrar", kTu, u"aberras"}, FormCase{u"agorar", kEl, u"agüera"},
                      FormCase{u"avergonzar", kYo, u"avergüenzo"}, FormCase{u"desosar", kEllos, u"deshuesan"},
                      FormCase{u"actuar", kYo, u"actúo"}, FormCase{u"adecuar", kTu, u"adecuas/adecúas"},
                      FormCase{u"averiguar", kYo, u"averiguo"}, FormCase{u"enviar", kTu, u"envías"},
                      FormCase{u"cambiar", kYo, u"cambio"}, FormCase{u"estudiar", kEllos, u"estudian"},
                      FormCase{u"ensuciar", kEl, u"ensucia"}, FormCase{u"guiar", kYo, u"guío"},
                      FormCase{u"vaciar", kTu, u"vacías"}, FormCase{u"aislar", kEl, u"aísla"},
                      FormCase{u"ahumar", kYo, u"ahúmo"}, FormCase{u"enraizar", kYo, u"enraízo"},
                      FormCase{u"ahincar", kEllos, u"ahíncan"}, FormCase{u"cabrahigar", kYo, u"cabrahígo"}));

INSTANTIATE_TEST_SUITE_P(
    ErYoForms, PresentIndicative,
    ::testing::Values(FormCase{u"caber", kYo, u"quepo"}, FormCase{u"caber", kTu, u"cabes"},
                      FormCase{u"recoger", kYo, u"recojo"}, FormCase{u"proteger", kYo, u"protejo"},
                      FormCase{u"ver", kYo, u"veo"}, FormCase{u"raer", kYo, u"raigo/rayo"},
                      FormCase{u"traer", kYo, u"traigo"}, FormCase{u"equivaler", kYo, u"equivalgo"},
                      FormCase{u"vencer", kYo, u"venzo"}, FormCase{u"ejercer", kYo, u"ejerzo"},
                      FormCase{u"caer", kYo, u"caigo"}, FormCase{u"hacer", kYo, u"hago"},
                      FormCase{u"satisfacer", kYo, u"satisfago"}, FormCase{u"cocer", kYo, u"cuezo"},
                      FormCase{u"escocer", kYo, u"escuezo"}, FormCase{u"torcer", kYo, u"tuerzo"},
                      FormCase{u"retorcer", kYo, u"retuerzo"}, FormCase{u"componer", kYo, u"compongo"},
                      FormCase{u"roer", kYo, u"roo/roigo/royo"}, FormCase{u"yacer", kYo, u"yazgo/yazco/yago"},
                      FormCase{u"saber", kYo, u"sé"}, FormCase{u"parecer", kYo, u"parezco"},
                      FormCase{u"reconocer", kYo, u"reconozco"}, FormCase{u"nacer", kYo, u"nazco"},
                      FormCase{u"placer", kYo, u"plazco"},
                      // Compounds go like their simple verb.
                      FormCase{u"atraer", kYo, u"atraigo"}, FormCase{u"deshacer", kYo, u"deshago"},
                      FormCase{u"rehacer", kTu, u"rehaces"}, FormCase{u"convencer", kYo, u"convenzo"},
                      FormCase{u"renacer", kYo, u"renazco"}, FormCase{u"contradecir", kYo, u"contradigo"},
                      FormCase{u"sobresalir", kYo, u"sobresalgo"}, FormCase{u"prever", kYo, u"preveo"},
                      FormCase{u"prever", kTu, u"prevés"}, FormCase{u"prever", kEl, u"prevé"},
                      FormCase{u"prever", kNosotros, u"prevemos"}, FormCase{u"prever", kVosotros, u"prevéis"},
                      FormCase{u"prever", kEllos, u"prevén"}, FormCase{u"entrever", kEllos, u"entrevén"}));

INSTANTIATE_TEST_SUITE_P(ErStems, PresentIndicative,
                         ::testing::Values(FormCase{u"cocer", kTu, u"cueces"}, FormCase{u"torcer", kEl, u"tuerce"},
                                           FormCase{u"poder", kYo, u"puedo"}, FormCase{u"mover", kEllos, u"mueven"},
                                           FormCase{u"querer", kTu, u"quieres"},
                                           FormCase{u"devolver", kYo, u"devuelvo"},
                                           FormCase{u"resolver", kYo, u"resuelvo"},
                                           FormCase{u"absolver", kEl, u"absuelve"},
                                           FormCase{u"disolver", kEllos, u"disuelven"},
                                           FormCase{u"soler", kEl, u"suele"}, FormCase{u"oler", kYo, u"huelo"},
                                           FormCase{u"oler", kNosotros, u"olemos"}, FormCase{u"ver", kTu, u"ves"},
                                           FormCase{u"ver", kVosotros, u"veis"}, FormCase{u"perder", kEl, u"pierde"}));

INSTANTIATE_TEST_SUITE_P(IrYoForms, PresentIndicative,
                         ::testing::Values(FormCase{u"seguir", kYo, u"sigo"}, FormCase{u"elegir", kYo, u"elijo"},
                                           FormCase{u"delinquir", kYo, u"delinco"},
                                           FormCase{u"dirigir", kYo, u"dirijo"}, FormCase{u"venir", kYo, u"vengo"},
                                           FormCase{u"convenir", kYo, u"convengo"}, FormCase{u"salir", kYo, u"salgo"},
                                           FormCase{u"asir", kYo, u"asgo"}, FormCase{u"distinguir", kYo, u"distingo"},
                                           FormCase{u"decir", kYo, u"digo"}, FormCase{u"bendecir", kYo, u"bendigo"},
                                           FormCase{u"conducir", kYo, u"conduzco"}, FormCase{u"lucir", kYo, u"luzco"},
                                           FormCase{u"esparcir", kYo, u"esparzo"}, FormCase{u"oír", kYo, u"oigo"}));

INSTANTIATE_TEST_SUITE_P(
    IrStems, PresentIndicative,
    ::testing::Values(FormCase{u"seguir", kTu, u"sigues"}, FormCase{u"conseguir", kYo, u"consigo"},
                      FormCase{u"conseguir", kEl, u"consigue"}, FormCase{u"proseguir", kEllos, u"prosiguen"},
                      FormCase{u"regir", kYo, u"rijo"}, FormCase{u"corregir", kYo, u"corrijo"},
                      FormCase{u"corregir", kTu, u"corriges"}, FormCase{u"competir", kYo, u"compito"},
                      FormCase{u"presentir", kYo, u"presiento"}, FormCase{u"elegir", kEl, u"elige"},
                      FormCase{u"decir", kTu, u"dices"}, FormCase{u"decir", kNosotros, u"decimos"},
                      FormCase{u"venir", kTu, u"vienes"}, FormCase{u"convenir", kEl, u"conviene"},
                      FormCase{u"sentir", kYo, u"siento"}, FormCase{u"dormir", kEl, u"duerme"},
                      FormCase{u"adquirir", kEllos, u"adquieren"}, FormCase{u"pedir", kYo, u"pido"},
                      FormCase{u"servir", kTu, u"sirves"}, FormCase{u"destruir", kYo, u"destruyo"},
                      FormCase{u"destruir", kNosotros, u"destruimos"}, FormCase{u"argüir", kYo, u"arguyo"},
                      FormCase{u"argüir", kNosotros, u"argüimos"}, FormCase{u"distinguir", kTu, u"distingues"},
                      FormCase{u"oír", kTu, u"oyes"}, FormCase{u"oír", kNosotros, u"oímos"},
                      FormCase{u"oír", kVosotros, u"oís"}, FormCase{u"reír", kYo, u"río"},
                      FormCase{u"reír", kNosotros, u"reímos"}, FormCase{u"reír", kVosotros, u"reís"},
                      FormCase{u"sonreír", kTu, u"sonríes"}, FormCase{u"prohibir", kYo, u"prohíbo"},
                      FormCase{u"reunir", kEl, u"reúne"}, FormCase{u"reunir", kNosotros, u"reunimos"}));

INSTANTIATE_TEST_SUITE_P(Defective, PresentIndicative,
                         ::testing::Values(FormCase{u"abolir", kNosotros, u"abolimos"}, FormCase{u"embaír", kTu, u""},
                                           FormCase{u"embaír", kNosotros, u"embaímos"},
                                           FormCase{u"podrir", kYo, u"pudro"}, FormCase{u"plañir", kEl, u"plañe"}));

}  // namespace
}  // namespace palomir
