// The stem of the present tenses under the stress, where stem changes and
// stressed close vowels show.
#include "build.h"
#include "forms.h"
#include "palomir/spelling.h"
#include "verb_models.h"

namespace palomir::detail {
namespace {

void AddStressedForm(const VerbAnalysis& a, std::u16string_view stem, std::u16string_view ending, bool spell,
                     FormString& out, Trace* trace) {
  std::u16string base(stem);
  if (a.yInsertion && !ending.starts_with(u'i')) {
    base = AddY(base);
    Note(trace, Step::kYInsertion);
  }
  std::u16string form;
  if (spell) {
    JoinSpelled(a, base, ending, form, trace);
  } else {
    form = base;
    form.append(ending);
  }
  const std::size_t closeVowel = LastVowel(stem);
  switch (a.stressedClose) {
    case StressedClose::kNo: break;
    case StressedClose::kBoth: AppendAlternative(out, form); [[fallthrough]];
    case StressedClose::kYes: StressCloseVowel(form, closeVowel, trace); break;
  }
  AppendAlternative(out, form);
}

}  // namespace

void BuildStressedForms(const VerbAnalysis& a, std::u16string_view ending, bool spell, FormString& out, Trace* trace) {
  out.clear();
  std::u16string changed;
  if (a.model && !a.model->stressedStem.empty()) {
    changed = a.model->stressedStem;
    Note(trace, Step::kDiphthong);
  } else {
    switch (a.stemChange) {
      case StemChange::kNone: break;
      case StemChange::kDiphthong:
      case StemChange::kDiphthongRaise: changed = Diphthong(a, a.stem, trace); break;
      case StemChange::kRaise: changed = Raise(a.stem, trace); break;
    }
  }
  if (changed.empty() || a.alsoRegular) {
    if (changed.empty()) Note(trace, Step::kRegularEnding);
    AddStressedForm(a, a.stem, ending, spell, out, trace);
  }
  if (!changed.empty()) AddStressedForm(a, changed, ending, spell, out, trace);
}

}  // namespace palomir::detail
