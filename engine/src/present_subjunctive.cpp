// Present subjunctive: most stems are cut from the present yo form; whole
// verbs, spelling changes before "e" and the nosotros/vosotros stems of
// stem-changing verbs are handled before that.
#include <optional>

#include "palomir/spelling.h"
#include "palomir/verb_lists.h"
#include "person_forms.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir::detail {
namespace {

constexpr Paradigm kWholeVerbs[] = {
    {u"erguir", {u"irga/yergua", u"irgas/yergas", u"irga/yerga", u"irgamos", u"irgáis", u"irgan/yergan"}},
    {u"estar", {u"esté", u"estés", u"esté", u"estemos", u"estéis", u"estén"}},
    {u"raer",
     {u"raiga/raya", u"raigas/rayas", u"raiga/raya", u"raigamos/rayamos", u"raigáis/rayáis", u"raigan/rayan"}},
    {u"roer",
     {u"roa/roiga/roya", u"roas/roigas/royas", u"roa/roiga/roya", u"roamos/roigamos/royamos",
      u"roáis/roigáis/royáis", u"roan/roigan/royan"}},
    {u"yacer",
     {u"yazca/yazga/yaga", u"yazcas/yazgas/yagas", u"yazca/yazga/yaga", u"yazcamos/yazgamos/yagamos",
      u"yazcáis/yazgáis/yagáis", u"yazcan/yazgan/yagan"}},
};

constexpr PersonForms kArEndings = {u"e", u"es", u"e", u"emos", u"éis", u"en"};
constexpr PersonForms kOtherEndings = {u"a", u"as", u"a", u"amos", u"áis", u"an"};

// The stem of the present yo form ("tengo" gives "teng", "doy" gives "d"),
// for verbs whose present has no yo form as well; nothing when no form exists.
std::optional<std::u16string> YoStem(std::u16string_view verb) {
  FormString yo;
  ConjugateNormalized(verb, 0, kPresentIndicative, yo, Refusals::kLeaveOutImpersonal);
  if (yo.empty()) return std::nullopt;
  yo.resize(yo.size() - (yo.ends_with(u"oy") ? 2 : 1));
  return yo;
}

// Nosotros and vosotros of these -ar verbs keep the infinitive's stem.
bool KeepsPlainArStem(const VerbPieces& v) {
  return HiatusVerbs.Contains(v.verb) ||
         IsOneOf(v.verb, {u"agorar", u"desosar", u"encontrar", u"errar", u"pensar", u"enraizar", u"arcaizar",
                          u"desraizar", u"europaizar", u"judaizar"}) ||
         v.Tail3 == u"iar" || IsUarVerb(v.Tail3, v.Tail4) || DiphthongVerbs.Contains(v.verb);
}

// Nosotros and vosotros of these -er and -ir verbs keep the infinitive's stem.
bool KeepsPlainOtherStem(const VerbPieces& v) {
  return IsOneOf(v.verb, {u"adquirir", u"inquirir", u"discernir", u"mover", u"oler", u"poder", u"soler"}) ||
         v.Tail6 == u"querer" || v.Tail5 == u"olver" || DiphthongVerbs.Contains(v.verb);
}

void ArVerb(const VerbPieces& v, std::u16string Stem, FormString& out) {
  const std::u16string_view verb = v.verb;
  const bool nosVos = v.IsNosVos;
  if (verb == u"ahincar") {
    Stem = u"ahínqu";
  } else if (v.Tail3 == u"car") {
    DropLastChar(Stem, Stem);
    Stem += u"qu";
  } else if (v.Tail4 == u"guar") {
    Stem = Concat(v.Head3, u"ü");
  } else if (v.Tail6 == u"forzar") {
    Stem = Concat(v.Head6, nosVos ? u"forc" : u"fuerc");
  } else if (verb == u"avergonzar") {
    Stem = nosVos ? u"avergonc" : u"avergüenc";
  } else if (verb == u"cabrahigar") {
    Stem = u"cabrahigu";
  } else if (verb == u"pagar") {
    Stem = u"pagu";
  } else if (v.Tail3 == u"uar" && v.Tail4 != u"guar" && !nosVos) {
    Stem = Concat(v.Head3, u"ú");
  } else if (v.Tail3 == u"gar") {
    Stem += u'u';
  } else if (nosVos && KeepsPlainArStem(v)) {
    Stem = v.Stem;
  } else {
    auto yoStem = YoStem(verb);
    if (!yoStem) return;
    Stem = std::move(*yoStem);
  }
  // "z" is written "c" before "e".
  if (!Stem.empty() && Stem.back() == u'z') Stem.back() = u'c';
  out = Concat(Stem, kArEndings[v.person]);
}

void OtherVerb(const VerbPieces& v, std::u16string Stem, FormString& out) {
  const std::u16string_view verb = v.verb;
  const bool nosVos = v.IsNosVos;
  if (v.Tail3 == u"eír") {
    Stem = Concat(v.Head3, nosVos ? u"i" : u"í");
  } else if (verb == u"prohibir") {
    Stem = nosVos ? u"prohib" : u"prohíb";
  } else if (verb == u"reunir") {
    Stem = nosVos ? u"reun" : u"reún";
  } else if (verb == u"ir") {
    Stem = u"vay";
  } else if (verb == u"saber") {
    Stem = u"sep";
  } else if (verb == u"ver") {
    Stem = u"ve";
  } else if (verb == u"ser") {
    Stem = u"se";
  } else if (verb == u"haber") {
    Stem = u"hay";
  } else if (IsOneOf(verb, {u"dormir", u"morir", u"premorir"})) {
    Stem = nosVos ? RaiseStemVowel(Stem) : DiphthongizeStem(v.Stem);
  } else if (SentirVerbs.Contains(verb)) {
    Stem = nosVos ? RaiseStemVowel(Stem) : DiphthongizeStem(Stem);
  } else if (v.Tail5 == u"cocer" || v.Tail6 == u"torcer") {
    Stem = nosVos ? Concat(v.Head3, u"z") : DiphthongizeStem(v.Head3) + u'z';
  } else if (nosVos && KeepsPlainOtherStem(v)) {
    Stem = v.Stem;
  } else {
    auto yoStem = YoStem(verb);
    if (!yoStem) return;
    Stem = std::move(*yoStem);
  }
  out = Concat(Stem, kOtherEndings[v.person]);
  if (verb == u"placer" && v.person == 2) out += u"/plegue/plega";
}

}  // namespace

void PresentSubjunctive(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (verb == u"colar") {
    out = AddErPresentEnding(u"col", v.person);
    if (!v.IsNosVos) AppendAlternative(out, AddErPresentEnding(u"cuel", v.person));
    return;
  }
  if (v.person != 2 && ImpersonalVerbs.Contains(verb)) return;
  if (const Paradigm* paradigm = FindParadigm(kWholeVerbs, verb)) {
    out = paradigm->forms[v.person];
    return;
  }
  if (verb == u"embaír") return;

  std::u16string Stem(v.Stem);
  if (!v.IsNosVos && (DiphthongVerbs.Contains(verb) || EgarVerbs.Contains(verb))) Stem = DiphthongizeStem(Stem);

  if ((v.person == 0 || v.person == 2) && verb == u"dar") {
    out = u"dé";
    return;
  }
  if (v.Tail2 == u"ar") {
    ArVerb(v, std::move(Stem), out);
  } else {
    OtherVerb(v, std::move(Stem), out);
  }
}

}  // namespace palomir::detail
