// Imperfect indicative, future and conditional: built from the infinitive,
// with two irregular imperfects and the irregular future stems.
#include <algorithm>

#include "palomir/verb_lists.h"
#include "person_forms.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir::detail {
namespace {

constexpr PersonForms kImperfectArEndings = {u"aba"sv, u"abas"sv, u"aba"sv, u"ábamos"sv, u"abais"sv, u"aban"sv};
// Also the conditional endings.
constexpr PersonForms kImperfectOtherEndings = {u"ía"sv, u"ías"sv, u"ía"sv, u"íamos"sv, u"íais"sv, u"ían"sv};
constexpr PersonForms kFutureEndings = {u"é"sv, u"ás"sv, u"á"sv, u"emos"sv, u"éis"sv, u"án"sv};

constexpr Paradigm kIrregularImperfects[] = {
    {u"ser"sv, {u"era"sv, u"eras"sv, u"era"sv, u"éramos"sv, u"erais"sv, u"eran"sv}},
    {u"ir"sv, {u"iba"sv, u"ibas"sv, u"iba"sv, u"íbamos"sv, u"ibais"sv, u"iban"sv}},
};

// Verbs whose future is accepted with their infinitive as stem too.
constexpr std::u16string_view kVerbsWithTwoFutures[] = {u"predecir"sv, u"contradecir"sv};

// Shared by the future and the conditional; any other verb keeps its infinitive.
constexpr FormRule kIrregularFutureStems[] = {
    {Verb(u"haber"sv), Literal(u"habr"sv)},
    {Ending(u"tener"sv), Head(5, u"tendr"sv)},
    {Verb(u"caber"sv), Literal(u"cabr"sv)},
    {Verb(u"bendecir"sv), Head(0, u""sv)},
    {Verb(u"maldecir"sv), Head(0, u""sv)},
    {Ending(u"decir"sv), Head(5, u"dir"sv)},
    {Ending(u"hacer"sv), Head(5, u"har"sv)},
    {Verb(u"poder"sv), Literal(u"podr"sv)},
    {Ending(u"poner"sv), Head(5, u"pondr"sv)},
    {Ending(u"querer"sv), Head(3, u"rr"sv)},
    {Verb(u"saber"sv), Literal(u"sabr"sv)},
    {Ending(u"salir"sv), Head(5, u"saldr"sv)},
    {Verb(u"satisfacer"sv), Literal(u"satisfar"sv)},
    {Verb(u"valer"sv), Head(5, u"valdr"sv)},
    {Verb(u"equivaler"sv), Head(5, u"valdr"sv)},
    {Verb(u"prevaler"sv), Head(5, u"valdr"sv)},
    {Ending(u"venir"sv), Head(3, u"ndr"sv)},
};

}  // namespace

void ImperfectIndicative(const VerbPieces& v, FormString& out) {
  if (v.person != 2 && v.In(ImpersonalVerbs)) return;
  if (const Paradigm* paradigm = FindParadigm(kIrregularImperfects, v.verb)) {
    out = paradigm->forms[v.person];
    return;
  }
  Assign(out, v.Stem, v.Tail2 == u"ar"sv ? kImperfectArEndings[v.person] : kImperfectOtherEndings[v.person]);
  // "ver" keeps the e of its stem: "veía", "preveía".
  if (v.verb == u"ver"sv || IsVerCompound(v.verb)) out.insert(v.Stem.size(), 1, u'e');
}

void FutureOrConditional(const VerbPieces& v, int tense, FormString& out) {
  if (v.person != 2 && v.In(ImpersonalVerbs)) return;
  if (v.verb == u"soler"sv) return;
  const std::u16string_view ending = tense == kFuture ? kFutureEndings[v.person] : kImperfectOtherEndings[v.person];
  const FormRule* irregular = FirstMatch(kIrregularFutureStems, v.verb);
  if (irregular) {
    irregular->form.BuildInto(v.verb, out);
    out += ending;
  } else {
    // The infinitive as stem is no longer stressed: "oír" gives "oiré".
    Assign(out, v.verb, ending);
    if (v.Tail2 == u"ír"sv) out[v.verb.size() - 2] = u'i';
  }
  if (irregular && std::ranges::find(kVerbsWithTwoFutures, v.verb) != std::end(kVerbsWithTwoFutures))
    AppendAlternative(out, Concat(v.verb, ending));
}

}  // namespace palomir::detail
