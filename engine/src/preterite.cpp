// Preterite, and the imperfect and future subjunctives, which are cut from
// its ellos form so that every irregular stem carries over to them.
#include "palomir/spelling.h"
#include "palomir/verb_lists.h"
#include "person_forms.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir::detail {
namespace {

constexpr PersonForms kRegularArEndings = {u"é", u"aste", u"ó", u"amos", u"asteis", u"aron"};   // A
constexpr PersonForms kRegularErIrEndings = {u"í", u"iste", u"ió", u"imos", u"isteis", u"ieron"};  // B
constexpr PersonForms kStrongEndings = {u"e", u"iste", u"o", u"imos", u"isteis", u"ieron"};        // C
constexpr PersonForms kDarVerEndings = {u"i", u"iste", u"io", u"imos", u"isteis", u"ieron"};       // D
constexpr PersonForms kYEndings = {u"í", u"íste", u"yó", u"ímos", u"ísteis", u"yeron"};            // E
constexpr PersonForms kVenirEndings = {u"ine", u"iniste", u"ino", u"inimos", u"inisteis", u"inieron"};  // F
constexpr PersonForms kFutureSubjunctiveEndings = {u"", u"s", u"", u"mos", u"is", u"n"};         // G

constexpr PersonForms kSerIrForms = {u"fui", u"fuiste", u"fue", u"fuimos", u"fuisteis", u"fueron"};
constexpr PersonForms kHaberForms = {u"hube", u"hubiste", u"hubo", u"hubimos", u"hubisteis", u"hubieron"};

// The strong stems; a verb matching none of these rows has no strong stem.
constexpr FormRule kStrongStems[] = {
    {Ending(u"traer"), Head(5, u"traj")},
    {Verb(u"saber"), Literal(u"sup")},
    {Ending(u"querer"), Head(4, u"is")},
    {Ending(u"ducir"), Head(3, u"j")},
    {Ending(u"poner"), Head(5, u"pus")},
    {Ending(u"hacer"), Head(5, u"hic")},
    {Ending(u"decir"), Head(5, u"dij")},
    {Ending(u"tener"), Head(5, u"tuv")},
    {Verb(u"poder"), Literal(u"pud")},
    {Verb(u"caber"), Literal(u"cup")},
    {Verb(u"estar"), Head(2, u"uv")},
    {Verb(u"andar"), Head(2, u"uv")},
    {Verb(u"desandar"), Head(2, u"uv")},
};

// Yo forms of -ar verbs whose consonant is spelt otherwise before "é".
constexpr FormRule kArYoSpellings[] = {
    {Ending(u"car"), Head(3, u"qué")},
    {Verb(u"regar"), Literal(u"regué")},
    {Verb(u"averiguar"), Literal(u"averigüé")},
    {Ending(u"gar"), Head(2, u"ué")},
    {Ending(u"guar"), Head(3, u"üé")},
    {Ending(u"zar"), Head(3, u"cé")},
};

bool IsThirdPerson(int person) { return person == 2 || person == 5; }

void ErIrVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  const int person = v.person;
  std::u16string Stem(v.Stem);
  if (IsThirdPerson(person) &&
      (IsOneOf(verb, {u"dormir", u"morir", u"premorir", u"erguir", u"pedir"}) || v.Tail4 == u"egir" ||
       v.Tail6 == u"seguir" || SentirVerbs.Contains(verb) || PedirVerbs.Contains(verb)))
    Stem = RaiseStemVowel(Stem);
  const bool uirVerb = IsUirVerb(v.Tail3, v.Tail4);
  if (v.Tail3 == u"ñir" || v.Tail5 == u"ullir" || uirVerb || IsOneOf(verb, {u"tañer", u"atañer", u"empeller"})) {
    if (uirVerb && IsThirdPerson(person)) Stem = AddY(Stem);
    if (person == 2) {
      out = Concat(Stem, u"ó");
      return;
    }
    if (person == 5) {
      out = Concat(Stem, u"eron");
      return;
    }
  }
  if (verb == u"placer" && person == 2) {
    out = u"plació/plugo";
    return;
  }
  if (verb == u"placer" && person == 5) {
    out = u"placieron/pluguieron";
    return;
  }
  out = Concat(Stem, kRegularErIrEndings[person]);
}

