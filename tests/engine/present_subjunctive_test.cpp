#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::FormCase;

using PresentSubjunctive = testing::TenseTable<kPresentSubjunctive>;

TEST_P(PresentSubjunctive, GivesTheForms) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(Regular, PresentSubjunctive,
                         ::testing::Values(FormCase{u"hablar", 0, u"hable"}, FormCase{u"hablar", 4, u"habléis"},
                                           FormCase{u"comer", 3, u"comamos"}, FormCase{u"vivir", 5, u"vivan"}));

INSTANTIATE_TEST_SUITE_P(YoStem, PresentSubjunctive,
                         ::testing::Values(FormCase{u"tener", 0, u"tenga"}, FormCase{u"tener", 3, u"tengamos"},
                                           FormCase{u"hacer", 4, u"hagáis"}, FormCase{u"caber", 0, u"quepa"},
                                           FormCase{u"decir", 5, u"digan"}, FormCase{u"conocer", 2, u"conozca"},
                                           FormCase{u"pedir", 3, u"pidamos"}, FormCase{u"poner", 1, u"pongas"},
                                           FormCase{u"valer", 0, u"valga"}, FormCase{u"perder", 0, u"pierda"},
                                           FormCase{u"dar", 0, u"dé"}, FormCase{u"dar", 2, u"dé"},
                                           FormCase{u"dar", 1, u"des"}, FormCase{u"dar", 3, u"demos"},
                                           FormCase{u"dar", 4, u"deis"}, FormCase{u"guiar", 4, u"guieis"},
                                           FormCase{u"dar", 5, u"den"}, FormCase{u"comenzar", 3, u"comencemos"},
                                           FormCase{u"comenzar", 4, u"comencéis"},
                                           FormCase{u"comenzar", 0, u"comience"}, FormCase{u"conseguir", 2, u"consiga"},
                                           FormCase{u"corregir", 5, u"corrijan"}, FormCase{u"resolver", 0, u"resuelva"},
                                           FormCase{u"resolver", 3, u"resolvamos"},
                                           FormCase{u"proteger", 0, u"proteja"}, FormCase{u"argüir", 5, u"arguyan"}));

INSTANTIATE_TEST_SUITE_P(WholeVerbs, PresentSubjunctive,
                         ::testing::Values(FormCase{u"colar", 0, u"cole/cuele"}, FormCase{u"colar", 3, u"colemos"},
                                           FormCase{u"erguir", 0, u"irga/yerga"}, FormCase{u"erguir", 2, u"irga/yerga"},
                                           FormCase{u"estar", 4, u"estéis"}, FormCase{u"raer", 3, u"raigamos/rayamos"},
                                           FormCase{u"roer", 5, u"roan/roigan/royan"},
                                           FormCase{u"yacer", 4, u"yazcáis/yazgáis/yagáis"},
                                           FormCase{u"embaír", 2, u""}, FormCase{u"abolir", 3, u""},
                                           FormCase{u"balbucir", 1, u""}));

// The yo stem of a verb whose present has no yo form.
INSTANTIATE_TEST_SUITE_P(Impersonal, PresentSubjunctive,
                         ::testing::Values(FormCase{u"nevar", 0, u""}, FormCase{u"llover", 5, u""},
                                           FormCase{u"acaecer", 5, u"acaezcan"}, FormCase{u"acaecer", 0, u""},
                                           FormCase{u"nevar", 2, u"nieve"}, FormCase{u"llover", 2, u"llueva"},
                                           FormCase{u"amanecer", 2, u"amanezca"}, FormCase{u"granizar", 2, u"granice"},
                                           FormCase{u"garuar", 2, u"garúe"}, FormCase{u"acontecer", 2, u"acontezca"},
                                           FormCase{u"atañer", 2, u"ataña"}, FormCase{u"atañer", 5, u"atañan"}));

