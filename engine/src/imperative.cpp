// Imperative: the tú form is cut from the present (or fixed), vosotros is
// built from the infinitive, usted, nosotros and ustedes are the present
// subjunctive's.
#include "palomir/stress.h"
#include "palomir/verb_lists.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir::detail {
namespace {

// A row matched by ending gives the form after the compound's prefix, with
// the stress kept where the simple verb has it ("mantén", "deshaz").
constexpr FormRule kFixedTuForms[] = {
    {Verb(u"satisfacer"sv), Literal(u"satisfaz/satisface"sv)},
    {Ending(u"tener"sv), Head(5, u"ten"sv)},
    {Ending(u"poner"sv), Head(5, u"pon"sv)},
    {Verb(u"ser"sv), Literal(u"sé"sv)},
    {Verb(u"ver"sv), Literal(u"ve"sv)},
    {Verb(u"salir"sv), Literal(u"sal"sv)},
    {Ending(u"venir"sv), Head(5, u"ven"sv)},
    {Ending(u"hacer"sv), Head(5, u"haz"sv)},
    {Verb(u"decir"sv), Literal(u"di"sv)},
    {Verb(u"ir"sv), Literal(u"ve"sv)},
    {Verb(u"yacer"sv), Literal(u"yace/yaz"sv)},
};

// The present tú forms, each without its final "s".
void TuForm(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (const FormRule* rule = FirstMatch(kFixedTuForms, verb)) {
    const std::u16string_view prefix = Head(verb, rule->form.cut);
    out = prefix.empty() ? std::u16string(rule->form.text) : AttachPrefix(prefix, rule->form.text);
    return;
  }
  FormString present;
  ConjugateAgain(v, 1, kPresentIndicative, present);
  if (present.empty()) return;
  ForEachAlternative(present, [&](std::u16string_view alternative) {
    if (alternative.size() > 1) AppendAlternative(out, alternative.substr(0, alternative.size() - 1));
  });
}

}  // namespace

void Imperative(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (v.In(ImpersonalVerbs)) return;
  if (IsOneOf(verb, {u"haber"sv, u"soler"sv})) return;
  switch (v.person) {
    case 0: return;  // no one gives himself an order
    case 1: return TuForm(v, out);
    case 2:
      if (verb == u"placer"sv) {
        out = u"plazca"sv;
        return;
      }
      return ConjugateAgain(v, 2, kPresentSubjunctive, out);
    case 3:
      if (verb == u"ir"sv) {
        out = u"vamos/vayamos"sv;
        return;
      }
      return ConjugateAgain(v, 3, kPresentSubjunctive, out);
    case 4: Assign(out, v.Head1, u"d"sv); return;
    case 5: return ConjugateAgain(v, 5, kPresentSubjunctive, out);
  }
}

}  // namespace palomir::detail
