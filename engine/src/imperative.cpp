// Imperative: the tú form is cut from the present (or fixed), vosotros is
// built from the infinitive, usted, nosotros and ustedes are the present
// subjunctive's.
#include "palomir/stress.h"
#include "palomir/verb_lists.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir::detail {
namespace {

// A row matched by ending gives the form after the compound's prefix, with
// the stress kept where the simple verb has it ("mantén", "deshaz").
constexpr FormRule kFixedTuForms[] = {
    {Verb(u"satisfacer"), Literal(u"satisfaz/satisface")},
    {Ending(u"tener"), Head(5, u"ten")},
    {Ending(u"poner"), Head(5, u"pon")},
    {Verb(u"ser"), Literal(u"sé")},
    {Verb(u"ver"), Literal(u"ve")},
    {Verb(u"salir"), Literal(u"sal")},
    {Ending(u"venir"), Head(5, u"ven")},
    {Ending(u"hacer"), Head(5, u"haz")},
    {Verb(u"decir"), Literal(u"di")},
    {Verb(u"ir"), Literal(u"ve")},
    {Verb(u"yacer"), Literal(u"yace/yaz")},
};

// The present tú forms, each without its final "s".
void TuForm(std::u16string_view verb, FormString& out) {
  if (const FormRule* rule = FirstMatch(kFixedTuForms, verb)) {
    const std::u16string_view prefix = Head(verb, rule->form.cut);
    out = prefix.empty() ? std::u16string(rule->form.text) : AttachPrefix(prefix, rule->form.text);
    return;
  }
  FormString present;
  ConjugateNormalized(verb, 1, kPresentIndicative, present);
  if (present.empty()) return;
  WorkList alternatives;
  SplitAlternatives(present, alternatives);
  for (const std::u16string& alternative : alternatives) {
    std::u16string cut;
    DropLastChar(alternative, cut);
    if (!cut.empty()) AppendAlternative(out, cut);
  }
}

}  // namespace

void Imperative(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (ImpersonalVerbs.Contains(verb)) return;
  if (IsOneOf(verb, {u"haber", u"soler"})) return;
  switch (v.person) {
    case 0: return;  // no one gives himself an order
    case 1: return TuForm(verb, out);
    case 2:
      if (verb == u"placer") {
        out = u"plazca";
        return;
      }
      return ConjugateNormalized(verb, 2, kPresentSubjunctive, out);
    case 3:
      if (verb == u"ir") {
        out = u"vamos/vayamos";
        return;
      }
      return ConjugateNormalized(verb, 3, kPresentSubjunctive, out);
    case 4: out = Concat(v.Head1, u"d"); return;
    case 5: return ConjugateNormalized(verb, 5, kPresentSubjunctive, out);
  }
}

}  // namespace palomir::detail
