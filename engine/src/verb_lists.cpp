#include "verb_lists.h"

#include <algorithm>
#include <array>

#include "verb_hash.h"
#include "verb_model_table.h"

using namespace std::string_view_literals;

namespace palomir {
namespace {
// Lists laid out by hand, many words a line: clang-format would put one a line.
// clang-format off

// Stem changes. A verb whose ending tells its change (-sentir, -pedir,
// -torcer...) is not listed: the analysis reads the ending. A prefixed verb
// is listed as the Real Academia's dictionary conjugates it (acolgar,
// desnegar, atesar like entesar): no rule of prefixes holds, as the regular
// descolar, destronar and desatorar show.
constexpr std::u16string_view kDiphthongListed[] = {
    u"abeldar"sv, u"ablentar"sv, u"abnegar"sv, u"abuñolar"sv, u"acertar"sv, u"aclocar"sv, u"acolgar"sv, u"acollar"sv,
    u"acordar"sv, u"acornar"sv, u"acostar"sv, u"acrecentar"sv, u"adestrar"sv, u"aferrar"sv, u"afollar"sv, u"aforar"sv,
    u"agorar"sv, u"albeldar"sv, u"alebrar"sv, u"alentar"sv, u"aliquebrar"sv, u"almorzar"sv, u"alongar"sv, u"amelar"sv,
    u"amoblar"sv, u"amolar"sv, u"amostrar"sv, u"amover"sv, u"aneblar"sv, u"anzolar"sv, u"apacentar"sv, u"apercollar"sv,
    u"apergollar"sv, u"apernar"sv, u"apescollar"sv, u"apostar"sv, u"apretar"sv, u"aprobar"sv, u"arrendar"sv,
    u"ascender"sv, u"asentar"sv, u"aserrar"sv, u"asolar"sv, u"asoldar"sv, u"asonar"sv, u"aspaventar"sv, u"atender"sv,
    u"aterrar"sv, u"atesar"sv, u"atestar"sv, u"atorar"sv, u"atravesar"sv, u"atronar"sv, u"autodefender"sv, u"aventar"sv,
    u"avergonzar"sv, u"azolar"sv, u"beldar"sv, u"calentar"sv, u"cegar"sv, u"cerner"sv, u"cernir"sv, u"cerrar"sv,
    u"cimentar"sv, u"circunvolar"sv, u"clocar"sv, u"coextender"sv, u"colar"sv, u"colgar"sv, u"comenzar"sv,
    u"comprobar"sv, u"concernir"sv, u"concertar"sv, u"concordar"sv, u"condescender"sv, u"condoler"sv, u"confesar"sv,
    u"conmover"sv, u"consolar"sv, u"consonar"sv, u"contar"sv, u"contender"sv, u"contramanifestar"sv, u"costar"sv,
    u"decentar"sv, u"dedolar"sv, u"defender"sv, u"degollar"sv, u"demoler"sv, u"demostrar"sv, u"denegar"sv,
    u"denostar"sv, u"dentar"sv, u"derrenegar"sv, u"derrengar"sv, u"desacertar"sv, u"desacollar"sv, u"desacordar"sv,
    u"desaferrar"sv, u"desaforar"sv, u"desalentar"sv, u"desamoblar"sv, u"desapretar"sv, u"desaprobar"sv,
    u"desarrendar"sv, u"desasentar"sv, u"desasosegar"sv, u"desatender"sv, u"desatentar"sv, u"desaterrar"sv,
    u"descender"sv, u"descerrar"sv, u"descimentar"sv, u"descolgar"sv, u"descollar"sv, u"desconcertar"sv,
    u"desconsolar"sv, u"descontar"sv, u"descordar"sv, u"descornar"sv, u"descostar"sv, u"desdentar"sv, u"desempedrar"sv,
    u"desencerrar"sv, u"desencordar"sv, u"desencovar"sv, u"desengrosar"sv, u"desentender"sv, u"desenterrar"sv,
    u"desflocar"sv, u"desforzar"sv, u"desgobernar"sv, u"deshelar"sv, u"desherbar"sv, u"desherrar"sv, u"desinvernar"sv,
    u"deslendrar"sv, u"desmajolar"sv, u"desmelar"sv, u"desmembrar"sv, u"desnegar"sv, u"desnevar"sv, u"desolar"sv,
    u"desoldar"sv, u"desollar"sv, u"desosegar"sv, u"despedrar"sv, u"despernar"sv, u"despertar"sv, u"despezar"sv,
    u"desplegar"sv, u"despoblar"sv, u"destentar"sv, u"desterrar"sv, u"destrocar"sv, u"desventar"sv, u"desvergonzar"sv,
    u"discernir"sv, u"discontar"sv, u"discordar"sv, u"disonar"sv, u"distender"sv, u"dolar"sv, u"doler"sv,
    u"emparentar"sv, u"empedrar"sv, u"empezar"sv, u"emporcar"sv, u"encender"sv, u"encentar"sv, u"encerrar"sv,
    u"enclocar"sv, u"encomendar"sv, u"encomenzar"sv, u"encontrar"sv, u"encorar"sv, u"encordar"sv, u"encostar"sv,
    u"encovar"sv, u"encubertar"sv, u"endentar"sv, u"engorar"sv, u"engrosar"sv, u"enhestar"sv, u"enlenzar"sv,
    u"enllocar"sv, u"enmelar"sv, u"enmendar"sv, u"enmerdar"sv, u"enrocar"sv, u"enrodar"sv, u"ensangrentar"sv,
    u"ensarmentar"sv, u"ensoñar"sv, u"entender"sv, u"enterrar"sv, u"entesar"sv, u"entortar"sv, u"entrecerrar"sv,
    u"entrepernar"sv, u"errar"sv, u"escarmentar"sv, u"escolar"sv, u"esforzar"sv, u"estregar"sv, u"extender"sv,
    u"ferrar"sv, u"follar"sv, u"forzar"sv, u"fregar"sv, u"gobernar"sv, u"grandisonar"sv, u"hacendar"sv, u"heder"sv,
    u"helar"sv, u"hender"sv, u"hendir"sv, u"herbar"sv, u"herrar"sv, u"herventar"sv, u"holgar"sv, u"hollar"sv,
    u"improbar"sv, u"incensar"sv, u"infernar"sv, u"inhestar"sv, u"invernar"sv, u"jamerdar"sv, u"jugar"sv, u"llover"sv,
    u"malentender"sv, u"malsonar"sv, u"mancornar"sv, u"manifestar"sv, u"melar"sv, u"mentar"sv, u"merendar"sv,
    u"moblar"sv, u"moler"sv, u"morder"sv, u"mostrar"sv, u"mover"sv, u"negar"sv, u"nevar"sv, u"oler"sv, u"patiquebrar"sv,
    u"pensar"sv, u"perder"sv, u"perniquebrar"sv, u"plegar"sv, u"poblar"sv, u"premostrar"sv, u"probar"sv, u"promover"sv,
    u"quebrar"sv, u"reapretar"sv, u"reaventar"sv, u"recalentar"sv, u"recentar"sv, u"recolar"sv, u"recomendar"sv,
    u"recomenzar"sv, u"recontar"sv, u"recordar"sv, u"recostar"sv, u"redescontar"sv, u"reencontrar"sv, u"reforzar"sv,
    u"refregar"sv, u"regar"sv, u"regimentar"sv, u"regoldar"sv, u"reherrar"sv, u"rehollar"sv, u"remembrar"sv,
    u"remendar"sv, u"remolar"sv, u"remoler"sv, u"remorder"sv, u"remover"sv, u"rencontrar"sv, u"renegar"sv, u"renovar"sv,
    u"repensar"sv, u"replegar"sv, u"repoblar"sv, u"reprobar"sv, u"requebrar"sv, u"rescontrar"sv, u"resegar"sv,
    u"resembrar"sv, u"resolgar"sv, u"resollar"sv, u"resonar"sv, u"resquebrar"sv, u"restregar"sv, u"retemblar"sv,
    u"retentar"sv, u"retostar"sv, u"retronar"sv, u"reventar"sv, u"reverter"sv, u"revolar"sv, u"revolcar"sv, u"rodar"sv,
    u"rogar"sv, u"rusentar"sv, u"salpimentar"sv, u"sarmentar"sv, u"segar"sv, u"sembrar"sv, u"sementar"sv, u"sentar"sv,
    u"serrar"sv, u"sobrecalentar"sv, u"sobreentender"sv, u"sobrentender"sv, u"sobresembrar"sv, u"sobresolar"sv,
    u"sobreverter"sv, u"sobrevolar"sv, u"socolar"sv, u"solar"sv, u"soldar"sv, u"soler"sv, u"soltar"sv, u"sonar"sv,
    u"sonrodar"sv, u"sorregar"sv, u"sosegar"sv, u"soterrar"sv, u"soñar"sv, u"subarrendar"sv, u"subentender"sv,
    u"subsolar"sv, u"subtender"sv, u"superentender"sv, u"superpoblar"sv, u"temblar"sv, u"tender"sv, u"tentar"sv,
    u"tostar"sv, u"transcender"sv, u"transfregar"sv, u"transterrar"sv, u"trascender"sv, u"trascolar"sv, u"trascordar"sv,
    u"trasegar"sv, u"trasfregar"sv, u"trasoñar"sv, u"trastrocar"sv, u"trasverter"sv, u"trasvolar"sv, u"travesar"sv,
    u"trocar"sv, u"tronar"sv, u"tropezar"sv, u"unisonar"sv, u"ventar"sv, u"verter"sv, u"volar"sv, u"volcar"sv
};

constexpr std::u16string_view kSentirListed[] = {
    u"arrepentir"sv, u"requerir"sv
};

constexpr std::u16string_view kPedirListed[] = {
    u"afreñir"sv, u"astreñir"sv, u"competir"sv, u"concebir"sv, u"constreñir"sv, u"derretir"sv, u"deservir"sv,
    u"embestir"sv, u"estreñir"sv, u"gemir"sv, u"henchir"sv, u"heñir"sv, u"preconcebir"sv, u"rehenchir"sv,
    u"rendir"sv, u"repetir"sv, u"reñir"sv, u"servir"sv
};

constexpr std::u16string_view kHiatusListed[] = {
    u"ahijar"sv, u"ahilar"sv, u"ahincar"sv, u"ahitar"sv, u"ahuchar"sv, u"ahumar"sv, u"ahusar"sv, u"airar"sv,
    u"aislar"sv, u"amohinar"sv, u"arcaizar"sv, u"atraillar"sv, u"aullar"sv, u"aunar"sv, u"aupar"sv, u"baraustar"sv,
    u"cabrahigar"sv, u"cohibir"sv, u"corporeizar"sv, u"desahijar"sv, u"desahitar"sv, u"desahumar"sv, u"desainar"sv,
    u"desaislar"sv, u"desatraillar"sv, u"descafeinar"sv, u"desembaular"sv, u"desenraizar"sv, u"desraizar"sv,
    u"embaular"sv, u"encabrahigar"sv, u"enraizar"sv, u"entreuntar"sv, u"europaizar"sv, u"europeizar"sv, u"hebraizar"sv,
    u"homogeneizar"sv, u"judaizar"sv, u"maullar"sv, u"parahusar"sv, u"prohibir"sv, u"prohijar"sv, u"rehenchir"sv,
    u"rehilar"sv, u"rehuir"sv, u"rehundir"sv, u"rehurtar"sv, u"rehusar"sv, u"reilar"sv, u"reunir"sv, u"reuntar"sv,
    u"sahumar"sv, u"sainar"sv, u"sobrehilar"sv, u"traillar"sv
};

constexpr std::u16string_view kStressedIarListed[] = {
    u"acuantiar"sv, u"adiar"sv, u"aliar"sv, u"almadiar"sv, u"amelarchiar"sv, u"amnistiar"sv, u"ampliar"sv,
    u"ansiar"sv, u"arriar"sv, u"ataviar"sv, u"autografiar"sv, u"averiar"sv, u"aviar"sv, u"biografiar"sv,
    u"cablegrafiar"sv, u"calcografiar"sv, u"caligrafiar"sv, u"calofriar"sv, u"calosfriar"sv, u"cartografiar"sv,
    u"chiar"sv, u"chirriar"sv, u"ciar"sv, u"cinematografiar"sv, u"confiar"sv, u"contrariar"sv, u"coreografiar"sv,
    u"correntiar"sv, u"criar"sv, u"cromolitografiar"sv, u"cuantiar"sv, u"cuchichiar"sv, u"dactilografiar"sv,
    u"demasiar"sv, u"desafiar"sv, u"desataviar"sv, u"desaviar"sv, u"descarriar"sv, u"desconfiar"sv, u"descriar"sv,
    u"desliar"sv, u"desvariar"sv, u"desviar"sv, u"enfriar"sv, u"engaliar"sv, u"enhastiar"sv, u"enlejiar"sv,
    u"enriar"sv, u"entrecriar"sv, u"enviar"sv, u"escalofriar"sv, u"esgrafiar"sv, u"esperriar"sv, u"espiar"sv,
    u"esquiar"sv, u"estenografiar"sv, u"estriar"sv, u"expiar"sv, u"extasiar"sv, u"extraviar"sv, u"fiar"sv,
    u"fotografiar"sv, u"fotolitografiar"sv, u"gloriar"sv, u"guiar"sv, u"hastiar"sv, u"inventariar"sv, u"jipiar"sv,
    u"liar"sv, u"litofotografiar"sv, u"litografiar"sv, u"malcriar"sv, u"mecanografiar"sv, u"miar"sv,
    u"mimeografiar"sv, u"piar"sv, u"pipiar"sv, u"porfiar"sv, u"radiografiar"sv, u"radiotelegrafiar"sv, u"recriar"sv,
    u"reenviar"sv, u"refriar"sv, u"resfriar"sv, u"rociar"sv, u"rujiar"sv, u"serigrafiar"sv, u"taquigrafiar"sv,
    u"telegrafiar"sv, u"triar"sv, u"vaciar"sv, u"variar"sv, u"vigiar"sv, u"xerografiar"sv, u"zurriar"sv
};

constexpr std::u16string_view kTwoStressListed[] = {
    u"agriar"sv, u"auxiliar"sv, u"cariar"sv, u"expatriar"sv, u"historiar"sv, u"paliar"sv, u"repatriar"sv,
    u"vidriar"sv
};

// A stem change in one sense and not in another; the forms without it come
// first. Where two verbs share one spelling the everyday one is the regular
// one, as the Real Academia's dictionary gives them an entry each: aterrar
// "frighten" (aterro) and "bring down" (atierro); atestar "testify" and
// "cram"; aforar "gauge" and "grant a charter"; atorar "clog" and "split
// logs"; enrocar "castle" and "wind on a distaff"; follar and "blow with
// bellows".
constexpr std::u16string_view kAlsoRegularListed[] = {
    u"aferrar"sv, u"aforar"sv, u"aterrar"sv, u"atestar"sv, u"atorar"sv, u"colar"sv, u"derrengar"sv, u"desaferrar"sv,
    u"desinvernar"sv, u"enrocar"sv, u"follar"sv, u"invernar"sv
};

// The regular sense of colar (to confer a benefice) is never pronominal:
// colarse, to slip in, is only "me cuelo".
constexpr std::u16string_view kRegularSenseNotPronominalListed[] = {u"colar"sv};

// -vertir verbs go like sentir, but not evertir; -ecer verbs take zc (parezco), but not mecer (mezo).
constexpr std::u16string_view kRegularListed[] = {u"enserir"sv, u"evertir"sv, u"mecer"sv, u"remecer"sv};

// Gaps. Weather verbs have only the third person singular; the verbs of
// ordinary personal use (amanecer, rugir, helar) have every person.
constexpr std::u16string_view kWeatherListed[] = {
    u"atardecer"sv, u"cellisquear"sv, u"chaparrear"sv, u"desnevar"sv, u"diluviar"sv, u"encelajar"sv, u"fucilar"sv,
    u"garuar"sv, u"goterear"sv, u"granizar"sv, u"harinear"sv, u"llover"sv, u"lloviznar"sv, u"mayear"sv, u"mollinear"sv,
    u"molliznar"sv, u"neblinear"sv, u"nevar"sv, u"neviscar"sv, u"orvallar"sv, u"pintear"sv, u"relampaguear"sv,
    u"tardecer"sv, u"ventar"sv, u"ventear"sv, u"ventiscar"sv, u"ventisquear"sv, u"zaracear"sv
};

constexpr std::u16string_view kThirdPersonListed[] = {
    u"acaecer"sv, u"acontecer"sv, u"atañer"sv, u"concernir"sv, u"gotear"sv, u"obstar"sv
};

constexpr std::u16string_view kDefectiveListed[] = {
    u"abolir"sv, u"agredir"sv, u"aguerrir"sv, u"arrecir"sv, u"aterir"sv, u"blandir"sv, u"colorir"sv, u"desvaír"sv,
    u"embaír"sv, u"empedernir"sv, u"garantir"sv, u"manir"sv, u"transgredir"sv, u"trasgredir"sv
};

constexpr std::u16string_view kNonPersonalOnlyListed[] = {u"adir"sv, u"denegrir"sv, u"usucapir"sv};

constexpr std::u16string_view kParticipleOnlyListed[] = {u"descolorir"sv, u"despavorir"sv, u"fallir"sv, u"preterir"sv};

// Participles that no rule gives; two where Spanish has two, the regular one first.
constexpr ListedParticiple kListedParticiples[] = {
    {u"freír"sv, u"freído/frito"sv},
    {u"sofreír"sv, u"sofreído/sofrito"sv},
    {u"refreír"sv, u"refreído/refrito"sv},
    {u"imprimir"sv, u"imprimido/impreso"sv},
    {u"reimprimir"sv, u"reimprimido/reimpreso"sv},
    {u"sobreimprimir"sv, u"sobreimprimido/sobreimpreso"sv},
    {u"proveer"sv, u"proveído/provisto"sv},
    {u"desproveer"sv, u"desproveído/desprovisto"sv},
    {u"prender"sv, u"prendido/preso"sv},
    {u"romper"sv, u"roto"sv},
    {u"arromper"sv, u"arroto"sv},
    {u"ensolver"sv, u"ensolvido"sv},
    {u"licuefacer"sv, u"licuefacto"sv},
    {u"rarefacer"sv, u"rarefacto"sv},
    {u"tumefacer"sv, u"tumefacto"sv},
};

// clang-format on

// Every list and what it says of its verbs.
constexpr VerbList kVerbLists[] = {
    {"diphthong", kDiphthongListed, {.stemChange = StemChange::kDiphthong}},
    {"like sentir", kSentirListed, {.stemChange = StemChange::kDiphthongRaise}},
    {"like pedir", kPedirListed, {.stemChange = StemChange::kRaise}},
    {"hiatus", kHiatusListed, {.stressedClose = StressedClose::kYes}},
    {"stressed -iar", kStressedIarListed, {.stressedClose = StressedClose::kYes, .model = u"enviar"sv}},
    {"two stresses", kTwoStressListed, {.stressedClose = StressedClose::kBoth, .model = u"agriar"sv}},
    {"also regular", kAlsoRegularListed, {.alsoRegular = true}},
    {"regular sense not pronominal", kRegularSenseNotPronominalListed, {.regularSenseNotPronominal = true}},
    {"regular", kRegularListed, {.endingsIgnored = true}},
    {"weather", kWeatherListed, {.gaps = Gaps::kWeather}},
    {"third persons", kThirdPersonListed, {.gaps = Gaps::kThirdPersons}},
    {"defective", kDefectiveListed, {.gaps = Gaps::kDefective}},
    {"non-personal only", kNonPersonalOnlyListed, {.gaps = Gaps::kNonPersonalOnly}},
    {"participle only", kParticipleOnlyListed, {.gaps = Gaps::kParticipleOnly}},
};

// Verbs with gaps of their own.
struct OwnGaps {
  std::u16string_view verb;
  Gaps gaps;
};
constexpr OwnGaps kOwnGaps[] = {
    {u"aplacer"sv, Gaps::kAplacer},
    {u"balbucir"sv, Gaps::kBalbucir},
    {u"soler"sv, Gaps::kSoler},
    {u"haber"sv, Gaps::kNoImperative},
};

// The facts list `list` states, over those of `into`.
constexpr void Merge(std::size_t list, detail::VerbFacts& into) {
  const ListedFacts& from = kVerbLists[list].says;
  into.listed = true;
  if (from.stemChange != StemChange::kNone) into.stemChange = from.stemChange;
  if (from.stressedClose != StressedClose::kNo) into.stressedClose = from.stressedClose;
  into.alsoRegular = into.alsoRegular || from.alsoRegular;
  into.regularSenseNotPronominal = into.regularSenseNotPronominal || from.regularSenseNotPronominal;
  into.endingsIgnored = into.endingsIgnored || from.endingsIgnored;
  if (from.gaps != Gaps::kNone) into.gaps = from.gaps;
  if (!from.model.empty()) into.modelList = static_cast<std::int8_t>(list);
}

struct Slot {
  std::u16string_view key;
  detail::VerbFacts facts;
};

constexpr std::size_t kSlotCount = 2048;
using Table = detail::HashTable<Slot, kSlotCount>;

constexpr Table BuildTable() {
  Table table;
  for (std::size_t list = 0; list < std::size(kVerbLists); ++list)
    for (std::u16string_view verb : kVerbLists[list].verbs) Merge(list, table.Claim(verb).facts);
  for (const OwnGaps& own : kOwnGaps) table.Claim(own.verb).facts.gaps = own.gaps;
  for (std::size_t row = 0; row < std::size(kListedParticiples); ++row)
    table.Claim(kListedParticiples[row].verb).facts.participle = static_cast<std::int8_t>(row);
  const auto& models = detail::models::kVerbModels;
  for (std::size_t i = 0; i < std::size(models); ++i) {
    table.Claim(models[i].verb).facts.model = static_cast<std::int16_t>(i);
    for (std::u16string_view compound : models[i].listed)
      table.Claim(compound).facts.model = static_cast<std::int16_t>(i);
  }
  return table;
}

constexpr Table kTable = BuildTable();
static_assert(kTable.Used() * 2 <= kSlotCount, "the verb table needs more slots");

}  // namespace

namespace detail {

const VerbFacts& LookUpVerb(std::u16string_view verb, std::uint32_t hash) {
  static constexpr VerbFacts kNamedNowhere;
  const Slot* slot = kTable.Find(verb, hash);
  return slot ? slot->facts : kNamedNowhere;
}

std::u16string_view VerbFacts::Participle() const {
  return participle < 0 ? std::u16string_view() : kListedParticiples[participle].participle;
}

}  // namespace detail

std::span<const VerbList> VerbLists() { return kVerbLists; }

bool IsListedVerb(std::u16string_view verb) { return detail::LookUpVerb(verb, detail::HashFromEnd(verb)).listed; }

std::span<const ListedParticiple> ListedParticiples() { return kListedParticiples; }

std::vector<IrregularVerb> IrregularVerbs() {
  std::vector<IrregularVerb> verbs;
  for (const detail::VerbModel& model : detail::models::kVerbModels)
    verbs.push_back({model.verb, model.Root(), model.compounds == detail::Compounds::kByEnding, model.listed});
  return verbs;
}

}  // namespace palomir
