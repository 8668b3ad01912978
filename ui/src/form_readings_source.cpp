#include "palomir/ui/form_readings_source.h"

#include <algorithm>

#include "palomir/form_string.h"
#include "palomir/ui/lookup_service.h"

namespace palomir::ui {

using namespace palomir::drill;

SourceState IndexFormReadings::State() {
  if (lookup_.Index() != nullptr) return SourceState::kReady;
  lookup_.RequestIndex();
  return SourceState::kLoading;
}

std::vector<Reading> IndexFormReadings::ReadingsOf(std::u16string_view form, Variety variety) const {
  std::vector<Reading> readings;
  const lexicon::FormIndex* index = lookup_.Index();
  if (index == nullptr) return readings;
  FormString forms;
  for (const lexicon::Analysis& analysis : index->Analyse(form)) {
    if (!analysis.accentsMatched) continue;
    Reading reading{analysis.verb, analysis.cell};
    if (reading.cell.person) {
      // The index holds tú's forms and vos's in the same cell: the variety says one of them.
      ConjugateIn(reading.verb, variety, *reading.cell.person, reading.cell.tense, forms);
      bool said = false;
      ForEachAlternative(forms, [&](std::u16string_view alternative) { said = said || alternative == form; });
      if (!said) continue;
    }
    if (std::ranges::find(readings, reading) == readings.end()) readings.push_back(std::move(reading));
  }
  return readings;
}

}  // namespace palomir::ui
