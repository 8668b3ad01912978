// Imperative (affirmative): the tú form is the present without its s, or one
// of its own; vosotros is the infinitive with d for r; usted, nosotros and
// ustedes are the present subjunctive's. The negative imperative is the
// present subjunctive in every person but yo.
#include <algorithm>

#include "build.h"
#include "verb_models.h"

using namespace std::string_view_literals;

namespace palomir::detail {

void Imperative(const VerbAnalysis& a, Person person, FormString& out, Trace* trace) {
  out.clear();
  if (std::ranges::find(PersonsOf(Tense::kImperative), person) == PersonsOf(Tense::kImperative).end()) {
    Note(trace, Step::kGap);  // no one gives himself an order
    return;
  }
  switch (person) {
    case Person::kTu: {
      const VerbModel* model = a.model;
      if (model && !model->imperative.empty() && !(a.IsCompound() && model->imperativeOwnOnly)) {
        out = model->imperative;
        Note(trace, Step::kIrregularImperative);
        return;
      }
      Note(trace, Step::kFromPresentTu);
      FormString present;
      PresentIndicative(a, Person::kTu, present, trace);
      ForEachAlternative(present, [&](std::u16string_view alternative) {
        if (alternative.size() > 1) AppendAlternative(out, alternative.substr(0, alternative.size() - 1));
      });
      return;
    }
    case Person::kVosotros:
      Note(trace, Step::kRegularEnding);
      out.assign(a.verb.substr(0, a.verb.size() - 1)).append(u"d"sv);
      return;
    default:
      Note(trace, Step::kFromSubjunctive);
      PresentSubjunctive(a, person, out, trace);
      return;
  }
}

void NegativeImperative(const VerbAnalysis& a, Person person, FormString& out, Trace* trace) {
  out.clear();
  if (std::ranges::find(PersonsOf(Tense::kNegativeImperative), person) == PersonsOf(Tense::kNegativeImperative).end()) {
    Note(trace, Step::kGap);
    return;
  }
  Note(trace, Step::kNegativeImperative);
  BuildForm(a, person, Tense::kPresentSubjunctive, out, trace);
}

}  // namespace palomir::detail
