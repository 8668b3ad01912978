// The rules as skills: one table of the irregularities, spelling and accent
// rules, and rows made from the table of tenses for the regular endings and
// the compound tenses. The table lives in the drill, not the engine: it is
// what a learner is taught and in what order, while the engine's steps say
// only how a form is made; a rule's text is the verdict's line for its model.
#include "palomir/drill/rule_table.h"

#include <algorithm>
#include <array>

#include "palomir/analysis.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/texts.h"
#include "palomir/explain.h"
#include "palomir/form_string.h"

namespace palomir::drill {
namespace {

using enum Tense;
using enum Person;
using enum RuleKind;

struct RuleRow {
  std::string_view code;
  RuleKind kind;
  Step step;
  std::u16string_view key;
  std::u16string_view name;
  std::array<std::u16string_view, 3> models;
  Cell example;
  int order;
};

constexpr Cell At(Tense tense, Person person) { return {tense, person}; }
constexpr Cell At(Tense tense) { return {tense, std::nullopt}; }

// The irregularities and the rules every verb follows, in the order a teacher
// brings them in: the present's first (100s), then the preterite (200s), the
// imperfect (300s), the future and conditional (400s), the subjunctive
// (500s), the imperative (600s), the forms without person (700s). A row with
// an empty key stands for its step where no row of the step's variant fits;
// the variants of a diphthong, a raised vowel and a strong preterite are all
// listed (the stem's vowel, e, o, u or i).
// clang-format off
constexpr RuleRow kRows[] = {
    {"by-heart.ser", kByHeart, Step::kWholeForm, u"ser", u"les formes de ser (soy, eres, fui, era)",
     {u"ser"}, At(kPresentIndicative, kYo), 100},
    {"by-heart.ir", kByHeart, Step::kWholeForm, u"ir", u"les formes de ir (voy, vas, fui, iba)",
     {u"ir"}, At(kPresentIndicative, kYo), 103},
    {"by-heart.haber", kByHeart, Step::kWholeForm, u"haber", u"les formes de haber (he, has, hay)",
     {u"haber"}, At(kPresentIndicative, kYo), 104},
    {"by-heart.estar", kByHeart, Step::kWholeForm, u"estar", u"les formes de estar (estoy, estás, esté)",
     {u"estar"}, At(kPresentIndicative, kYo), 102},
    {"by-heart", kByHeart, Step::kWholeForm, u"", u"une forme à savoir par cœur (dé, sepa)",
     {u"dar", u"saber"}, At(kPresentSubjunctive, kYo), 520},
    {"yo.go", kIrregular, Step::kYoGo, u"", u"la 1re personne en -go (tengo, pongo)",
     {u"tener", u"poner", u"salir"}, At(kPresentIndicative, kYo), 101},
    {"yo.oy", kIrregular, Step::kYoOy, u"", u"la 1re personne en -oy (doy)",
     {u"dar"}, At(kPresentIndicative, kYo), 102},
    {"yo.igo", kIrregular, Step::kYoIgo, u"", u"la 1re personne en -igo (caigo, traigo)",
     {u"caer", u"traer"}, At(kPresentIndicative, kYo), 105},
    {"yo.zco", kIrregular, Step::kYoZco, u"", u"la 1re personne en -zco (conozco)",
     {u"conocer", u"parecer", u"conducir"}, At(kPresentIndicative, kYo), 106},
    {"yo.own", kIrregular, Step::kYoOwn, u"", u"une 1re personne irrégulière (sé, hago, quepo)",
     {u"saber", u"hacer", u"caber"}, At(kPresentIndicative, kYo), 107},
    {"diphthong.e-ie", kStemChange, Step::kDiphthong, u"e", u"la diphtongue e → ie (pienso)",
     {u"pensar", u"querer", u"sentir"}, At(kPresentIndicative, kYo), 110},
    {"diphthong.o-ue", kStemChange, Step::kDiphthong, u"o", u"la diphtongue o → ue (puedo)",
     {u"poder", u"contar", u"dormir"}, At(kPresentIndicative, kYo), 111},
    {"diphthong.u-ue", kStemChange, Step::kDiphthong, u"u", u"la diphtongue u → ue (juego)",
     {u"jugar"}, At(kPresentIndicative, kYo), 112},
    {"diphthong.i-ie", kStemChange, Step::kDiphthong, u"i", u"la diphtongue i → ie (adquiero)",
     {u"adquirir"}, At(kPresentIndicative, kYo), 113},
    {"raise.e-i", kStemChange, Step::kRaise, u"e", u"le e du radical qui devient i (pido)",
     {u"pedir", u"servir", u"repetir"}, At(kPresentIndicative, kYo), 120},
    {"raise.o-u", kStemChange, Step::kRaise, u"o", u"le o du radical qui devient u (durmió)",
     {u"dormir", u"morir"}, At(kPreterite, kEl), 250},
    {"stem.y", kStemChange, Step::kYInsertion, u"", u"le y ajouté au radical (construyo)",
     {u"construir", u"huir", u"incluir"}, At(kPresentIndicative, kYo), 130},
    {"spelling.g-j", kSpelling, Step::kSpellingGToJ, u"", u"g → j devant a et o (cojo, elijo)",
     {u"coger", u"escoger", u"elegir"}, At(kPresentIndicative, kYo), 140},
    {"spelling.c-z", kSpelling, Step::kSpellingCToZ, u"", u"c → z devant a et o (venzo)",
     {u"vencer", u"convencer"}, At(kPresentIndicative, kYo), 141},
    {"spelling.gu-g", kSpelling, Step::kSpellingGuToG, u"", u"gu → g devant a et o (sigo)",
     {u"seguir", u"distinguir"}, At(kPresentIndicative, kYo), 142},
    {"spelling.qu-c", kSpelling, Step::kSpellingQuToC, u"", u"qu → c devant a et o (delinco)",
     {u"delinquir"}, At(kPresentIndicative, kYo), 143},
    {"spelling.ye-hue", kSpelling, Step::kSpellingYeHue, u"", u"ye et hue en début de mot (yerro, huelo)",
     {u"errar", u"oler"}, At(kPresentIndicative, kYo), 150},
    {"spelling.gue", kSpelling, Step::kSpellingGue, u"", u"üe après g (agüero)",
     {u"agorar"}, At(kPresentIndicative, kYo), 151},
    {"accent.hiatus", kAccent, Step::kAccentHiatus, u"", u"l'accent écrit du hiatus (aíslo, reúno)",
     {u"aislar", u"reunir", u"enviar"}, At(kPresentIndicative, kYo), 160},
    {"pronoun.before", kPronoun, Step::kPronounBefore, u"", u"le pronom devant le verbe (me lavo)",
     {u"lavarse", u"levantarse", u"llamarse"}, At(kPresentIndicative, kYo), 170},
    {"formation.prefixed", kFormation, Step::kBuiltOnModel, u"",
     u"les verbes formés sur un verbe irrégulier (mantener)",
     {u"mantener", u"proponer", u"deshacer"}, At(kPresentIndicative, kYo), 180},
    {"preterite.uv", kIrregular, Step::kStrongPreterite, u"uv", u"le passé simple en -uv- (tuve, estuve)",
     {u"tener", u"estar", u"andar"}, At(kPreterite, kYo), 210},
    {"preterite.u", kIrregular, Step::kStrongPreterite, u"u", u"le passé simple en -u- (pude, puse, supe)",
     {u"poder", u"poner", u"saber"}, At(kPreterite, kYo), 211},
    {"preterite.i", kIrregular, Step::kStrongPreterite, u"i", u"le passé simple en -i- (quise, hice, vine)",
     {u"querer", u"hacer", u"venir"}, At(kPreterite, kYo), 212},
    {"preterite.j", kIrregular, Step::kStrongPreterite, u"j", u"le passé simple en -j- (dije, traje)",
     {u"decir", u"traer", u"conducir"}, At(kPreterite, kYo), 213},
    {"spelling.c-qu", kSpelling, Step::kSpellingCToQu, u"", u"c → qu devant e (busqué)",
     {u"buscar", u"tocar", u"sacar"}, At(kPreterite, kYo), 220},
    {"spelling.g-gu", kSpelling, Step::kSpellingGToGu, u"", u"g → gu devant e (llegué)",
     {u"llegar", u"pagar", u"jugar"}, At(kPreterite, kYo), 221},
    {"spelling.z-c", kSpelling, Step::kSpellingZToC, u"", u"z → c devant e (empecé)",
     {u"empezar", u"comenzar", u"almorzar"}, At(kPreterite, kYo), 222},
    {"spelling.gu-gue", kSpelling, Step::kSpellingGuToGue, u"", u"gu → gü devant e (averigüé)",
     {u"averiguar"}, At(kPreterite, kYo), 223},
    {"spelling.i-y", kSpelling, Step::kSpellingIToY, u"", u"i → y entre deux voyelles (leyó, cayó)",
     {u"leer", u"creer", u"caer"}, At(kPreterite, kEl), 230},
    {"spelling.i-absorbed", kSpelling, Step::kSpellingIAbsorbed, u"", u"le i absorbé après ñ et ll (tiñó, bulló)",
     {u"teñir", u"bullir"}, At(kPreterite, kEl), 231},
    {"spelling.jeron", kSpelling, Step::kSpellingJeron, u"", u"-eron après le j d'un passé simple irrégulier (dijeron)",
     {u"decir", u"traer"}, At(kPreterite, kEllos), 232},
    {"accent.monosyllable", kAccent, Step::kAccentMonosyllable, u"", u"pas d'accent écrit sur un mot d'une syllabe (dio, vio)",
     {u"dar", u"ver"}, At(kPreterite, kEl), 240},
    {"imperfect.own", kIrregular, Step::kIrregularImperfect, u"", u"l'imparfait irrégulier (veía)",
     {u"ver"}, At(kImperfectIndicative, kYo), 310},
    {"future.dr", kIrregular, Step::kIrregularFuture, u"dr", u"le futur en -dr- (tendré, pondré)",
     {u"tener", u"poner", u"salir"}, At(kFuture, kYo), 410},
    {"future.drop", kIrregular, Step::kIrregularFuture, u"r", u"le futur sans la voyelle de l'infinitif (podré, sabré)",
     {u"poder", u"saber", u"querer"}, At(kFuture, kYo), 411},
    {"future.short", kIrregular, Step::kIrregularFuture, u"", u"le futur raccourci (haré, diré)",
     {u"hacer", u"decir"}, At(kFuture, kYo), 412},
    {"formation.subjunctive", kFormation, Step::kFromYoStem, u"",
     u"le subjonctif présent formé sur la 1re personne (tengo → tenga)",
     {u"tener", u"hacer", u"conocer"}, At(kPresentSubjunctive, kYo), 520},
    {"formation.imperative-tu", kFormation, Step::kFromPresentTu, u"", u"l'impératif (tú) tiré du présent (habla)",
     {u"hablar", u"comer"}, At(kImperative, kTu), 610},
    {"formation.imperative-subjunctive", kFormation, Step::kFromSubjunctive, u"",
     u"l'impératif de usted, nosotros, ustedes pris au subjonctif (hable)",
     {u"hablar", u"comer"}, At(kImperative, kEl), 620},
    {"imperative.short", kIrregular, Step::kIrregularImperative, u"", u"l'impératif court (ten, pon, haz)",
     {u"tener", u"poner", u"hacer"}, At(kImperative, kTu), 630},
    {"accent.prefix", kAccent, Step::kAccentAfterPrefix, u"", u"l'accent gardé après un préfixe (mantén, prevés)",
     {u"mantener", u"prever"}, At(kImperative, kTu), 640},
    {"pronoun.attached", kPronoun, Step::kPronounAttached, u"", u"le pronom soudé au verbe (lávate, lavándose)",
     {u"lavarse", u"levantarse"}, At(kImperative, kTu), 650},
    {"formation.negative-imperative", kFormation, Step::kNegativeImperative, u"",
     u"l'impératif négatif : no + le subjonctif présent (no tengas, no te laves)",
     {u"tener", u"lavarse"}, At(kNegativeImperative, kTu), 660},
    {"gerund.own", kIrregular, Step::kIrregularGerund, u"", u"le gérondif irrégulier (pudiendo)",
     {u"poder"}, At(kGerund), 720},
    {"participle.own", kIrregular, Step::kIrregularParticiple, u"", u"le participe passé irrégulier (hecho, escrito)",
     {u"hacer", u"escribir", u"volver"}, At(kParticiple), 730},
    {"gap", kGap, Step::kGap, u"", u"les formes qui manquent aux verbes défectifs",
     {u"llover", u"nevar"}, At(kPresentIndicative, kYo), 990},
};
// clang-format on

// The simple tenses with endings of their own, by their code and teaching
// rank; the step that gives their endings where it is not kRegularEnding.
struct EndingTense {
  Tense tense;
  std::string_view code;
  int order;
};

constexpr EndingTense kEndingTenses[] = {
    {kPresentIndicative, "present", 0},
    {kPreterite, "preterite", 200},
    {kImperfectIndicative, "imperfect", 300},
    {kFuture, "future", 400},
    {kConditional, "conditional", 450},
    {kPresentSubjunctive, "present-subjunctive", 500},
    {kImperative, "imperative", 600},
    {kGerund, "gerund", 700},
    {kParticiple, "participle", 710},
    {kImperfectSubjunctive, "imperfect-subjunctive", 850},
    {kFutureSubjunctive, "future-subjunctive", 950},
};

struct Conjugation {
  std::u16string_view ending;  // "ar"
  std::u16string_view model;
};

constexpr Conjugation kConjugations[] = {{u"ar", u"hablar"}, {u"er", u"comer"}, {u"ir", u"vivir"}};

constexpr std::string_view kCompoundCodes[] = {
    "present-perfect",        "pluperfect",
    "past-anterior",          "future-perfect",
    "conditional-perfect",    "present-perfect-subjunctive",
    "pluperfect-subjunctive", "future-perfect-subjunctive",
    "compound-infinitive",    "compound-gerund",
};

std::u16string Lowered(std::u16string_view name) {
  std::u16string lowered(name);
  if (!lowered.empty() && lowered[0] >= u'A' && lowered[0] <= u'Z') lowered[0] = lowered[0] - u'A' + u'a';
  return lowered;
}

Cell ExampleCell(Tense tense) { return CellOf(tense == kImperative ? kTu : kYo, tense); }

std::vector<Rule> MakeRules() {
  std::vector<Rule> rules;
  for (const EndingTense& tense : kEndingTenses) {
    for (std::size_t c = 0; c < std::size(kConjugations); ++c) {
      const Conjugation& conjugation = kConjugations[c];
      Rule rule;
      rule.code =
          "ending." + std::string(tense.code) + "." + std::string(conjugation.ending.begin(), conjugation.ending.end());
      rule.name =
          Lowered(TenseName(tense.tense, Language::kFrench)) + u" des verbes en -" + std::u16string(conjugation.ending);
      rule.kind = kEndings;
      rule.step = Step::kRegularEnding;
      rule.key = conjugation.ending;
      rule.tense = tense.tense;
      rule.models = {std::u16string(conjugation.model)};
      rule.example = ExampleCell(tense.tense);
      rule.order = tense.order + static_cast<int>(c);
      rules.push_back(std::move(rule));
    }
  }
  int compound = 0;
  for (Tense tense : AllTenses()) {
    if (!AuxiliaryTense(tense)) continue;
    Rule rule;
    rule.code = "compound." + std::string(kCompoundCodes[compound]);
    rule.name = Lowered(TenseName(tense, Language::kFrench)) + u" : haber et le participe passé";
    rule.kind = kFormation;
    rule.step = Step::kHaberAndParticiple;
    rule.tense = tense;
    rule.models = {u"hablar"};
    rule.example = ExampleCell(tense);
    rule.order = 800 + compound;
    rules.push_back(std::move(rule));
    ++compound;
  }
  for (const RuleRow& row : kRows) {
    Rule rule;
    rule.code = row.code;
    rule.name = row.name;
    rule.kind = row.kind;
    rule.step = row.step;
    rule.key = row.key;
    for (std::u16string_view model : row.models)
      if (!model.empty()) rule.models.emplace_back(model);
    rule.example = row.example;
    rule.order = row.order;
    rules.push_back(std::move(rule));
  }
  return rules;
}

// "ar", "er" or "ir": the conjugation of a verb without its pronoun.
std::u16string_view ConjugationOf(std::u16string_view plainVerb) {
  if (plainVerb.size() < 2) return u"ar";
  switch (plainVerb[plainVerb.size() - 2]) {
    case u'e':
    case u'é': return u"er";
    case u'i':
    case u'í': return u"ir";
    default: return u"ar";
  }
}

// The family of a strong preterite by its stem: tuv-, pud-, quis-, dij-.
std::u16string_view StrongPreteriteFamily(std::u16string_view stem) {
  if (stem.ends_with(u"uv")) return u"uv";
  if (stem.ends_with(u"j")) return u"j";
  for (std::size_t i = stem.size(); i-- > 0;) {
    if (stem[i] == u'u') return u"u";
    if (stem[i] == u'i') return u"i";
    if (stem[i] == u'a' || stem[i] == u'e' || stem[i] == u'o') return u"";
  }
  return u"";
}

// The family of an irregular future by its stem against the infinitive's:
// tendr- (a d), podr- (the vowel dropped), har- (shortened).
std::u16string_view FutureFamily(std::u16string_view plainVerb, std::u16string_view stem) {
  if (plainVerb.size() < 2) return u"";
  const std::u16string_view root = plainVerb.substr(0, plainVerb.size() - 2);
  if (stem == std::u16string(root) + u"dr") return u"dr";
  if (stem == std::u16string(root) + u"r") return u"r";
  return u"";
}

std::optional<RuleId> Find(Step step, std::u16string_view key, std::optional<Tense> tense = std::nullopt) {
  const std::span<const Rule> rules = AllRules();
  std::optional<RuleId> fallback;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const Rule& rule = rules[i];
    if (rule.step != step || rule.tense != tense) continue;
    if (rule.key == key) return static_cast<RuleId>(i);
    if (rule.key.empty()) fallback = static_cast<RuleId>(i);
  }
  return fallback;
}

bool IsCompound(Tense tense) { return AuxiliaryTense(tense).has_value(); }

// The tense whose endings a form takes: a compound tense the participle's,
// the negative imperative the present subjunctive's.
Tense EndingTenseOf(Tense tense) {
  if (IsCompound(tense)) return kParticiple;
  return tense == kNegativeImperative ? kPresentSubjunctive : tense;
}

std::optional<RuleId> EndingsOf(std::u16string_view plainVerb, Tense tense) {
  return Find(Step::kRegularEnding, ConjugationOf(plainVerb), EndingTenseOf(tense));
}

}  // namespace

