#include "verb_cells.h"

#include "palomir/conjugate.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/explain.h"
#include "palomir/form_string.h"
#include "palomir/vocabulary.h"

namespace palomir::learning {
namespace {

bool Accepts(std::u16string_view forms, std::u16string_view form) {
  bool found = false;
  ForEachAlternative(forms, [&](std::u16string_view alternative) { found = found || alternative == form; });
  return found;
}

}  // namespace

std::optional<CellForms> FormsOf(std::u16string_view verb, int tense, int person) {
  FormString accepted;
  Conjugate(verb, person, tense, accepted);
  if (accepted.empty()) return std::nullopt;
  CellForms cell{
      std::u16string(verb), tense, person, std::u16string(FirstAlternative(accepted)), {}, {}, true, true, {}};
  FormString form;
  ConjugateMistaken(verb, person, tense, kRegularised | kJunctionsLeftOut, form);
  cell.regular = FirstAlternative(form);
  cell.regularAccepted = Accepts(accepted, cell.regular);
  ConjugateMistaken(verb, person, tense, kSpellingLeftOut, form);
  cell.unspelt = FirstAlternative(form);
  cell.unspeltAccepted = Accepts(accepted, cell.unspelt);
  for (int other = 0; other < kPersonCount; ++other) {
    Conjugate(verb, other, tense, form);
    cell.persons[static_cast<std::size_t>(other)] = FirstAlternative(form);
  }
  return cell;
}

std::vector<std::u16string> PoolVerbs() {
  std::vector<std::u16string> verbs;
  for (std::u16string_view verb : drill::VerbPool()) verbs.emplace_back(verb);
  return verbs;
}

}  // namespace palomir::learning
