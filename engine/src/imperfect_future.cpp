// Imperfect indicative, future and conditional: built from the infinitive,
// with two irregular imperfects and the irregular future stems.
#include <algorithm>

#include "palomir/spelling.h"
#include "palomir/verb_lists.h"
#include "person_forms.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir::detail {
namespace {

constexpr PersonForms kImperfectArEndings = {u"aba", u"abas", u"aba", u"ábamos", u"abais", u"aban"};
// Also the conditional endings.
constexpr PersonForms kImperfectOtherEndings = {u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"};
constexpr PersonForms kFutureEndings = {u"é", u"ás", u"á", u"emos", u"éis", u"án"};

constexpr Paradigm kIrregularImperfects[] = {
    {u"ser", {u"era", u"eras", u"era", u"éramos", u"erais", u"eran"}},
    {u"ir", {u"iba", u"ibas", u"iba", u"íbamos", u"ibais", u"iban"}},
};

// Verbs whose future is accepted with their infinitive as stem too.
constexpr std::u16string_view kVerbsWithTwoFutures[] = {u"predecir", u"contradecir"};

// Shared by the future and the conditional; any other verb keeps its infinitive.
constexpr FormRule kIrregularFutureStems[] = {
    {Verb(u"haber"), Literal(u"habr")},
    {Ending(u"tener"), Head(5, u"tendr")},
    {Verb(u"caber"), Literal(u"cabr")},
    {Verb(u"bendecir"), Head(0, u"")},
    {Verb(u"maldecir"), Head(0, u"")},
    {Ending(u"decir"), Head(5, u"dir")},
    {Ending(u"hacer"), Head(5, u"har")},
    {Verb(u"poder"), Literal(u"podr")},
    {Ending(u"poner"), Head(5, u"pondr")},
    {Ending(u"querer"), Head(3, u"rr")},
    {Verb(u"saber"), Literal(u"sabr")},
    {Ending(u"salir"), Head(5, u"saldr")},
    {Verb(u"satisfacer"), Literal(u"satisfar")},
    {Verb(u"valer"), Head(5, u"valdr")},
    {Verb(u"equivaler"), Head(5, u"valdr")},
    {Verb(u"prevaler"), Head(5, u"valdr")},
    {Ending(u"venir"), Head(3, u"ndr")},
};

}  // namespace

void ImperfectIndicative(const VerbPieces& v, FormString& out) {
  if (v.person != 2 && ImpersonalVerbs.Contains(v.verb)) return;
  if (const Paradigm* paradigm = FindParadigm(kIrregularImperfects, v.verb)) {
    out = paradigm->forms[v.person];
    return;
  }
  // "ver" keeps the e of its stem: "veía", "preveía".
  const std::u16string Stem = (v.verb == u"ver" || IsVerCompound(v.verb)) ? Concat(v.Stem, u"e") : std::u16string(v.Stem);
  out = Concat(Stem, v.Tail2 == u"ar" ? kImperfectArEndings[v.person] : kImperfectOtherEndings[v.person]);
}

void FutureOrConditional(const VerbPieces& v, int tense, FormString& out) {
  if (v.person != 2 && ImpersonalVerbs.Contains(v.verb)) return;
  if (v.verb == u"soler") return;
  const std::u16string_view ending = tense == kFuture ? kFutureEndings[v.person] : kImperfectOtherEndings[v.person];
  const FormRule* irregular = FirstMatch(kIrregularFutureStems, v.verb);
  // The infinitive as stem is no longer stressed: "oír" gives "oiré".
  const std::u16string Stem = irregular ? irregular->form.Build(v.verb) : StripAccents(v.verb);
  out = Concat(Stem, ending);
  if (irregular && std::ranges::find(kVerbsWithTwoFutures, v.verb) != std::end(kVerbsWithTwoFutures))
    AppendAlternative(out, Concat(v.verb, ending));
}

}  // namespace palomir::detail