std::span<const Rule> AllRules() {
  static const std::vector<Rule> rules = MakeRules();
  return rules;
}

std::optional<RuleId> RuleOfCode(std::string_view code) {
  const std::span<const Rule> rules = AllRules();
  const auto found = std::ranges::find(rules, code, &Rule::code);
  if (found == rules.end()) return std::nullopt;
  return static_cast<RuleId>(found - rules.begin());
}

std::optional<RuleId> RuleOfStep(const VerbConjugator& verb, Tense tense, Step step, std::u16string_view text) {
  const std::u16string_view plain = verb.IsPronominal() ? verb.Verb().substr(0, verb.Verb().size() - 2) : verb.Verb();
  switch (step) {
    // Every form built from endings: the tense's own, or the participle's in a compound tense.
    case Step::kRegularEnding:
    case Step::kFromInfinitive:
    case Step::kFromPreterite: return EndingsOf(plain, tense);
    case Step::kHaberAndParticiple: return Find(step, u"", tense);
    case Step::kDiphthong:
    case Step::kRaise: return Find(step, text);
    case Step::kStrongPreterite: return Find(step, StrongPreteriteFamily(text));
    case Step::kIrregularFuture: return Find(step, FutureFamily(plain, text));
    case Step::kWholeForm: {
      const std::u16string_view model = ModelOf(verb.Analysis());
      return Find(step, model.empty() ? plain : model);
    }
    default: return Find(step, u"");
  }
}

