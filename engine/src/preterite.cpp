// Preterite, and the imperfect and future subjunctives, which are cut from
// its ellos form so that every irregular stem carries over to them.
#include "palomir/spelling.h"
#include "palomir/verb_lists.h"
#include "person_forms.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir::detail {
namespace {

constexpr PersonForms kRegularArEndings = {u"é"sv, u"aste"sv, u"ó"sv, u"amos"sv, u"asteis"sv, u"aron"sv};
constexpr PersonForms kRegularErIrEndings = {u"í"sv, u"iste"sv, u"ió"sv, u"imos"sv, u"isteis"sv, u"ieron"sv};
// Unstressed yo and él endings after a strong stem: "tuve", "tuvo".
constexpr PersonForms kStrongEndings = {u"e"sv, u"iste"sv, u"o"sv, u"imos"sv, u"isteis"sv, u"ieron"sv};
constexpr PersonForms kDarVerEndings = {u"i"sv, u"iste"sv, u"io"sv, u"imos"sv, u"isteis"sv, u"ieron"sv};
// Verbs whose stem ends in a vowel: the i between vowels is written y ("leyó").
constexpr PersonForms kYEndings = {u"í"sv, u"íste"sv, u"yó"sv, u"ímos"sv, u"ísteis"sv, u"yeron"sv};
// After the head of a -venir verb: "vine", "convino".
constexpr PersonForms kVenirEndings = {u"ine"sv, u"iniste"sv, u"ino"sv, u"inimos"sv, u"inisteis"sv, u"inieron"sv};
// After the ellos stem and "re": "hablare", "hablares".
constexpr PersonForms kFutureSubjunctiveEndings = {u""sv, u"s"sv, u""sv, u"mos"sv, u"is"sv, u"n"sv};

constexpr PersonForms kSerIrForms = {u"fui"sv, u"fuiste"sv, u"fue"sv, u"fuimos"sv, u"fuisteis"sv, u"fueron"sv};
constexpr PersonForms kHaberForms = {u"hube"sv, u"hubiste"sv, u"hubo"sv, u"hubimos"sv, u"hubisteis"sv, u"hubieron"sv};

// The strong stems; a verb matching none of these rows has no strong stem.
constexpr FormRule kStrongStems[] = {
    {Ending(u"traer"sv), Head(5, u"traj"sv)},
    {Verb(u"saber"sv), Literal(u"sup"sv)},
    {Ending(u"querer"sv), Head(4, u"is"sv)},
    {Ending(u"ducir"sv), Head(3, u"j"sv)},
    {Ending(u"poner"sv), Head(5, u"pus"sv)},
    {Ending(u"hacer"sv), Head(5, u"hic"sv)},
    {Ending(u"decir"sv), Head(5, u"dij"sv)},
    {Ending(u"tener"sv), Head(5, u"tuv"sv)},
    {Verb(u"poder"sv), Literal(u"pud"sv)},
    {Verb(u"caber"sv), Literal(u"cup"sv)},
    {Verb(u"estar"sv), Head(2, u"uv"sv)},
    {Verb(u"andar"sv), Head(2, u"uv"sv)},
    {Verb(u"desandar"sv), Head(2, u"uv"sv)},
};

// Yo forms of -ar verbs whose consonant is spelt otherwise before "é".
constexpr FormRule kArYoSpellings[] = {
    {Ending(u"car"sv), Head(3, u"qué"sv)},
    {Verb(u"regar"sv), Literal(u"regué"sv)},
    {Verb(u"averiguar"sv), Literal(u"averigüé"sv)},
    {Ending(u"gar"sv), Head(2, u"ué"sv)},
    {Ending(u"guar"sv), Head(3, u"üé"sv)},
    {Ending(u"zar"sv), Head(3, u"cé"sv)},
};

bool IsThirdPerson(int person) { return person == 2 || person == 5; }

void ErIrVerb(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  const int person = v.person;
  std::u16string Stem(v.Stem);
  if (IsThirdPerson(person) &&
      (IsOneOf(verb, {u"dormir"sv, u"morir"sv, u"premorir"sv, u"erguir"sv, u"pedir"sv}) || v.Tail4 == u"egir"sv ||
       v.Tail6 == u"seguir"sv || v.In(SentirVerbs) || v.In(PedirVerbs)))
    Stem = RaiseStemVowel(Stem);
  const bool uirVerb = IsUirVerb(v.Tail3, v.Tail4);
  if (v.Tail3 == u"ñir"sv || v.Tail5 == u"ullir"sv || uirVerb || IsOneOf(verb, {u"tañer"sv, u"atañer"sv, u"empeller"sv})) {
    if (uirVerb && IsThirdPerson(person)) Stem = AddY(Stem);
    if (person == 2) {
      Assign(out, Stem, u"ó"sv);
      return;
    }
    if (person == 5) {
      Assign(out, Stem, u"eron"sv);
      return;
    }
  }
  if (verb == u"placer"sv && person == 2) {
    out = u"plació/plugo"sv;
    return;
  }
  if (verb == u"placer"sv && person == 5) {
    out = u"placieron/pluguieron"sv;
    return;
  }
  Assign(out, Stem, kRegularErIrEndings[person]);
}

// The ellos preterite cut before "ron", into `stem`: "hablaron" gives
// "habla", "tuvieron" "tuvie".
void SubjunctiveStem(const VerbPieces& v, std::u16string& stem) {
  Preterite(ForPerson(v, 5), stem, Refusals::kLeaveOutImpersonal);
  stem.resize(FirstAlternative(stem).size());
  stem.resize(stem.size() >= 3 ? stem.size() - 3 : 0);
}

}  // namespace

