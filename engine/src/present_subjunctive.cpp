// Present subjunctive: most stems are cut from the present yo form; whole
// verbs, spelling changes before "e" and the nosotros/vosotros stems of
// stem-changing verbs are handled before that.
#include <optional>

#include "palomir/spelling.h"
#include "palomir/verb_lists.h"
#include "person_forms.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir::detail {
namespace {

constexpr Paradigm kWholeVerbs[] = {
    {u"erguir"sv, {u"irga/yergua"sv, u"irgas/yergas"sv, u"irga/yerga"sv, u"irgamos"sv, u"irgáis"sv, u"irgan/yergan"sv}},
    {u"estar"sv, {u"esté"sv, u"estés"sv, u"esté"sv, u"estemos"sv, u"estéis"sv, u"estén"sv}},
    {u"raer"sv,
     {u"raiga/raya"sv, u"raigas/rayas"sv, u"raiga/raya"sv, u"raigamos/rayamos"sv, u"raigáis/rayáis"sv, u"raigan/rayan"sv}},
    {u"roer"sv,
     {u"roa/roiga/roya"sv, u"roas/roigas/royas"sv, u"roa/roiga/roya"sv, u"roamos/roigamos/royamos"sv,
      u"roáis/roigáis/royáis"sv, u"roan/roigan/royan"sv}},
    {u"yacer"sv,
     {u"yazca/yazga/yaga"sv, u"yazcas/yazgas/yagas"sv, u"yazca/yazga/yaga"sv, u"yazcamos/yazgamos/yagamos"sv,
      u"yazcáis/yazgáis/yagáis"sv, u"yazcan/yazgan/yagan"sv}},
};

constexpr PersonForms kArEndings = {u"e"sv, u"es"sv, u"e"sv, u"emos"sv, u"éis"sv, u"en"sv};
constexpr PersonForms kOtherEndings = {u"a"sv, u"as"sv, u"a"sv, u"amos"sv, u"áis"sv, u"an"sv};

// The stem of the present yo form ("tengo" gives "teng", "doy" gives "d"),
// for verbs whose present has no yo form as well; nothing when no form exists.
std::optional<std::u16string> YoStem(const VerbPieces& v) {
  FormString yo;
  ConjugateAgain(v, 0, kPresentIndicative, yo, Refusals::kLeaveOutImpersonal);
  if (yo.empty()) return std::nullopt;
  yo.resize(yo.size() - (yo.ends_with(u"oy"sv) ? 2 : 1));
  return yo;
}

// Nosotros and vosotros of these -ar verbs keep the infinitive's stem.
bool KeepsPlainArStem(const VerbPieces& v) {
  return v.In(HiatusVerbs) ||
         IsOneOf(v.verb, {u"agorar"sv, u"desosar"sv, u"encontrar"sv, u"errar"sv, u"pensar"sv, u"enraizar"sv, u"arcaizar"sv,
                          u"desraizar"sv, u"europaizar"sv, u"judaizar"sv}) ||
         v.Tail3 == u"iar"sv || IsUarVerb(v.Tail3, v.Tail4) || v.In(DiphthongVerbs);
}

// Nosotros and vosotros of these -er and -ir verbs keep the infinitive's stem.
bool KeepsPlainOtherStem(const VerbPieces& v) {
  return IsOneOf(v.verb, {u"adquirir"sv, u"inquirir"sv, u"discernir"sv, u"mover"sv, u"oler"sv, u"poder"sv, u"soler"sv}) ||
         v.Tail6 == u"querer"sv || v.Tail5 == u"olver"sv || v.In(DiphthongVerbs);
}

void ArVerb(const VerbPieces& v, std::u16string Stem, FormString& out) {
  const std::u16string_view verb = v.verb;
  const bool nosVos = v.IsNosVos;
  if (verb == u"ahincar"sv) {
    Stem = u"ahínqu"sv;
  } else if (v.Tail3 == u"car"sv) {
    DropLastChar(Stem, Stem);
    Stem += u"qu"sv;
  } else if (v.Tail4 == u"guar"sv) {
    Stem = Concat(v.Head3, u"ü"sv);
  } else if (v.Tail6 == u"forzar"sv) {
    Stem = Concat(v.Head6, nosVos ? u"forc"sv : u"fuerc"sv);
  } else if (verb == u"avergonzar"sv) {
    Stem = nosVos ? u"avergonc"sv : u"avergüenc"sv;
  } else if (verb == u"cabrahigar"sv) {
    Stem = u"cabrahigu"sv;
  } else if (verb == u"pagar"sv) {
    Stem = u"pagu"sv;
  } else if (v.Tail3 == u"uar"sv && v.Tail4 != u"guar"sv && !nosVos) {
    Stem = Concat(v.Head3, u"ú"sv);
  } else if (v.Tail3 == u"gar"sv) {
    Stem += u'u';
  } else if (nosVos && KeepsPlainArStem(v)) {
    Stem = v.Stem;
  } else {
    auto yoStem = YoStem(v);
    if (!yoStem) return;
    Stem = std::move(*yoStem);
  }
  // "z" is written "c" before "e".
  if (!Stem.empty() && Stem.back() == u'z') Stem.back() = u'c';
  Assign(out, Stem, kArEndings[v.person]);
}

void OtherVerb(const VerbPieces& v, std::u16string Stem, FormString& out) {
  const std::u16string_view verb = v.verb;
  const bool nosVos = v.IsNosVos;
  if (v.Tail3 == u"eír"sv) {
    Stem = Concat(v.Head3, nosVos ? u"i"sv : u"í"sv);
  } else if (verb == u"prohibir"sv) {
    Stem = nosVos ? u"prohib"sv : u"prohíb"sv;
  } else if (verb == u"reunir"sv) {
    Stem = nosVos ? u"reun"sv : u"reún"sv;
  } else if (verb == u"ir"sv) {
    Stem = u"vay"sv;
  } else if (verb == u"saber"sv) {
    Stem = u"sep"sv;
  } else if (verb == u"ver"sv) {
    Stem = u"ve"sv;
  } else if (verb == u"ser"sv) {
    Stem = u"se"sv;
  } else if (verb == u"haber"sv) {
    Stem = u"hay"sv;
  } else if (IsOneOf(verb, {u"dormir"sv, u"morir"sv, u"premorir"sv})) {
    Stem = nosVos ? RaiseStemVowel(Stem) : DiphthongizeStem(v.Stem);
  } else if (v.In(SentirVerbs)) {
    Stem = nosVos ? RaiseStemVowel(Stem) : DiphthongizeStem(Stem);
  } else if (v.Tail5 == u"cocer"sv || v.Tail6 == u"torcer"sv) {
    Stem = nosVos ? Concat(v.Head3, u"z"sv) : DiphthongizeStem(v.Head3) + u'z';
  } else if (nosVos && KeepsPlainOtherStem(v)) {
    Stem = v.Stem;
  } else {
    auto yoStem = YoStem(v);
    if (!yoStem) return;
    Stem = std::move(*yoStem);
  }
  Assign(out, Stem, kOtherEndings[v.person]);
  if (verb == u"placer"sv && v.person == 2) out += u"/plegue/plega"sv;
}

}  // namespace

void PresentSubjunctive(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (verb == u"colar"sv) {
    out = AddErPresentEnding(u"col"sv, v.person);
    if (!v.IsNosVos) AppendAlternative(out, AddErPresentEnding(u"cuel"sv, v.person));
    return;
  }
  if (v.person != 2 && v.In(ImpersonalVerbs)) return;
  if (const Paradigm* paradigm = FindParadigm(kWholeVerbs, verb)) {
    out = paradigm->forms[v.person];
    return;
  }
  if (verb == u"embaír"sv) return;

  std::u16string Stem(v.Stem);
  if (!v.IsNosVos && (v.In(DiphthongVerbs) || v.In(EgarVerbs))) Stem = DiphthongizeStem(Stem);

  if ((v.person == 0 || v.person == 2) && verb == u"dar"sv) {
    out = u"dé"sv;
    return;
  }
  if (v.Tail2 == u"ar"sv) {
    ArVerb(v, std::move(Stem), out);
  } else {
    OtherVerb(v, std::move(Stem), out);
  }
}

}  // namespace palomir::detail
