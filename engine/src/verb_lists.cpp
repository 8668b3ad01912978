#include "palomir/verb_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace palomir {
namespace {

// The lists, each in its own order ("sahumar" is listed twice in the first).

constexpr auto kHiatusListed = std::to_array<std::u16string_view>({
    u"adecuar", u"ahijar", u"ahilar", u"ahitar", u"ahuchar", u"ahumar", u"ahusar", u"airar",
    u"aislar", u"amohinar", u"atraillar", u"aullar", u"aunar", u"aupar", u"desahijar", u"desairar",
    u"descafeinar", u"embaular", u"maullar", u"prohijar", u"rehilar", u"rehusar", u"sahumar",
    u"sainar", u"sobrehilar", u"sahumar"
});

constexpr auto kEgarListed = std::to_array<std::u16string_view>({
    u"abnegar", u"cegar", u"denegar", u"derrengar", u"desasosegar", u"desplegar", u"estregar",
    u"fregar", u"negar", u"plegar", u"refregar", u"regar", u"renegar", u"replegar", u"restregar", u"segar",
    u"sosegar", u"trasegar"
});

constexpr auto kSentirListed = std::to_array<std::u16string_view>({
    u"adherir", u"advertir", u"arrepentir", u"conferir", u"consentir", u"controvertir",
    u"convertir", u"diferir", u"digerir", u"divertir", u"herir", u"hervir", u"inferir", u"ingerir",
    u"interferir", u"invertir", u"mentir", u"pervertir", u"preferir", u"presentir", u"proferir", u"referir",
    u"requerir", u"resentir", u"revertir", u"sentir", u"subvertir", u"sugerir", u"transferir",
    u"zaherir"
});

constexpr auto kPedirListed = std::to_array<std::u16string_view>({
    u"acomedir", u"astreñir", u"ceñir", u"competir", u"concebir", u"constreñir", u"derretir", u"desceñir",
    u"descomedir", u"deservir", u"desmedir", u"despedir", u"desteñir", u"desvestir", u"embestir",
    u"estreñir", u"expedir", u"gemir", u"henchir", u"heñir", u"impedir", u"investir", u"medir",
    u"pedir", u"preconcebir", u"reexpedir", u"rendir", u"reñir", u"repetir", u"revestir", u"servir",
    u"teñir", u"vestir"
});

constexpr auto kDiphthongListed = std::to_array<std::u16string_view>({
    u"abeldar", u"abuñolar", u"acertar", u"acollar", u"acordar", u"acornar", u"acostar",
    u"acrecentar", u"adestrar", u"aferrar", u"afollar", u"aforar", u"albeldar", u"alebrar",
    u"alentar", u"aliquebrar", u"almorzar", u"alocar", u"alongar", u"amoblar", u"amolar", u"amover",
    u"anzolar", u"apacentar", u"apercollar", u"apergollar", u"apernar", u"apescollar", u"apostar",
    u"apretar", u"aprobar", u"arrendar", u"ascender", u"asentar", u"aserrar", u"asestar", u"asolar",
    u"asoldar", u"asonar", u"aspaventar", u"atender", u"aterrar", u"atestar", u"atorar",
    u"atravesar", u"atronar", u"aventar", u"azolar", u"beldar", u"calentar", u"cerner", u"cernir",
    u"cerrar", u"cimentar", u"circunvolar", u"clocar", u"coextender", u"colar", u"colgar", u"comenzar",
    u"comprobar", u"concernir", u"concertar", u"concordar", u"condescender", u"condoler",
    u"confesar", u"conmover", u"consolar", u"consonar", u"contar", u"contender", u"contorcerse",
    u"contramanifestar", u"costar", u"decentar", u"defender", u"degollar", u"demoler", u"demostrar",
    u"denostar", u"dentar", u"desacertar", u"desacollar", u"desacordar", u"desaferrar",
    u"desaforar", u"desalentar", u"desamoblar", u"desapretar", u"desaprobar", u"desarrendar",
    u"desasentar", u"desatender", u"desatentar", u"desaterrar", u"descender", u"descerrar",
    u"descimentar", u"descolgar", u"descollar", u"desconcertar", u"desconsolar", u"descontar",
    u"descordar", u"descornar", u"descostar", u"desdentar", u"desempedrar", u"desencerrar",
    u"desencordar", u"desencovar", u"desengrosar", u"desentender", u"desgobernar", u"deshelar",
    u"desherbar", u"desherrar", u"desinvernar", u"deslendrar", u"desmajolar", u"desmelar",
    u"desmembrar", u"desnterrar", u"desolar", u"desoldar", u"desollar", u"despedrar", u"despernar",
    u"despertar", u"despoblar", u"destentar", u"desterrar", u"destorcer", u"desventar",
    u"discernir", u"discontar", u"discordar", u"disonar", u"distender", u"dolar", u"doler",
    u"dormir", u"emparentar", u"empedrar", u"empezar", u"emporcar", u"encender", u"encentar",
    u"encerrar", u"enclocar", u"encomendar", u"encontrar", u"encorar", u"encordar", u"encostar",
    u"encovar", u"encubertar", u"endentar", u"engorar", u"engrosar", u"enhestar", u"enmelar",
    u"enmendar", u"enrocar", u"enrodar", u"ensangrentar", u"ensarmentar", u"entender", u"enterrar",
    u"entesar", u"entortar", u"entrecerrar", u"entrepernar", u"escarmentar", u"escocer", u"escolar",
    u"esforzar", u"extender", u"ferrar", u"follar", u"forzar", u"gobernar", u"grandisonar",
    u"hacendar", u"heder", u"helar", u"hender", u"hendir", u"herbar", u"herrar", u"herventar",
    u"holgar", u"hollar", u"improbar", u"incensar", u"infernar", u"invernar", u"jamerdar", u"jugar",
    u"llover", u"mancornar", u"manifestar", u"melar", u"mentar", u"merendar", u"moblar", u"moler",
    u"morder", u"morir", u"mostrar", u"nevar", u"patiquebrar", u"pensar", u"perder",
    u"perniquebrar", u"poblar", u"premorir", u"premostrar", u"probar", u"promover", u"quebrar",
    u"reapretar", u"reaventar", u"recalentar", u"recentar", u"recocer", u"recolar", u"recomendar",
    u"recontar", u"recordar", u"recostar", u"redescontar", u"reencontrar", u"reforzar",
    u"regimentar", u"regoldar", u"reherrar", u"rehollar", u"remembrar", u"remendar", u"remolar",
    u"remoler", u"remorder", u"remover", u"rencontrar", u"renovar", u"repensar", u"reprobar",
    u"requebrar", u"rescontrar", u"resembrar", u"resolgar", u"resollar", u"resonar", u"resquebrar",
    u"retemblar", u"retentar", u"retorcer", u"retostar", u"retronar", u"reventar", u"reverter",
    u"revolar", u"revolcar", u"rodar", u"rogar", u"rusentar", u"sarmentar", u"sembrar", u"sementar",
    u"sentar", u"serrar", u"sobrecalentar", u"sobreentender", u"sobrentender", u"sobresembrar",
    u"sobresolar", u"sobrevolar", u"socolar", u"solar", u"soldar", u"soltar", u"sonar", u"soñar",
    u"sonrodar", u"soterrar", u"subarrendar", u"subentender", u"subsolar", u"temblar", u"tender",
    u"tentar", u"torcer", u"tostar", u"transcender", u"trascender", u"trascolar", u"trascordar",
    u"trasoñar", u"trastrocar", u"trasverter", u"trasvolar", u"trocar", u"tronar", u"tropezar",
    u"unisonar", u"ventar", u"verter", u"volar", u"volcar"
});

constexpr auto kImpersonalListed = std::to_array<std::u16string_view>({
    u"acaecer", u"acontecer", u"amanecer", u"anochecer", u"apedrear", u"atardecer", u"cellisquear",
    u"chaparrear", u"chispear", u"clarear", u"diluviar", u"encelajar", u"fucilar", u"garuar",
    u"gotear", u"goterear", u"granizar", u"harinear", u"helar", u"llover", u"lloviznar",
    u"lobreguecer", u"marcear", u"mayear", u"mollinear", u"molliznar", u"neblinear", u"nevar",
    u"neviscar", u"obscurecer", u"obstar", u"orvallar", u"oscurecer", u"pintear", u"pringar",
    u"refocilar", u"relampaguear", u"rociar", u"rugir", u"rumorar", u"rumorear", u"tardecer",
    u"trapear", u"tronar", u"ventar", u"ventear", u"ventiscar", u"ventisquear", u"zaracear"
});

constexpr auto kDefectiveListed = std::to_array<std::u16string_view>({
    u"abolir", u"agredir", u"aguerrir", u"arrecir", u"aterir", u"blandir", u"colorir", u"concernir",
    u"empedernir", u"garantir", u"manir", u"transgredir", u"trasgredir"
});

constexpr auto kParticipleListed = std::to_array<std::u16string_view>({
    u"abrir", u"absolver", u"absorber", u"abstraer", u"adscribir", u"afligir", u"ahitar",
    u"atender", u"bendecir", u"bienquerer", u"circuncidar", u"circunscribir", u"compeler",
    u"comprender", u"comprimir", u"concluir", u"confesar", u"confundir", u"consumir", u"contundir",
    u"convencer", u"corregir", u"corromper", u"cubrir", u"decir", u"describir", u"descubrir",
    u"despertar", u"desproveer", u"difundir", u"disolver", u"dividir", u"elegir", u"encubrir",
    u"enjugar", u"entreabrir", u"entrever", u"escribir", u"excluir", u"eximir", u"expeler",
    u"expresar", u"extender", u"extinguir", u"fijar", u"freír", u"hacer", u"hartar", u"imprimir",
    u"incluir", u"incurrir", u"infundir", u"ingerir", u"injertar", u"inscribir", u"insertar",
    u"invertir", u"juntar", u"licuefacer", u"maldecir", u"malquerer", u"manifestar", u"manumitir",
    u"manuscribir", u"marchitar", u"morir", u"nacer", u"omitir", u"oprimir", u"pasar", u"poner",
    u"poseer", u"prender", u"prescribir", u"presumir", u"pretender", u"prever", u"propender",
    u"proscribir", u"proveer", u"pudrir", u"rarefacer", u"reabrir", u"recluir", u"recubrir",
    u"reimprimir", u"reinscribir", u"rescribir", u"resolver", u"retorcer", u"romper", u"salpresar",
    u"salvar", u"satisfacer", u"sepultar", u"sobrescribir", u"sofreír", u"soltar", u"subscribir",
    u"substituir", u"sujetar", u"suprimir", u"suscribir", u"suspender", u"sustituir", u"teñir",
    u"torcer", u"torrefactar", u"transcribir", u"trascribir", u"tumefacer", u"ver", u"volver"
});

// Two alternatives where Spanish has two participles, the regular one first.
constexpr auto kParticipleForms = std::to_array<std::u16string_view>({
    u"abierto", u"absuelto", u"absorbido", u"abstraído", u"adscrito", u"afligido", u"ahitado",
    u"atendido", u"bendecido", u"bienquerido", u"circuncidado", u"circunscrito", u"compelido",
    u"comprendido", u"comprimido", u"concluido", u"confesado", u"confundido", u"consumido",
    u"contundido", u"convencido", u"corregido", u"corrompido", u"cubierto", u"dicho", u"descrito",
    u"descubierto", u"despertado", u"desproveído/desprovisto", u"difundido", u"disuelto",
    u"dividido", u"elegido", u"encubierto", u"enjugado", u"entreabierto", u"entrevisto", u"escrito",
    u"excluido", u"eximido", u"expelido", u"expresado", u"extendido", u"extinguido", u"fijado",
    u"freído/frito", u"hecho", u"hartado", u"imprimido/impreso", u"incluido", u"incurrido",
    u"infundido", u"ingerido", u"injertado", u"inscrito", u"insertado", u"invertido", u"juntado",
    u"licuefacto", u"maldecido", u"malquerido", u"manifestado", u"manumitido", u"manuscrito",
    u"marchitado", u"muerto", u"nacido", u"omitido", u"oprimido", u"pasado", u"puesto", u"poseído",
    u"prendido/preso", u"prescrito", u"presumido", u"pretendido", u"previsto", u"propendido",
    u"proscrito", u"proveído/provisto", u"podrido", u"rarefacto", u"reabierto", u"recluido",
    u"recubierto", u"reimprimido/reimpreso", u"reinscrito", u"rescrito", u"resuelto", u"retorcido",
    u"roto", u"salpresado", u"salvado", u"satisfecho", u"sepultado", u"sobrescrito",
    u"sofreído/sofrito", u"soltado", u"subscrito", u"substituido", u"sujetado", u"suprimido",
    u"suscrito", u"suspendido", u"sustituido", u"teñido", u"torcido", u"torrefactado",
    u"transcrito", u"trascrito", u"tumefacto", u"visto", u"vuelto"
});

// -iar verbs whose i is stressed where the stem is: "envío", but "cambio".
constexpr auto kStressedIarListed = std::to_array<std::u16string_view>({
    u"acuantiar", u"adiar", u"aliar", u"almadiar", u"amelarchiar", u"amnistiar", u"ampliar",
    u"ansiar", u"arriar", u"ataviar", u"autografiar", u"averiar", u"aviar", u"biografiar",
    u"cablegrafiar", u"calcografiar", u"caligrafiar", u"calofriar", u"calosfriar", u"cartografiar",
    u"chiar", u"chirriar", u"ciar", u"cinematografiar", u"confiar", u"contrariar", u"coreografiar",
    u"correntiar", u"criar", u"cromolitografiar", u"cuantiar", u"cuchichiar", u"dactilografiar",
    u"demasiar", u"desafiar", u"desataviar", u"desaviar", u"descarriar", u"desconfiar", u"descriar",
    u"desliar", u"desvariar", u"desviar", u"enfriar", u"engaliar", u"enhastiar", u"enlejiar",
    u"enriar", u"entrecriar", u"enviar", u"escalofriar", u"esgrafiar", u"esperriar", u"espiar",
    u"esquiar", u"estenografiar", u"estriar", u"expiar", u"extasiar", u"extraviar", u"fiar",
    u"fotografiar", u"fotolitografiar", u"gloriar", u"guiar", u"hastiar", u"inventariar", u"jipiar",
    u"liar", u"litofotografiar", u"litografiar", u"malcriar", u"mecanografiar", u"miar",
    u"mimeografiar", u"piar", u"pipiar", u"porfiar", u"radiografiar", u"radiotelegrafiar",
    u"recriar", u"reenviar", u"refriar", u"resfriar", u"rociar", u"serigrafiar", u"taquigrafiar",
    u"telegrafiar", u"triar", u"vaciar", u"variar", u"vigiar", u"xerografiar", u"zurriar"
});

// The verbs the entry's guards refuse forms of, in groups that share a rule.
constexpr auto kThirdPersonOnlyListed = std::to_array<std::u16string_view>({u"acaecer", u"acontecer", u"atañer"});
constexpr auto kNonPersonalOnlyListed = std::to_array<std::u16string_view>({u"adir", u"denegrir", u"usucapir"});
constexpr auto kParticipleOnlyListed =
    std::to_array<std::u16string_view>({u"descolorir", u"despavorir", u"fallir", u"preterir"});

static_assert(kHiatusListed.size() == 26 && kEgarListed.size() == 18 && kSentirListed.size() == 30 &&
              kPedirListed.size() == 33 && kDiphthongListed.size() == 311 && kImpersonalListed.size() == 49 &&
              kDefectiveListed.size() == 13 && kStressedIarListed.size() == 94 && kParticipleListed.size() == 113 && kParticipleForms.size() == 113);

enum ListBit : std::uint16_t {
  kHiatusBit = 1 << 0,
  kEgarBit = 1 << 1,
  kDiphthongBit = 1 << 2,
  kSentirBit = 1 << 3,
  kPedirBit = 1 << 4,
  kImpersonalBit = 1 << 5,
  kDefectiveBit = 1 << 6,
  kParticipleBit = 1 << 7,
  kStressedIarBit = 1 << 8,
  kThirdPersonOnlyBit = 1 << 9,
  kNonPersonalOnlyBit = 1 << 10,
  kParticipleOnlyBit = 1 << 11,
};

// One open-addressing hash table over every listed verb, built by the
// compiler: a verb's slot holds the bits of its lists and its participle.
struct Slot {
  std::u16string_view verb;
  std::uint16_t lists = 0;
  std::int16_t participle = -1;  // position in ParticipleForms
  bool twoParticiples = false;
};

constexpr std::size_t kSlotCount = 2048;  // a power of two, under half full

constexpr std::size_t Hash(std::u16string_view verb) {
  std::uint32_t hash = 2166136261u;  // FNV-1a over the code units
  for (char16_t c : verb) hash = (hash ^ c) * 16777619u;
  return hash & (kSlotCount - 1);
}

template <std::size_t N>
constexpr void Insert(std::array<Slot, kSlotCount>& table, const std::array<std::u16string_view, N>& listed,
                      std::uint16_t bit) {
  for (std::size_t position = 0; position < N; ++position) {
    std::size_t i = Hash(listed[position]);
    while (!table[i].verb.empty() && table[i].verb != listed[position]) i = (i + 1) & (kSlotCount - 1);
    Slot& slot = table[i];
    slot.verb = listed[position];
    slot.lists |= bit;
    if (bit == kParticipleBit && slot.participle < 0) slot.participle = static_cast<std::int16_t>(position);
  }
}

constexpr std::array<Slot, kSlotCount> BuildTable() {
  std::array<Slot, kSlotCount> table{};
  Insert(table, kHiatusListed, kHiatusBit);
  Insert(table, kEgarListed, kEgarBit);
  Insert(table, kDiphthongListed, kDiphthongBit);
  Insert(table, kSentirListed, kSentirBit);
  Insert(table, kPedirListed, kPedirBit);
  Insert(table, kImpersonalListed, kImpersonalBit);
  Insert(table, kDefectiveListed, kDefectiveBit);
  Insert(table, kParticipleListed, kParticipleBit);
  Insert(table, kStressedIarListed, kStressedIarBit);
  Insert(table, kThirdPersonOnlyListed, kThirdPersonOnlyBit);
  Insert(table, kNonPersonalOnlyListed, kNonPersonalOnlyBit);
  Insert(table, kParticipleOnlyListed, kParticipleOnlyBit);
  for (Slot& slot : table)
    slot.twoParticiples = slot.participle >= 0 && kParticipleForms[slot.participle].find(u'/') != std::u16string_view::npos;
  return table;
}

constexpr std::array<Slot, kSlotCount> kTable = BuildTable();

}  // namespace

