// The irregular verbs: one row per verb, holding every irregularity it has.
// A row reached by ending also serves every verb ending in its root, which
// takes its forms after a prefix of its own: "man" + "tengo", "re" + "híce".
#pragma once

#include <string_view>

#include "person_forms.h"
#include "verb_models.h"

namespace palomir::detail::models {
// Paradigms laid out by hand, a tense a line where it fits.
// clang-format off

using namespace std::string_view_literals;

inline constexpr PersonForms kSerPresent = {u"soy"sv, u"eres"sv, u"es"sv, u"somos"sv, u"sois"sv, u"son"sv};
inline constexpr PersonForms kSerImperfect = {u"era"sv, u"eras"sv, u"era"sv, u"éramos"sv, u"erais"sv, u"eran"sv};
inline constexpr PersonForms kFui = {u"fui"sv, u"fuiste"sv, u"fue"sv, u"fuimos"sv, u"fuisteis"sv, u"fueron"sv};
inline constexpr PersonForms kIrPresent = {u"voy"sv, u"vas"sv, u"va"sv, u"vamos"sv, u"vais"sv, u"van"sv};
inline constexpr PersonForms kIrImperfect = {u"iba"sv, u"ibas"sv, u"iba"sv, u"íbamos"sv, u"ibais"sv, u"iban"sv};
inline constexpr PersonForms kEstarPresent = {u"estoy"sv, u"estás"sv, u"está"sv, u"estamos"sv, u"estáis"sv, u"están"sv};
inline constexpr PersonForms kEstarSubjunctive = {u"esté"sv, u"estés"sv, u"esté"sv, u"estemos"sv, u"estéis"sv, u"estén"sv};
inline constexpr PersonForms kHaberPresent = {u"he"sv, u"has"sv, u"ha"sv, u"hemos"sv, u"habéis"sv, u"han"sv};
inline constexpr PersonForms kDarSubjunctive = {u"dé"sv, u"des"sv, u"dé"sv, u"demos"sv, u"deis"sv, u"den"sv};
inline constexpr PersonForms kErguirPresent = {u"irgo/yergo"sv, u"irgues/yergues"sv, u"irgue/yergue"sv,
                                               u"erguimos"sv,   u"erguís"sv,         u"irguen/yerguen"sv};
inline constexpr PersonForms kErguirSubjunctive = {u"irga/yerga"sv, u"irgas/yergas"sv, u"irga/yerga"sv,
                                                   u"irgamos"sv,    u"irgáis"sv,       u"irgan/yergan"sv};
inline constexpr PersonForms kRaerSubjunctive = {u"raiga/raya"sv,       u"raigas/rayas"sv,   u"raiga/raya"sv,
                                                 u"raigamos/rayamos"sv, u"raigáis/rayáis"sv, u"raigan/rayan"sv};
inline constexpr PersonForms kRoerSubjunctive = {
    u"roa/roiga/roya"sv,          u"roas/roigas/royas"sv,    u"roa/roiga/roya"sv,
    u"roamos/roigamos/royamos"sv, u"roáis/roigáis/royáis"sv, u"roan/roigan/royan"sv};
inline constexpr PersonForms kYacerSubjunctive = {
    u"yazca/yazga/yaga"sv,          u"yazcas/yazgas/yagas"sv,    u"yazca/yazga/yaga"sv,
    u"yazcamos/yazgamos/yagamos"sv, u"yazcáis/yazgáis/yagáis"sv, u"yazcan/yazgan/yagan"sv};

inline constexpr CellForms kIrCells[] = {{Tense::kImperative, Person::kNosotros, u"vamos/vayamos"sv}};
inline constexpr CellForms kPlacerCells[] = {
    {Tense::kPreterite, Person::kEl, u"plació/plugo"sv},
    {Tense::kPreterite, Person::kEllos, u"placieron/pluguieron"sv},
    {Tense::kPresentSubjunctive, Person::kEl, u"plazca/plegue/plega"sv},
    {Tense::kImperfectSubjunctive, Person::kEl, u"placiera/pluguiera/placiese/pluguiese"sv},
    {Tense::kFutureSubjunctive, Person::kEl, u"placiere/pluguiere"sv},
    {Tense::kImperative, Person::kEl, u"plazca"sv},  // an order: the wishes plegue and plega are no imperative
};

inline constexpr std::u16string_view kVerCompounds[] = {u"prever"sv, u"entrever"sv, u"rever"sv, u"antever"sv,
                                                        u"trasver"sv};
inline constexpr std::u16string_view kDarCompounds[] = {u"desdar"sv};
inline constexpr std::u16string_view kSaberCompounds[] = {u"resaber"sv};
inline constexpr std::u16string_view kAndarCompounds[] = {u"desandar"sv};
inline constexpr std::u16string_view kAsirCompounds[] = {u"desasir"sv};
inline constexpr std::u16string_view kRoerCompounds[] = {u"corroer"sv};
inline constexpr std::u16string_view kAbrirCompounds[] = {u"entreabrir"sv, u"reabrir"sv};
inline constexpr std::u16string_view kBendecirCompounds[] = {u"maldecir"sv};
inline constexpr std::u16string_view kPredecirCompounds[] = {u"contradecir"sv};

inline constexpr VerbModel kVerbModels[] = {
    {.verb = u"ser"sv, .subjunctiveStem = u"se"sv, .present = &kSerPresent, .preteriteForms = &kFui,
     .imperfect = &kSerImperfect, .imperative = u"sé"sv},
    {.verb = u"ir"sv, .subjunctiveStem = u"vay"sv, .present = &kIrPresent, .preteriteForms = &kFui,
     .imperfect = &kIrImperfect, .imperative = u"ve"sv, .cells = kIrCells},
    {.verb = u"estar"sv, .present = &kEstarPresent, .subjunctive = &kEstarSubjunctive, .preterite = u"estuv"sv},
    {.verb = u"haber"sv, .subjunctiveStem = u"hay"sv, .present = &kHaberPresent, .preterite = u"hub"sv,
     .future = u"habr"sv},
    {.verb = u"dar"sv, .compounds = Compounds::kListed, .listed = kDarCompounds, .yo = u"doy"sv,
     .subjunctive = &kDarSubjunctive, .preteriteErEndings = true},
    {.verb = u"ver"sv, .compounds = Compounds::kListed, .listed = kVerCompounds, .yo = u"veo"sv,
     .imperfectStem = u"ve"sv, .participle = u"visto"sv},
    {.verb = u"saber"sv, .compounds = Compounds::kListed, .listed = kSaberCompounds, .yo = u"sé"sv,
     .subjunctiveStem = u"sep"sv, .preterite = u"sup"sv, .future = u"sabr"sv},
    {.verb = u"caber"sv, .yo = u"quepo"sv, .preterite = u"cup"sv, .future = u"cabr"sv},
    {.verb = u"poder"sv, .stemChange = StemChange::kDiphthong, .preterite = u"pud"sv, .future = u"podr"sv,
     .gerund = u"pudiendo"sv},
    {.verb = u"querer"sv, .compounds = Compounds::kByEnding, .stemChange = StemChange::kDiphthong,
     .preterite = u"quis"sv, .future = u"querr"sv},
    {.verb = u"tener"sv, .compounds = Compounds::kByEnding, .stemChange = StemChange::kDiphthong,
     .yo = u"tengo"sv, .preterite = u"tuv"sv, .future = u"tendr"sv, .imperative = u"ten"sv},
    {.verb = u"poner"sv, .compounds = Compounds::kByEnding, .yo = u"pongo"sv, .preterite = u"pus"sv,
     .future = u"pondr"sv, .imperative = u"pon"sv, .participle = u"puesto"sv},
    {.verb = u"venir"sv, .compounds = Compounds::kByEnding, .stemChange = StemChange::kDiphthongRaise,
     .yo = u"vengo"sv, .preterite = u"vin"sv, .future = u"vendr"sv, .imperative = u"ven"sv},
    {.verb = u"hacer"sv, .compounds = Compounds::kByEnding, .yo = u"hago"sv, .preterite = u"hic"sv,
     .future = u"har"sv, .imperative = u"haz"sv, .participle = u"hecho"sv},
    {.verb = u"satisfacer"sv, .root = u"facer"sv, .compounds = Compounds::kByEnding, .yo = u"satisfago"sv,
     .preterite = u"satisfic"sv, .future = u"satisfar"sv, .imperative = u"satisfaz/satisface"sv,
     .participle = u"satisfecho"sv},
    {.verb = u"decir"sv, .compounds = Compounds::kByEnding, .stemChange = StemChange::kRaise, .yo = u"digo"sv,
     .preterite = u"dij"sv, .future = u"dir"sv, .imperative = u"di"sv, .imperativeOwnOnly = true,
     .participle = u"dicho"sv},
    // Future, imperative and participle by the rules: bendeciré, bendice, bendecido.
    {.verb = u"bendecir"sv, .root = u"decir"sv, .compounds = Compounds::kListed, .listed = kBendecirCompounds,
     .stemChange = StemChange::kRaise, .yo = u"bendigo"sv, .preterite = u"bendij"sv},
    // Both futures are standard; the imperative by the rules: predice.
    {.verb = u"predecir"sv, .root = u"decir"sv, .compounds = Compounds::kListed, .listed = kPredecirCompounds,
     .stemChange = StemChange::kRaise, .yo = u"predigo"sv, .preterite = u"predij"sv,
     .future = u"predir/predecir"sv, .participle = u"predicho"sv},
    {.verb = u"conducir"sv, .root = u"ducir"sv, .compounds = Compounds::kByEnding, .yo = u"conduzco"sv,
     .preterite = u"conduj"sv},
    {.verb = u"traer"sv, .compounds = Compounds::kByEnding, .yo = u"traigo"sv, .preterite = u"traj"sv},
    {.verb = u"caer"sv, .compounds = Compounds::kByEnding, .yo = u"caigo"sv},
    {.verb = u"oír"sv, .compounds = Compounds::kByEnding, .yo = u"oigo"sv},
    {.verb = u"salir"sv, .compounds = Compounds::kByEnding, .yo = u"salgo"sv, .future = u"saldr"sv,
     .imperative = u"sal"sv},
    {.verb = u"valer"sv, .compounds = Compounds::kByEnding, .yo = u"valgo"sv, .future = u"valdr"sv},
    {.verb = u"asir"sv, .compounds = Compounds::kListed, .listed = kAsirCompounds, .yo = u"asgo"sv},
    {.verb = u"andar"sv, .compounds = Compounds::kListed, .listed = kAndarCompounds, .preterite = u"anduv"sv},
    {.verb = u"yacer"sv, .compounds = Compounds::kByEnding, .yo = u"yazgo/yazco/yago"sv, .subjunctive = &kYacerSubjunctive,
     .imperative = u"yace/yaz"sv},
    // raigo or rayo, as the Real Academia's dictionary conjugates raer: no "rao".
    {.verb = u"raer"sv, .yo = u"raigo/rayo"sv, .subjunctive = &kRaerSubjunctive},
    {.verb = u"roer"sv, .compounds = Compounds::kListed, .listed = kRoerCompounds, .yo = u"roo/roigo/royo"sv,
     .subjunctive = &kRoerSubjunctive},
    {.verb = u"abrir"sv, .compounds = Compounds::kListed, .listed = kAbrirCompounds, .participle = u"abierto"sv},
    {.verb = u"erguir"sv, .stemChange = StemChange::kRaise, .present = &kErguirPresent,
     .subjunctive = &kErguirSubjunctive},
    {.verb = u"placer"sv, .cells = kPlacerCells},
    {.verb = u"desosar"sv, .stemChange = StemChange::kDiphthong, .stressedStem = u"deshues"sv},
};

// clang-format on
}  // namespace palomir::detail::models
