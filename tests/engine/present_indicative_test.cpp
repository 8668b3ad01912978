#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::FormCase;

using PresentIndicative = testing::TenseTable<kPresentIndicative>;

TEST_P(PresentIndicative, GivesTheForms) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(Regular, PresentIndicative,
                         ::testing::Values(FormCase{u"hablar", 0, u"hablo"}, FormCase{u"hablar", 4, u"habláis"},
                                           FormCase{u"comer", 4, u"coméis"}, FormCase{u"vivir", 3, u"vivimos"},
                                           FormCase{u"vivir", 4, u"vivís"}));

INSTANTIATE_TEST_SUITE_P(WholeVerbs, PresentIndicative,
                         ::testing::Values(FormCase{u"nevar", 0, u""}, FormCase{u"nevar", 2, u"nieva"},
                                           FormCase{u"llover", 5, u""}, FormCase{u"llover", 2, u"llueve"},
                                           FormCase{u"colar", 1, u"colas/cuelas"}, FormCase{u"colar", 3, u"colamos"},
                                           FormCase{u"erguir", 0, u"irgo/yergo"}, FormCase{u"erguir", 4, u"erguís"},
                                           FormCase{u"haber", 4, u"habéis"}, FormCase{u"ir", 3, u"vamos"},
                                           FormCase{u"ser", 1, u"eres"}, FormCase{u"estar", 5, u"están"},
                                           FormCase{u"obtener", 2, u"obtiene"}, FormCase{u"tener", 3, u"tenemos"},
                                           FormCase{u"mantener", 0, u"mantengo"}));

INSTANTIATE_TEST_SUITE_P(ArVerbs, PresentIndicative,
                         ::testing::Values(FormCase{u"dar", 0, u"doy"}, FormCase{u"dar", 4, u"dais"},
                                           FormCase{u"guiar", 4, u"guiais"}, FormCase{u"huir", 4, u"huis"},
                                           FormCase{u"pensar", 0, u"pienso"}, FormCase{u"pensar", 3, u"pensamos"},
                                           FormCase{u"jugar", 2, u"juega"}, FormCase{u"negar", 5, u"niegan"},
                                           FormCase{u"regar", 0, u"riego"}, FormCase{u"colgar", 0, u"cuelgo"},
                                           FormCase{u"errar", 0, u"yerro"}, FormCase{u"errar", 4, u"erráis"},
                                           FormCase{u"aberrar", 1, u"aberras"}, FormCase{u"agorar", 2, u"agüera"},
                                           FormCase{u"avergonzar", 0, u"avergüenzo"},
                                           FormCase{u"desosar", 5, u"deshuesan"}, FormCase{u"actuar", 0, u"actúo"},
                                           FormCase{u"adecuar", 1, u"adecuas/adecúas"},
                                           FormCase{u"averiguar", 0, u"averiguo"}, FormCase{u"enviar", 1, u"envías"},
                                           FormCase{u"cambiar", 0, u"cambio"}, FormCase{u"estudiar", 5, u"estudian"},
                                           FormCase{u"ensuciar", 2, u"ensucia"}, FormCase{u"guiar", 0, u"guío"},
                                           FormCase{u"vaciar", 1, u"vacías"}, FormCase{u"aislar", 2, u"aísla"},
                                           FormCase{u"ahumar", 0, u"ahúmo"}, FormCase{u"enraizar", 0, u"enraízo"},
                                           FormCase{u"ahincar", 5, u"ahíncan"},
                                           FormCase{u"cabrahigar", 0, u"cabrahígo"}));

INSTANTIATE_TEST_SUITE_P(
    ErYoForms, PresentIndicative,
    ::testing::Values(
        FormCase{u"caber", 0, u"quepo"}, FormCase{u"caber", 1, u"cabes"}, FormCase{u"recoger", 0, u"recojo"},
        FormCase{u"proteger", 0, u"protejo"}, FormCase{u"ver", 0, u"veo"}, FormCase{u"raer", 0, u"rao/raigo/rayo"},
        FormCase{u"traer", 0, u"traigo"}, FormCase{u"equivaler", 0, u"equivalgo"}, FormCase{u"vencer", 0, u"venzo"},
        FormCase{u"ejercer", 0, u"ejerzo"}, FormCase{u"caer", 0, u"caigo"}, FormCase{u"hacer", 0, u"hago"},
        FormCase{u"satisfacer", 0, u"satisfago"}, FormCase{u"cocer", 0, u"cuezo"}, FormCase{u"escocer", 0, u"escuezo"},
        FormCase{u"torcer", 0, u"tuerzo"}, FormCase{u"retorcer", 0, u"retuerzo"}, FormCase{u"componer", 0, u"compongo"},
        FormCase{u"roer", 0, u"roo/roigo/royo"}, FormCase{u"yacer", 0, u"yazgo/yazco/yago"},
        FormCase{u"saber", 0, u"sé"}, FormCase{u"parecer", 0, u"parezco"}, FormCase{u"reconocer", 0, u"reconozco"},
        FormCase{u"nacer", 0, u"nazco"}, FormCase{u"placer", 0, u"plazco"},
        // Compounds go like their simple verb.
        FormCase{u"atraer", 0, u"atraigo"}, FormCase{u"deshacer", 0, u"deshago"}, FormCase{u"rehacer", 1, u"rehaces"},
        FormCase{u"convencer", 0, u"convenzo"}, FormCase{u"renacer", 0, u"renazco"},
        FormCase{u"contradecir", 0, u"contradigo"}, FormCase{u"sobresalir", 0, u"sobresalgo"},
        FormCase{u"prever", 0, u"preveo"}, FormCase{u"prever", 1, u"prevés"}, FormCase{u"prever", 2, u"prevé"},
        FormCase{u"prever", 3, u"prevemos"}, FormCase{u"prever", 4, u"prevéis"}, FormCase{u"prever", 5, u"prevén"},
        FormCase{u"entrever", 5, u"entrevén"}));