void Preterite(const VerbPieces& v, FormString& out, Refusals refusals) {
  const std::u16string_view verb = v.verb;
  const int person = v.person;
  if (refusals == Refusals::kAll && person != 2 && v.In(ImpersonalVerbs)) return;
  if (v.Tail5 == u"decir"sv && person == 5) {
    Assign(out, v.Head5, u"dijeron"sv);
  } else if (v.Tail5 == u"traer"sv && person == 5) {
    Assign(out, v.Stem, u"jeron"sv);
  } else if (IsOneOf(verb, {u"ser"sv, u"ir"sv})) {
    out = kSerIrForms[person];
  } else if (v.Tail5 == u"venir"sv) {
    Assign(out, v.Head4, kVenirEndings[person]);
  } else if (person == 5 && v.Tail5 == u"ducir"sv) {
    Assign(out, v.Head3, u"jeron"sv);
  } else if (v.Tail3 == u"eír"sv) {
    const PersonForms reirEndings = {u""sv, u"ste"sv, u"ió"sv, u"mos"sv, u"steis"sv, u"ieron"sv};
    Assign(out, person == 2 || person == 5 ? v.Head3 : v.Head1, reirEndings[person]);
  } else if (IsOneOf(verb, {u"caer"sv, u"embaír"sv, u"oír"sv, u"raer"sv, u"roer"sv}) || v.Tail3 == u"eer"sv) {
    Assign(out, v.Stem, kYEndings[person]);
  } else if (person == 2 && v.Tail5 == u"hacer"sv) {
    Assign(out, v.Head5, u"hizo"sv);
  } else if (verb == u"satisfacer"sv) {
    Assign(out, person == 2 ? u"satisfizo"sv : u"satisfic"sv, person == 2 ? u""sv : kStrongEndings[person]);
  } else if (const FormRule* strong = FirstMatch(kStrongStems, verb)) {
    strong->form.BuildInto(verb, out);
    out += kStrongEndings[person];
  } else if (IsOneOf(verb, {u"dar"sv, u"ver"sv})) {
    Assign(out, v.Stem, kDarVerEndings[person]);
  } else if (verb == u"haber"sv) {
    out = kHaberForms[person];
  } else if (v.Tail2 == u"ar"sv) {
    const FormRule* spelling = person == 0 ? FirstMatch(kArYoSpellings, verb) : nullptr;
    if (spelling) {
      spelling->form.BuildInto(verb, out);
    } else {
      Assign(out, v.Stem, kRegularArEndings[person]);
    }
  } else {
    ErIrVerb(v, out);
  }
}

void ImperfectSubjunctive(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (v.person != 2 && v.In(ImpersonalVerbs)) return;
  if (verb == u"placer"sv && v.person == 2) {
    out = u"placiera/pluguiera/placiese/pluguiese"sv;
    return;
  }
  if (verb == u"soler"sv) return;
  SubjunctiveStem(v, out);
  MakeImperfectSubjunctiveForms(out, v.person);
}

void FutureSubjunctive(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (v.person != 2 && v.In(ImpersonalVerbs)) return;
  if (verb == u"soler"sv) return;
  if (verb == u"placer"sv && v.person == 2) {
    out = u"placiere/plugiere"sv;
    return;
  }
  SubjunctiveStem(v, out);
  if (v.person == 3) out = AccentLastLetter(out);
  out.append(u"re"sv).append(kFutureSubjunctiveEndings[v.person]);
}

}  // namespace palomir::detail