// The ellos preterite cut before "ron": "hablaron" gives "habla", "tuvieron" "tuvie".
std::u16string SubjunctiveStem(const VerbPieces& v) {
  FormString base;
  Preterite(CutVerb(v.verb, 5), base, Refusals::kLeaveOutImpersonal);
  std::u16string_view first = FirstAlternative(base);
  return std::u16string(first.substr(0, first.size() >= 3 ? first.size() - 3 : 0));
}

}  // namespace

void Preterite(const VerbPieces& v, FormString& out, Refusals refusals) {
  const std::u16string_view verb = v.verb;
  const int person = v.person;
  if (refusals == Refusals::kAll && person != 2 && ImpersonalVerbs.Contains(verb)) return;
  if (v.Tail5 == u"decir" && person == 5) {
    out = Concat(v.Head5, u"dijeron");
  } else if (v.Tail5 == u"traer" && person == 5) {
    out = Concat(v.Stem, u"jeron");
  } else if (IsOneOf(verb, {u"ser", u"ir"})) {
    out = kSerIrForms[person];
  } else if (v.Tail5 == u"venir") {
    out = Concat(v.Head4, kVenirEndings[person]);
  } else if (person == 5 && v.Tail5 == u"ducir") {
    out = Concat(v.Head3, u"jeron");
  } else if (v.Tail3 == u"eír") {
    const PersonForms reirEndings = {u"", u"ste", u"ió", u"mos", u"steis", u"ieron"};
    out = Concat(person == 2 || person == 5 ? v.Head3 : v.Head1, reirEndings[person]);
  } else if (IsOneOf(verb, {u"caer", u"embaír", u"oír", u"raer", u"roer"}) || v.Tail3 == u"eer") {
    out = Concat(v.Stem, kYEndings[person]);
  } else if (person == 2 && v.Tail5 == u"hacer") {
    out = Concat(v.Head5, u"hizo");
  } else if (verb == u"satisfacer") {
    out = person == 2 ? u"satisfizo" : Concat(u"satisfic", kStrongEndings[person]);
  } else if (const FormRule* strong = FirstMatch(kStrongStems, verb)) {
    out = strong->form.Build(verb) + std::u16string(kStrongEndings[person]);
  } else if (IsOneOf(verb, {u"dar", u"ver"})) {
    out = Concat(v.Stem, kDarVerEndings[person]);
  } else if (verb == u"haber") {
    out = kHaberForms[person];
  } else if (v.Tail2 == u"ar") {
    const FormRule* spelling = person == 0 ? FirstMatch(kArYoSpellings, verb) : nullptr;
    out = spelling ? spelling->form.Build(verb) : Concat(v.Stem, kRegularArEndings[person]);
  } else {
    ErIrVerb(v, out);
  }
}

void ImperfectSubjunctive(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (v.person != 2 && ImpersonalVerbs.Contains(verb)) return;
  if (verb == u"placer" && v.person == 2) {
    out = u"placiera/pluguiera/placiese/pluguiese";
    return;
  }
  if (verb == u"soler") return;
  out = ImperfectSubjunctiveForms(SubjunctiveStem(v), v.person);
}

void FutureSubjunctive(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (v.person != 2 && ImpersonalVerbs.Contains(verb)) return;
  if (verb == u"soler") return;
  if (verb == u"placer" && v.person == 2) {
    out = u"placiere/plugiere";
    return;
  }
  std::u16string Stem = SubjunctiveStem(v);
  if (v.person == 3) Stem = AccentLastLetter(Stem);
  Stem += u"re";
  out = Concat(Stem, kFutureSubjunctiveEndings[v.person]);
}

}  // namespace palomir::detail
