// Present indicative: whole-verb rules, then one stage per conjugation, each
// with its yo forms, its stem rules (never for nosotros and vosotros) and its
// endings.
#include <array>

#include "palomir/spelling.h"
#include "palomir/stress.h"
#include "palomir/verb_lists.h"
#include "palomir/vocabulary.h"
#include "person_forms.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir::detail {
namespace {

constexpr Paradigm kWholeVerbs[] = {
    {u"ir", {u"voy", u"vas", u"va", u"vamos", u"vais", u"van"}},
    {u"ser", {u"soy", u"eres", u"es", u"somos", u"sois", u"son"}},
    {u"estar", {u"estoy", u"estás", u"está", u"estamos", u"estáis", u"están"}},
    {u"erguir", {u"irgo/yergo", u"irgues/yergues", u"irgue/yergue", u"erguimos", u"erguís", u"irguen/yerguen"}},
    {u"haber", {u"he", u"has", u"ha", u"hemos", u"habéis", u"han"}},
};

constexpr PersonForms kTenerForms = {u"tengo", u"tienes", u"tiene", u"tenemos", u"tenéis", u"tienen"};

constexpr PersonForms kErEndings = {u"o", u"es", u"e", u"emos", u"éis", u"en"};
constexpr PersonForms kIrEndings = {u"o", u"es", u"e", u"mos", u"ís", u"en"};  // nosotros on Head1

constexpr FormRule kErYoForms[] = {
    {Verb(u"caber"), Literal(u"quepo")},
    {Ending(u"ger"), Head(3, u"jo")},
    {Verb(u"ver"), Literal(u"veo")},
    {Verb(u"raer"), Literal(u"rao/raigo/rayo")},
    {Ending(u"traer"), Head(5, u"traigo")},
    {Verb(u"valer"), Head(5, u"valgo")},
    {Verb(u"equivaler"), Head(5, u"valgo")},
    {Verb(u"prevaler"), Head(5, u"valgo")},
    {Verb(u"mecer"), Head(3, u"zo")},
    {Verb(u"ejercer"), Head(3, u"zo")},
    {Verb(u"remecer"), Head(3, u"zo")},
    {Ending(u"vencer"), Head(3, u"zo")},
    {Verb(u"caer"), Literal(u"caigo")},
    {Ending(u"hacer"), Head(5, u"hago")},
    {Verb(u"satisfacer"), Literal(u"satisfago")},
    {Ending(u"cocer"), Head(5, u"cuezo")},
    {Ending(u"torcer"), Head(6, u"tuerzo")},
    {Ending(u"poner"), Head(5, u"pongo")},
    {Verb(u"roer"), Literal(u"roo/roigo/royo")},
    {Verb(u"yacer"), Literal(u"yazgo/yazco/yago")},
    {Verb(u"saber"), Literal(u"sé")},
    {Ending(u"ecer"), Head(3, u"zco")},
    {Ending(u"nacer"), Head(3, u"zco")},
    {Ending(u"conocer"), Head(3, u"zco")},
    {Verb(u"placer"), Head(3, u"zco")},
};

constexpr FormRule kIrYoForms[] = {
    {Ending(u"seguir"), Head(6, u"sigo")},
    {Ending(u"egir"), Head(4, u"ijo")},
    {Verb(u"delinquir"), Head(4, u"co")},
    {Verb(u"derrelinquir"), Head(4, u"co")},
    {Ending(u"gir"), Head(3, u"jo")},
    {Verb(u"asir"), Head(2, u"go")},
    {Verb(u"desasir"), Head(2, u"go")},
    {Ending(u"venir"), Head(2, u"go")},
    {Ending(u"salir"), Head(2, u"go")},
    {Verb(u"extinguir"), Head(4, u"go")},
    {Verb(u"distinguir"), Head(4, u"go")},
    {Ending(u"decir"), Head(5, u"digo")},
    {Ending(u"ducir"), Head(3, u"zco")},
    {Ending(u"lucir"), Head(3, u"zco")},
    {Ending(u"cir"), Head(3, u"zo")},
    {Verb(u"oír"), Literal(u"oigo")},
};

bool YoForm(std::span<const FormRule> rules, const VerbPieces& v, FormString& out) {
  if (v.person != 0) return false;
  const FormRule* rule = FirstMatch(rules, v.verb);
  if (rule == nullptr) return false;
  out = rule->form.Build(v.verb);
  return true;
}

void ArVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (v.person == 0 && verb == u"dar") {
    out = u"doy";
    return;
  }
  std::u16string Stem(v.Stem);
  if (!v.IsNosVos) {
    if (verb == u"agorar") Stem = u"agüer";
    if (verb == u"avergonzar") Stem = u"avergüenz";
    if (verb == u"desosar") Stem = u"deshues";
    if (v.Tail3 == u"uar" && v.Tail4 != u"guar") Stem = Concat(v.Head3, u"ú");
    if (verb == u"ahincar") Stem = u"ahínc";
    if (StressedIarVerbs.Contains(verb)) Stem = Concat(v.Head3, u"í");
    if (IsOneOf(verb, {u"enraizar", u"arcaizar", u"desraizar", u"europaizar", u"judaizar"}))
      Stem = Concat(v.Head4, u"íz");
    if (HiatusVerbs.Contains(verb)) Stem = AccentLastVowel(Stem);
    if (verb == u"cabrahigar") Stem = u"cabrahíg";
    if (IsOneOf(verb, {u"empezar", u"comenzar", u"tropezar", u"encontrar", u"jugar"}) || EgarVerbs.Contains(verb) ||
        IsOneOf(verb, {u"trocar", u"colgar", u"alongar", u"descolgar", u"holgar", u"rogar"}) ||
        DiphthongVerbs.Contains(verb))
      Stem = DiphthongizeStem(Stem);
    if (IsOneOf(verb, {u"errar", u"aberrar"})) Stem = Concat(v.Head5, u"yerr");
  }
  out = AddArPresentEnding(Stem, v.person);
}

void ErVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (IsVerCompound(verb)) {
    FormString ver;
    ConjugateNormalized(u"ver", v.person, kPresentIndicative, ver);
    out = AttachPrefix(v.Head3, ver);  // "pre" + "ves": "prevés"
    return;
  }
  if (YoForm(kErYoForms, v, out)) return;
  std::u16string Stem(v.Stem);
  if (!v.IsNosVos) {
    if (DiphthongVerbs.Contains(verb) || IsOneOf(verb, {u"mover", u"poder"}) || v.Tail6 == u"querer" ||
        verb == u"soler" || v.Tail5 == u"olver" || v.Tail5 == u"cocer")
      Stem = DiphthongizeStem(Stem);
    if (verb == u"oler") Stem = u"huel";
  }
  if (verb == u"ver" && v.person == 4) {
    out = u"veis";
    return;
  }
  out = Concat(Stem, kErEndings[v.person]);
}

void IrVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (YoForm(kIrYoForms, v, out)) return;
  std::u16string Stem(v.Stem);
  if (!v.IsNosVos) {
    if (verb == u"adquirir" || SentirVerbs.Contains(verb) || verb == u"dormir" || v.Tail5 == u"venir" ||
        verb == u"inquirir" || DiphthongVerbs.Contains(verb))
      Stem = DiphthongizeStem(Stem);
    if (v.Tail4 == u"egir" || verb == u"pedir" || v.Tail5 == u"decir" || verb == u"reñir" || v.Tail6 == u"seguir" ||
        PedirVerbs.Contains(verb))
      Stem = RaiseStemVowel(Stem);
    if (IsUirVerb(v.Tail3, v.Tail4) || verb == u"oír") Stem = AddY(Stem);
    if (v.Tail3 == u"eír") Stem = Concat(v.Head3, u"í");
    if (IsOneOf(verb, {u"prohibir", u"cohibir"})) Stem = Concat(v.Head4, u"íb");
    if (verb == u"reunir") Stem = u"reún";
  }
  out = Concat(v.person == 3 ? v.Head1 : std::u16string_view(Stem), kIrEndings[v.person]);
  // These two have only nosotros and vosotros in this tense.
  if (!v.IsNosVos && IsOneOf(verb, {u"abolir", u"embaír"})) out.clear();
}

}  // namespace

void PresentIndicative(const VerbPieces& v, FormString& out, Refusals refusals) {
  const std::u16string_view verb = v.verb;
  if (refusals == Refusals::kAll && v.person != 2 && ImpersonalVerbs.Contains(verb)) return;
  if (verb == u"colar") {
    out = AddArPresentEnding(u"col", v.person);
    if (!v.IsNosVos) AppendAlternative(out, AddArPresentEnding(u"cuel", v.person));
    return;
  }
  if (const Paradigm* paradigm = FindParadigm(kWholeVerbs, verb)) {
    out = paradigm->forms[v.person];
    return;
  }
  if (v.Tail5 == u"tener") {
    out = Concat(v.Head5, kTenerForms[v.person]);
    return;
  }
  if (v.Tail2 == u"ar") return ArVerb(v, out);
  if (v.Tail2 == u"er") return ErVerb(v, out);
  if (v.Tail2 == u"ir" || v.Tail2 == u"ír") return IrVerb(v, out);
}

}  // namespace palomir::detail