INSTANTIATE_TEST_SUITE_P(ErStems, PresentIndicative,
                         ::testing::Values(FormCase{u"cocer", 1, u"cueces"}, FormCase{u"torcer", 2, u"tuerce"},
                                           FormCase{u"poder", 0, u"puedo"}, FormCase{u"mover", 5, u"mueven"},
                                           FormCase{u"querer", 1, u"quieres"}, FormCase{u"devolver", 0, u"devuelvo"},
                                           FormCase{u"resolver", 0, u"resuelvo"}, FormCase{u"absolver", 2, u"absuelve"},
                                           FormCase{u"disolver", 5, u"disuelven"}, FormCase{u"soler", 2, u"suele"},
                                           FormCase{u"oler", 0, u"huelo"}, FormCase{u"oler", 3, u"olemos"},
                                           FormCase{u"ver", 1, u"ves"}, FormCase{u"ver", 4, u"veis"},
                                           FormCase{u"perder", 2, u"pierde"}));

INSTANTIATE_TEST_SUITE_P(IrYoForms, PresentIndicative,
                         ::testing::Values(FormCase{u"seguir", 0, u"sigo"}, FormCase{u"elegir", 0, u"elijo"},
                                           FormCase{u"delinquir", 0, u"delinco"}, FormCase{u"dirigir", 0, u"dirijo"},
                                           FormCase{u"venir", 0, u"vengo"}, FormCase{u"convenir", 0, u"convengo"},
                                           FormCase{u"salir", 0, u"salgo"}, FormCase{u"asir", 0, u"asgo"},
                                           FormCase{u"distinguir", 0, u"distingo"}, FormCase{u"decir", 0, u"digo"},
                                           FormCase{u"bendecir", 0, u"bendigo"}, FormCase{u"conducir", 0, u"conduzco"},
                                           FormCase{u"lucir", 0, u"luzco"}, FormCase{u"esparcir", 0, u"esparzo"},
                                           FormCase{u"oír", 0, u"oigo"}));

INSTANTIATE_TEST_SUITE_P(
    IrStems, PresentIndicative,
    ::testing::Values(
        FormCase{u"seguir", 1, u"sigues"}, FormCase{u"conseguir", 0, u"consigo"},
        FormCase{u"conseguir", 2, u"consigue"}, FormCase{u"proseguir", 5, u"prosiguen"}, FormCase{u"regir", 0, u"rijo"},
        FormCase{u"corregir", 0, u"corrijo"}, FormCase{u"corregir", 1, u"corriges"},
        FormCase{u"competir", 0, u"compito"}, FormCase{u"presentir", 0, u"presiento"}, FormCase{u"elegir", 2, u"elige"},
        FormCase{u"decir", 1, u"dices"}, FormCase{u"decir", 3, u"decimos"}, FormCase{u"venir", 1, u"vienes"},
        FormCase{u"convenir", 2, u"conviene"}, FormCase{u"sentir", 0, u"siento"}, FormCase{u"dormir", 2, u"duerme"},
        FormCase{u"adquirir", 5, u"adquieren"}, FormCase{u"pedir", 0, u"pido"}, FormCase{u"servir", 1, u"sirves"},
        FormCase{u"destruir", 0, u"destruyo"}, FormCase{u"destruir", 3, u"destruimos"},
        FormCase{u"argüir", 0, u"arguyo"}, FormCase{u"argüir", 3, u"argüimos"},
        FormCase{u"distinguir", 1, u"distingues"}, FormCase{u"oír", 1, u"oyes"}, FormCase{u"oír", 3, u"oímos"},
        FormCase{u"oír", 4, u"oís"}, FormCase{u"reír", 0, u"río"}, FormCase{u"reír", 3, u"reímos"},
        FormCase{u"reír", 4, u"reís"}, FormCase{u"sonreír", 1, u"sonríes"}, FormCase{u"prohibir", 0, u"prohíbo"},
        FormCase{u"reunir", 2, u"reúne"}, FormCase{u"reunir", 3, u"reunimos"}));

INSTANTIATE_TEST_SUITE_P(Defective, PresentIndicative,
                         ::testing::Values(FormCase{u"abolir", 3, u"abolimos"}, FormCase{u"embaír", 1, u""},
                                           FormCase{u"embaír", 3, u"embaímos"}, FormCase{u"podrir", 0, u"pudro"},
                                           FormCase{u"plañir", 2, u"plañe"}));

}  // namespace
}  // namespace palomir
