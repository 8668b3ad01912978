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

using namespace std::string_view_literals;

namespace palomir::detail {
namespace {

constexpr Paradigm kWholeVerbs[] = {
    {u"ir"sv, {u"voy"sv, u"vas"sv, u"va"sv, u"vamos"sv, u"vais"sv, u"van"sv}},
    {u"ser"sv, {u"soy"sv, u"eres"sv, u"es"sv, u"somos"sv, u"sois"sv, u"son"sv}},
    {u"estar"sv, {u"estoy"sv, u"estás"sv, u"está"sv, u"estamos"sv, u"estáis"sv, u"están"sv}},
    {u"erguir"sv, {u"irgo/yergo"sv, u"irgues/yergues"sv, u"irgue/yergue"sv, u"erguimos"sv, u"erguís"sv, u"irguen/yerguen"sv}},
    {u"haber"sv, {u"he"sv, u"has"sv, u"ha"sv, u"hemos"sv, u"habéis"sv, u"han"sv}},
};

constexpr PersonForms kTenerForms = {u"tengo"sv, u"tienes"sv, u"tiene"sv, u"tenemos"sv, u"tenéis"sv, u"tienen"sv};

constexpr PersonForms kErEndings = {u"o"sv, u"es"sv, u"e"sv, u"emos"sv, u"éis"sv, u"en"sv};
constexpr PersonForms kIrEndings = {u"o"sv, u"es"sv, u"e"sv, u"mos"sv, u"ís"sv, u"en"sv};  // nosotros on Head1

constexpr FormRule kErYoForms[] = {
    {Verb(u"caber"sv), Literal(u"quepo"sv)},
    {Ending(u"ger"sv), Head(3, u"jo"sv)},
    {Verb(u"ver"sv), Literal(u"veo"sv)},
    {Verb(u"raer"sv), Literal(u"rao/raigo/rayo"sv)},
    {Ending(u"traer"sv), Head(5, u"traigo"sv)},
    {Verb(u"valer"sv), Head(5, u"valgo"sv)},
    {Verb(u"equivaler"sv), Head(5, u"valgo"sv)},
    {Verb(u"prevaler"sv), Head(5, u"valgo"sv)},
    {Verb(u"mecer"sv), Head(3, u"zo"sv)},
    {Verb(u"ejercer"sv), Head(3, u"zo"sv)},
    {Verb(u"remecer"sv), Head(3, u"zo"sv)},
    {Ending(u"vencer"sv), Head(3, u"zo"sv)},
    {Verb(u"caer"sv), Literal(u"caigo"sv)},
    {Ending(u"hacer"sv), Head(5, u"hago"sv)},
    {Verb(u"satisfacer"sv), Literal(u"satisfago"sv)},
    {Ending(u"cocer"sv), Head(5, u"cuezo"sv)},
    {Ending(u"torcer"sv), Head(6, u"tuerzo"sv)},
    {Ending(u"poner"sv), Head(5, u"pongo"sv)},
    {Verb(u"roer"sv), Literal(u"roo/roigo/royo"sv)},
    {Verb(u"yacer"sv), Literal(u"yazgo/yazco/yago"sv)},
    {Verb(u"saber"sv), Literal(u"sé"sv)},
    {Ending(u"ecer"sv), Head(3, u"zco"sv)},
    {Ending(u"nacer"sv), Head(3, u"zco"sv)},
    {Ending(u"conocer"sv), Head(3, u"zco"sv)},
    {Verb(u"placer"sv), Head(3, u"zco"sv)},
};

constexpr FormRule kIrYoForms[] = {
    {Ending(u"seguir"sv), Head(6, u"sigo"sv)},
    {Ending(u"egir"sv), Head(4, u"ijo"sv)},
    {Verb(u"delinquir"sv), Head(4, u"co"sv)},
    {Verb(u"derrelinquir"sv), Head(4, u"co"sv)},
    {Ending(u"gir"sv), Head(3, u"jo"sv)},
    {Verb(u"asir"sv), Head(2, u"go"sv)},
    {Verb(u"desasir"sv), Head(2, u"go"sv)},
    {Ending(u"venir"sv), Head(2, u"go"sv)},
    {Ending(u"salir"sv), Head(2, u"go"sv)},
    {Verb(u"extinguir"sv), Head(4, u"go"sv)},
    {Verb(u"distinguir"sv), Head(4, u"go"sv)},
    {Ending(u"decir"sv), Head(5, u"digo"sv)},
    {Ending(u"ducir"sv), Head(3, u"zco"sv)},
    {Ending(u"lucir"sv), Head(3, u"zco"sv)},
    {Ending(u"cir"sv), Head(3, u"zo"sv)},
    {Verb(u"oír"sv), Literal(u"oigo"sv)},
};

bool YoForm(std::span<const FormRule> rules, const VerbPieces& v, FormString& out) {
  if (v.person != 0) return false;
  const FormRule* rule = FirstMatch(rules, v.verb);
  if (rule == nullptr) return false;
  rule->form.BuildInto(v.verb, out);
  return true;
}

void ArVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (v.person == 0 && verb == u"dar"sv) {
    out = u"doy"sv;
    return;
  }
  std::u16string Stem(v.Stem);
  if (!v.IsNosVos) {
    if (verb == u"agorar"sv) Stem = u"agüer"sv;
    if (verb == u"avergonzar"sv) Stem = u"avergüenz"sv;
    if (verb == u"desosar"sv) Stem = u"deshues"sv;
    if (v.Tail3 == u"uar"sv && v.Tail4 != u"guar"sv) Stem = Concat(v.Head3, u"ú"sv);
    if (verb == u"ahincar"sv) Stem = u"ahínc"sv;
    if (v.In(StressedIarVerbs)) Stem = Concat(v.Head3, u"í"sv);
    if (IsOneOf(verb, {u"enraizar"sv, u"arcaizar"sv, u"desraizar"sv, u"europaizar"sv, u"judaizar"sv}))
      Stem = Concat(v.Head4, u"íz"sv);
    if (v.In(HiatusVerbs)) Stem = AccentLastVowel(Stem);
    if (verb == u"cabrahigar"sv) Stem = u"cabrahíg"sv;
    if (IsOneOf(verb, {u"empezar"sv, u"comenzar"sv, u"tropezar"sv, u"encontrar"sv, u"jugar"sv}) || v.In(EgarVerbs) ||
        IsOneOf(verb, {u"trocar"sv, u"colgar"sv, u"alongar"sv, u"descolgar"sv, u"holgar"sv, u"rogar"sv}) ||
        v.In(DiphthongVerbs))
      Stem = DiphthongizeStem(Stem);
    if (IsOneOf(verb, {u"errar"sv, u"aberrar"sv})) Stem = Concat(v.Head5, u"yerr"sv);
  }
  out = AddArPresentEnding(Stem, v.person);
}

void ErVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (IsVerCompound(verb)) {
    FormString ver;
    ConjugateNormalized(u"ver"sv, v.person, kPresentIndicative, ver);
    out = AttachPrefix(v.Head3, ver);  // "pre" + "ves": "prevés"
    return;
  }
  if (YoForm(kErYoForms, v, out)) return;
  std::u16string Stem(v.Stem);
  if (!v.IsNosVos) {
    if (v.In(DiphthongVerbs) || IsOneOf(verb, {u"mover"sv, u"poder"sv}) || v.Tail6 == u"querer"sv ||
        verb == u"soler"sv || v.Tail5 == u"olver"sv || v.Tail5 == u"cocer"sv)
      Stem = DiphthongizeStem(Stem);
    if (verb == u"oler"sv) Stem = u"huel"sv;
  }
  if (verb == u"ver"sv && v.person == 4) {
    out = u"veis"sv;
    return;
  }
  Assign(out, Stem, kErEndings[v.person]);
}

void IrVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (YoForm(kIrYoForms, v, out)) return;
  std::u16string Stem(v.Stem);
  if (!v.IsNosVos) {
    if (verb == u"adquirir"sv || v.In(SentirVerbs) || verb == u"dormir"sv || v.Tail5 == u"venir"sv ||
        verb == u"inquirir"sv || v.In(DiphthongVerbs))
      Stem = DiphthongizeStem(Stem);
    if (v.Tail4 == u"egir"sv || verb == u"pedir"sv || v.Tail5 == u"decir"sv || verb == u"reñir"sv || v.Tail6 == u"seguir"sv ||
        v.In(PedirVerbs))
      Stem = RaiseStemVowel(Stem);
    if (IsUirVerb(v.Tail3, v.Tail4) || verb == u"oír"sv) Stem = AddY(Stem);
    if (v.Tail3 == u"eír"sv) Stem = Concat(v.Head3, u"í"sv);
    if (IsOneOf(verb, {u"prohibir"sv, u"cohibir"sv})) Stem = Concat(v.Head4, u"íb"sv);
    if (verb == u"reunir"sv) Stem = u"reún"sv;
  }
  Assign(out, v.person == 3 ? v.Head1 : std::u16string_view(Stem), kIrEndings[v.person]);
  // These two have only nosotros and vosotros in this tense.
  if (!v.IsNosVos && IsOneOf(verb, {u"abolir"sv, u"embaír"sv})) out.clear();
}

}  // namespace

void PresentIndicative(const VerbPieces& v, FormString& out, Refusals refusals) {
  const std::u16string_view verb = v.verb;
  if (refusals == Refusals::kAll && v.person != 2 && v.In(ImpersonalVerbs)) return;
  if (verb == u"colar"sv) {
    out = AddArPresentEnding(u"col"sv, v.person);
    if (!v.IsNosVos) AppendAlternative(out, AddArPresentEnding(u"cuel"sv, v.person));
    return;
  }
  if (const Paradigm* paradigm = FindParadigm(kWholeVerbs, verb)) {
    out = paradigm->forms[v.person];
    return;
  }
  if (v.Tail5 == u"tener"sv) {
    Assign(out, v.Head5, kTenerForms[v.person]);
    return;
  }
  if (v.Tail2 == u"ar"sv) return ArVerb(v, out);
  if (v.Tail2 == u"er"sv) return ErVerb(v, out);
  if (v.Tail2 == u"ir"sv || v.Tail2 == u"ír"sv) return IrVerb(v, out);
}

}  // namespace palomir::detail