INSTANTIATE_TEST_SUITE_P(ArSpellingAndStems, PresentSubjunctive,
                         ::testing::Values(FormCase{u"buscar", 5, u"busquen"}, FormCase{u"llegar", 0, u"llegue"},
                                           FormCase{u"pagar", 3, u"paguemos"},
                                           FormCase{u"averiguar", 3, u"averigüemos"}, FormCase{u"cazar", 0, u"cace"},
                                           FormCase{u"cazar", 3, u"cacemos"}, FormCase{u"volcar", 0, u"vuelque"},
                                           FormCase{u"volcar", 3, u"volquemos"}, FormCase{u"jugar", 0, u"juegue"},
                                           FormCase{u"jugar", 3, u"juguemos"}, FormCase{u"forzar", 0, u"fuerce"},
                                           FormCase{u"esforzar", 3, u"esforcemos"},
                                           FormCase{u"avergonzar", 0, u"avergüence"},
                                           FormCase{u"avergonzar", 4, u"avergoncéis"},
                                           FormCase{u"empezar", 0, u"empiece"}, FormCase{u"empezar", 3, u"empecemos"},
                                           FormCase{u"pensar", 3, u"pensemos"}, FormCase{u"negar", 0, u"niegue"},
                                           FormCase{u"regar", 2, u"riegue"}, FormCase{u"negar", 3, u"neguemos"}));

INSTANTIATE_TEST_SUITE_P(ArAccents, PresentSubjunctive,
                         ::testing::Values(FormCase{u"actuar", 0, u"actúe"}, FormCase{u"actuar", 3, u"actuemos"},
                                           FormCase{u"esquiar", 0, u"esquíe"}, FormCase{u"esquiar", 3, u"esquiemos"},
                                           FormCase{u"cambiar", 0, u"cambie"}, FormCase{u"estudiar", 5, u"estudien"},
                                           FormCase{u"rociar", 2, u"rocíe"}, FormCase{u"aislar", 0, u"aísle"},
                                           FormCase{u"aislar", 3, u"aislemos"}, FormCase{u"ahincar", 0, u"ahínque"},
                                           FormCase{u"ahincar", 3, u"ahinquemos"},
                                           FormCase{u"cabrahigar", 0, u"cabrahígue"}));

INSTANTIATE_TEST_SUITE_P(OtherFixedStems, PresentSubjunctive,
                         ::testing::Values(FormCase{u"reír", 0, u"ría"}, FormCase{u"reír", 3, u"riamos"},
                                           FormCase{u"reír", 4, u"riais"}, FormCase{u"freír", 3, u"friamos"},
                                           FormCase{u"freír", 4, u"friais"}, FormCase{u"sonreír", 0, u"sonría"},
                                           FormCase{u"sonreír", 3, u"sonriamos"}, FormCase{u"sonreír", 4, u"sonriáis"},
                                           FormCase{u"prohibir", 0, u"prohíba"}, FormCase{u"reunir", 4, u"reunáis"},
                                           FormCase{u"ir", 3, u"vayamos"}, FormCase{u"saber", 0, u"sepa"},
                                           FormCase{u"ver", 1, u"veas"}, FormCase{u"ser", 2, u"sea"},
                                           FormCase{u"haber", 5, u"hayan"}));

INSTANTIATE_TEST_SUITE_P(OtherStemChanges, PresentSubjunctive,
                         ::testing::Values(FormCase{u"dormir", 0, u"duerma"}, FormCase{u"dormir", 3, u"durmamos"},
                                           FormCase{u"morir", 5, u"mueran"}, FormCase{u"sentir", 0, u"sienta"},
                                           FormCase{u"sentir", 4, u"sintáis"}, FormCase{u"cocer", 0, u"cueza"},
                                           FormCase{u"cocer", 3, u"cozamos"}, FormCase{u"torcer", 5, u"tuerzan"},
                                           FormCase{u"volver", 0, u"vuelva"}, FormCase{u"volver", 3, u"volvamos"},
                                           FormCase{u"poder", 3, u"podamos"}, FormCase{u"oler", 0, u"huela"},
                                           FormCase{u"oler", 3, u"olamos"},
                                           FormCase{u"placer", 2, u"plazca/plegue/plega"},
                                           FormCase{u"placer", 3, u"plazcamos"}));

}  // namespace
}  // namespace palomir