std::vector<RuleId> RulesOfCell(const VerbConjugator& verb, Person person, Tense tense) {
  const Explanation explanation = Explain(verb, person, tense);
  std::vector<RuleId> rules;
  const auto add = [&rules](std::optional<RuleId> rule) {
    if (rule && std::ranges::find(rules, *rule) == rules.end()) rules.push_back(*rule);
  };
  bool byHeart = false;
  for (const ExplainedStep& step : explanation.steps) {
    if (step.step == Step::kGap) return {*Find(Step::kGap, u"")};
    byHeart = byHeart || step.step == Step::kWholeForm;
    add(RuleOfStep(verb, tense, step.step, step.text));
  }
  // A form made on another (tenga on tengo, ten on tienes) still takes its tense's endings.
  if (!byHeart && !IsCompound(tense)) {
    const std::u16string_view plain = verb.IsPronominal() ? verb.Verb().substr(0, verb.Verb().size() - 2) : verb.Verb();
    add(EndingsOf(plain, tense));
  }
  std::ranges::sort(rules);
  return rules;
}

std::u16string RuleText(const Rule& rule) {
  if (rule.models.empty()) return {};
  const VerbConjugator model(rule.models.front());
  // Endings and compound tenses are shown by the model's forms.
  if (rule.tense) {
    std::u16string forms = rule.models.front() + u" : ";
    FormString form;
    bool first = true;
    for (Person person :
         PersonsOf(*rule.tense).empty() ? std::span<const Person>(AllPersons()).first(1) : PersonsOf(*rule.tense)) {
      model.Conjugate(person, *rule.tense, form);
      if (form.empty()) continue;
      if (!first) forms += u", ";
      forms += text::AlternativesText(form);
      first = false;
    }
    return forms;
  }
  return text::StepLine(model, rule.example.AskedPerson(), rule.example.tense, rule.step);
}

}  // namespace palomir::drill