VerbFacts LookUpVerb(std::u16string_view verb) {
  for (std::size_t i = Hash(verb); !kTable[i].verb.empty(); i = (i + 1) & (kSlotCount - 1)) {
    const Slot& slot = kTable[i];
    if (slot.verb != verb) continue;
    VerbFacts facts{slot.lists, std::nullopt, slot.twoParticiples};
    if (slot.participle >= 0) facts.participle = kParticipleForms[slot.participle];
    return facts;
  }
  return {};
}

bool VerbList::Contains(std::u16string_view verb) const { return LookUpVerb(verb).In(*this); }

std::optional<std::size_t> VerbList::PositionOf(std::u16string_view verb) const {
  const auto found = std::find(listed_.begin(), listed_.end(), verb);
  if (found == listed_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - listed_.begin());
}

constinit const VerbList HiatusVerbs{kHiatusListed, kHiatusBit};
constinit const VerbList EgarVerbs{kEgarListed, kEgarBit};
constinit const VerbList DiphthongVerbs{kDiphthongListed, kDiphthongBit};
constinit const VerbList SentirVerbs{kSentirListed, kSentirBit};
constinit const VerbList PedirVerbs{kPedirListed, kPedirBit};
constinit const VerbList ImpersonalVerbs{kImpersonalListed, kImpersonalBit};
constinit const VerbList DefectiveVerbs{kDefectiveListed, kDefectiveBit};
constinit const VerbList ParticipleVerbs{kParticipleListed, kParticipleBit};
constinit const VerbList StressedIarVerbs{kStressedIarListed, kStressedIarBit};
constinit const VerbList ThirdPersonOnlyVerbs{kThirdPersonOnlyListed, kThirdPersonOnlyBit};
constinit const VerbList NonPersonalOnlyVerbs{kNonPersonalOnlyListed, kNonPersonalOnlyBit};
constinit const VerbList ParticipleOnlyVerbs{kParticipleOnlyListed, kParticipleOnlyBit};
constinit const std::span<const std::u16string_view> ParticipleForms{kParticipleForms};

std::optional<std::u16string_view> ListedParticiple(std::u16string_view verb) { return LookUpVerb(verb).participle; }

}  // namespace palomir
